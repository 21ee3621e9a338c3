#pragma once
// The reader branches of the POSiTouch record exports and the comma-record, fixed-layout and self-reading
// exports registered with them (importers/positouch_nova_branches.cpp holds the table).
#include "conversion/run_context.h"

namespace zentio::posi_nova {

void BranchPosiCsv(RunContext& ctx);
void BranchPosiFlt(RunContext& ctx);
void BranchPosiOtb(RunContext& ctx);
void BranchNovaTime(RunContext& ctx);
void BranchOmniChrome(RunContext& ctx);
void BranchViz(RunContext& ctx);
void BranchQuendra(RunContext& ctx);
void BranchPaySuite(RunContext& ctx);
void BranchPayChoice(RunContext& ctx);
void BranchOnePos(RunContext& ctx);
void BranchZavezoru(RunContext& ctx);
void BranchOfi(RunContext& ctx);

}  // namespace zentio::posi_nova

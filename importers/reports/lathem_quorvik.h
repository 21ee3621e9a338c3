#pragma once
// Reader branches of the fixed-column line reports (importers/reports/lathem_quorvik.cpp).
#include "conversion/run_context.h"

namespace zentio::lathem_quorvik {

void BranchLathem(RunContext& ctx);
void BranchLathem6(RunContext& ctx);
void BranchLathemPayClockPro(RunContext& ctx);
void BranchLathern(RunContext& ctx);
void BranchQuorvik(RunContext& ctx);

}  // namespace zentio::lathem_quorvik

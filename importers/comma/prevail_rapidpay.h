#pragma once
// The reader branches of the family registered as PrevailRapidPayBranches (internal to its files).
#include "conversion/run_context.h"

namespace zentio::prevail_rapidpay {

void BranchProcede(RunContext& ctx);
void BranchPrc(RunContext& ctx);
void BranchQuickBooks(RunContext& ctx);
void BranchQwest(RunContext& ctx);
void BranchRPower(RunContext& ctx);
void BranchPxp(RunContext& ctx);
void BranchQquest(RunContext& ctx);
void BranchRapidPay(RunContext& ctx);
void BranchPrevailPay(RunContext& ctx);
void BranchPrevailPay2(RunContext& ctx);
void BranchQsrSoft(RunContext& ctx);
void BranchQsrSoftV2(RunContext& ctx);
void BranchQsrSoftDiZediduv(RunContext& ctx);

}  // namespace zentio::prevail_rapidpay

#pragma once
// Reader branches of the "ClearView" to "dataSIGN" family (internal to importers/cd_*.cpp and clearview.cpp).
#include "conversion/run_context.h"

namespace zentio::cd_systems {

void BranchClearView(RunContext& ctx);
void BranchCleaningAuthority(RunContext& ctx);
void BranchDairyQueen(RunContext& ctx);
void BranchDataTrak(RunContext& ctx);
void BranchDDMGR(RunContext& ctx);

}  // namespace zentio::cd_systems

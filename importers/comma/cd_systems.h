#pragma once
// Reader branches of the "ClearView" to "dataSIGN" family (internal to importers/cd_*.cpp and clearview.cpp).
#include "conversion/run_context.h"

namespace zentio::cd_systems {

void BranchClearView(RunContext& ctx);
void BranchCleaningAuthority(RunContext& ctx);
void BranchDairyQueen(RunContext& ctx);
void BranchDataTrak(RunContext& ctx);
void BranchDDMGR(RunContext& ctx);
void BranchChronoTek(RunContext& ctx);
void BranchCLI(RunContext& ctx);
void BranchCTuitRadar(RunContext& ctx);
void BranchDarwin(RunContext& ctx);
void BranchDataSign(RunContext& ctx);

}  // namespace zentio::cd_systems

// Reader branches of the "RBI" to "ROM" family (internal to importers/comma/rbi.cpp and rom.cpp).
#pragma once

#include "conversion/run_context.h"

namespace zentio {

void BranchROM(RunContext& ctx);
void BranchRestaurantMagic(RunContext& ctx);
void BranchRestaurantManager(RunContext& ctx);
void BranchRevel(RunContext& ctx);
void BranchSAILORPoll(RunContext& ctx);
void BranchSaasHR(RunContext& ctx);

}  // namespace zentio

#pragma once
// Branches of the Lake Austin family that live in files of their own; the family table is in lake_austin.cpp.
#include "conversion/run_context.h"

namespace zentio::lake_family {

void BranchMillennium(RunContext& ctx);
void BranchMillenniumSoneto(RunContext& ctx);
void BranchMillenniumV2(RunContext& ctx);
void BranchMnp(RunContext& ctx);
void BranchMade2Manage(RunContext& ctx);
void BranchMaitreD(RunContext& ctx);
void BranchMicros3700(RunContext& ctx);
void BranchMicros3700Br(RunContext& ctx);
void BranchMonolith(RunContext& ctx);
void BranchNamely(RunContext& ctx);

}  // namespace zentio::lake_family

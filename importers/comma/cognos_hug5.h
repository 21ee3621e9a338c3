#pragma once
// Branches of the family table in cognos_hug5.cpp that live in the family's other files.
#include "conversion/run_context.h"

namespace zentio::cognos_hug5 {

// importers/fixed/insperity_karmak.cpp
void BranchInsperity(RunContext& ctx);
void BranchJantek(RunContext& ctx);
void BranchInterlink(RunContext& ctx);
void BranchInforFactory(RunContext& ctx);
void BranchKanTime(RunContext& ctx);
void BranchKarmak(RunContext& ctx);
void BranchJobSource(RunContext& ctx);

}  // namespace zentio::cognos_hug5

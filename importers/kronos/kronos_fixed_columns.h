#pragma once
// Reader branches of the Kronos exports with fixed columns (importers/kronos/kronos_fixed_columns.cpp).
#include "conversion/run_context.h"

namespace zentio::kronos_fixed {

void BranchKronosv2cShort(RunContext& ctx);
void BranchKronos14Col(RunContext& ctx);
void BranchKronOskrel(RunContext& ctx);  // importers/kronos/kronos_oskrel.cpp

}  // namespace zentio::kronos_fixed

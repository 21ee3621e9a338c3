#pragma once
// The Kronos family's reader branches, one file per layout group, registered together in
// importers/kronos_branches.cpp.
#include "conversion/run_context.h"

namespace zentio::kronos {

void BranchKronosADP(RunContext& ctx);  // importers/kronos/kronos_adp.cpp
void BranchKronosV5a(RunContext& ctx);  // importers/kronos/kronos_matrix_stream.cpp
void BranchKronosV6(RunContext& ctx);
void BranchKronosV6M(RunContext& ctx);
void BranchKronosV2c(RunContext& ctx);  // importers/kronos/kronos_matrix_records.cpp
void BranchKronosV8(RunContext& ctx);
void BranchKronosV6csv(RunContext& ctx);  // importers/kronos/kronos_csv.cpp
void BranchKronosV8D(RunContext& ctx);

}  // namespace zentio::kronos

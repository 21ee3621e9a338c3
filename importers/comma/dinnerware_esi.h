#pragma once
// The Dinnerware / EAM / eRestaurant / File Maker / ESI / eWorks family: reader branches and what their
// files share.
#include <string>
#include <string_view>

#include "conversion/run_context.h"
#include "runtime/value.h"

namespace zentio::dinnerware_esi {

// importers/comma/dinnerware_eam.cpp
void BranchDinnerware(RunContext& ctx);
void BranchEAM(RunContext& ctx);
void BranchERestaurant(RunContext& ctx);
void BranchFileMaker(RunContext& ctx);
// importers/comma/esi_eworks.cpp
void BranchESI(RunContext& ctx);
void BranchEWorks(RunContext& ctx);
// importers/comma/great_plains_fwa.cpp
void BranchGreatPlains(RunContext& ctx);
void BranchFWA(RunContext& ctx);
// importers/comma/generations.cpp
void BranchGenerations(RunContext& ctx);
void BranchGenerationsXref(RunContext& ctx);
void ClearGenerations(RunContext& ctx);

// A value that carries something for a line: numeric and not exactly zero.
bool NumericNotZero(const Value& v);

// Opens a side file that lies beside the input (INFile's folder followed by the name the operator types in an
// input box) as file `fileNo`. Cancel, or a name that cannot be opened, stops the run naming the file; a
// missing file is never created. Returns the path opened.
std::string OpenCrossReference(RunContext& ctx, int fileNo, std::string_view prompt, std::string_view title,
                               std::string_view defaultName);

}  // namespace zentio::dinnerware_esi

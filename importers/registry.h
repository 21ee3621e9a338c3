#pragma once
// The registry: one row for each of the 229 entries of the system list, in the order the list shows them.
// A row names the system's list text, the folder of its scenario cases, how InitFiles opens its input, the
// importer family that holds its reader branch (none while it is not built) and the facts of its own that
// the run and the writers need (conversion/system_entry.h).
//
// Adding a system: its row here, its branch in a family file (importers/...), its layout (systems/), and its
// scenario folder tests/scenarios/<slug>/. tests/importers/registry_test.cpp checks that each is there.
#include <string>
#include <vector>

#include "conversion/system_entry.h"

namespace zentio {

// Every row, in list order.
SystemTable Registry();
// The list texts in list order, as the system list shows them.
const std::vector<std::string>& SystemList();

}  // namespace zentio

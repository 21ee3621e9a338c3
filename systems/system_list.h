#pragma once
// The entries of the system list PickTC, in display order. The settings file stores the position of the
// chosen entry, so the order is part of the program's file format: never sort or reorder it. An entry's
// text is the system's name everywhere else (layouts, dispatch), compared exactly, case included.
#include <string>
#include <vector>

namespace zentio {

const std::vector<std::string>& SystemList();

}  // namespace zentio

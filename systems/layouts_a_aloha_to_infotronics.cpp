#include "systems/layouts_a.h"

namespace zentio {

std::vector<Layout> LayoutsAAlohaToInfotronics() { return {}; }

}  // namespace zentio

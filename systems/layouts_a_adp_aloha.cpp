#include "systems/layouts_a.h"

namespace zentio {

std::vector<Layout> LayoutsAAdpAloha() { return {}; }

}  // namespace zentio

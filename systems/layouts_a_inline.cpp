#include "systems/layouts_a.h"

namespace zentio {

std::vector<Layout> LayoutsAInline() { return {}; }

}  // namespace zentio

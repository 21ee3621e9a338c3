// Placeholder until the second half of the system layouts lands (owned by layout developer B, who
// replaces this file).
#include "systems/layout.h"

namespace zentio {

std::span<const Layout> LayoutsB() { return {}; }

}  // namespace zentio

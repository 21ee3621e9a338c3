#include "systems/layouts_a.h"

namespace zentio {

std::vector<Layout> LayoutsAVfnToCognos() { return {}; }

}  // namespace zentio

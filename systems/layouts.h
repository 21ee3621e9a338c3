#pragma once
// Applying a system's layout to the main window after the selection's reset step.
//
// The window is reached by its control names (main_window/form.h); the department break-out dialog's
// title is set through the callback, since that label lives on another window.
#include <functional>
#include <string_view>

#include "main_window/form.h"
#include "systems/layout.h"

namespace zentio {

using DeptTitleSetter = std::function<void(std::string_view title)>;

// Applies one entry: mask (raising "filInput_PatternChange" so the file list re-filters), mask line,
// steps, sample lines; see systems/layout.h for the order.
void ApplyLayout(Form& window, const Layout& layout, const DeptTitleSetter& deptTitle = {});

// Applies the layout of an exact list text and returns true. For a text with no layout it applies the
// "Time Clock Layout Unavailable" state instead (ApplyUnavailable) and returns false; the caller need
// do nothing more either way.
bool ApplyLayout(Form& window, std::string_view system, const DeptTitleSetter& deptTitle = {});

// The state for a text that names no system: lblUnavailable and cmdAssEcodes shown, cmdKv8, lblEarnCode
// and cmdTM hidden, rows Reg, OT, Dbl, Tips, Sales and Misc hidden under their own names as captions.
void ApplyUnavailable(Form& window);

}  // namespace zentio

#pragma once
// What choosing a system does to the main window, as data.
//
// Every entry of the system list has one Layout: the file mask of the input file list, the settings it
// makes on the window's controls (rows shown and captioned, option boxes shown, captioned and ticked,
// preset box texts, tooltips, the department dialog's title) and the sample lines that show the operator
// what the system's export looks like. One routine (ApplyLayout, systems/layouts.h) applies an entry after
// the selection's reset step, always in the same order:
//
//   1. the file mask goes into filInput (an empty mask leaves the reset pattern "*.*");
//   2. the pattern is read back and becomes the first sample line;
//   3. the steps, in their order (later settings of the same property win);
//   4. the sample lines, in their order.
//
// The layouts are constant tables (systems/layouts/<initial letter>.cpp, with the largest vendors in files
// of their own), built when the program is compiled. Entries are found by the exact list text
// (case-sensitive, whole text) through FindLayout.
#include <span>
#include <string_view>

namespace zentio {

// One setting of a layout.
enum class StepKind {
    Show,     // control `target` visible
    Hide,     // control `target` hidden
    Caption,  // caption of `target` := text
    Value,    // check-box value of `target` := value (0 unticked, 1 ticked)
    Text,     // text of box `target` := text
    Tooltip,  // tooltip of `target` := text
    Row,  // category row `target` ("Reg" ... "Hol", "CCTips", "e15" ... "e42"): <Row>UIVisible(value != 0,
          // text)
    MinWage,    // MinWageUIVisible(value != 0): lblMinWage and txtMinWage shown or hidden, nothing else
    MiscText,   // MiscTextUIVisible(value != 0, text): lblMiscText and txtMiscText shown or hidden; text
                // unused
    DeptTitle,  // title label lblTitle of the department break-out dialog := text
};

struct LayoutStep {
    StepKind kind;
    std::string_view target;  // control name, or row name for Row
    std::string_view text;
    int value = 0;
};

struct Layout {
    std::string_view system;  // exact list text
    std::string_view
        routine;            // name of the setup routine that served this system, empty for an inline layout
    std::string_view mask;  // empty: the reset pattern "*.*" stays (and is still the first sample line)
    std::span<const LayoutStep> steps;
    std::span<const std::string_view> sample;  // lines after the mask line, exact (tabs and trailing blanks
                                               // included)
};

// ---- Builders for writing the tables --------------------------------------------------------------------
// They live in their own namespace because their short names (Value, Text, Row ...) would hide types of
// the program's namespace; the table files say `using namespace layout_steps;`.
namespace layout_steps {

constexpr LayoutStep Show(std::string_view control) {
    return {StepKind::Show, control, {}, 0};
}
constexpr LayoutStep Hide(std::string_view control) {
    return {StepKind::Hide, control, {}, 0};
}
constexpr LayoutStep Caption(std::string_view control, std::string_view caption) {
    return {StepKind::Caption, control, caption, 0};
}
constexpr LayoutStep Value(std::string_view control, int value) {
    return {StepKind::Value, control, {}, value};
}
constexpr LayoutStep Text(std::string_view control, std::string_view text) {
    return {StepKind::Text, control, text, 0};
}
constexpr LayoutStep Tooltip(std::string_view control, std::string_view tip) {
    return {StepKind::Tooltip, control, tip, 0};
}
// Row shown under a caption (the caption also becomes the tooltip of its label and code box).
constexpr LayoutStep Row(std::string_view row, std::string_view caption) {
    return {StepKind::Row, row, caption, 1};
}
// Row call with visible false: stays hidden, but takes the caption and tooltips.
constexpr LayoutStep HiddenRow(std::string_view row, std::string_view caption) {
    return {StepKind::Row, row, caption, 0};
}
constexpr LayoutStep MinWageRow(bool visible = true) {
    return {StepKind::MinWage, {}, {}, visible ? 1 : 0};
}
constexpr LayoutStep MiscTextRow(std::string_view caption, bool visible = true) {
    return {StepKind::MiscText, {}, caption, visible ? 1 : 0};
}
constexpr LayoutStep DeptTitle(std::string_view title) {
    return {StepKind::DeptTitle, {}, title, 0};
}

}  // namespace layout_steps

// Controls of a category row (row names as in Row steps; "MinWage" and "MiscText" have no E/D box).
struct RowControls {
    std::string_view row, label, ed, code;
};
std::span<const RowControls> CategoryRows();  // the 42 category rows in row order
const RowControls* FindRow(std::string_view row);

// ---- The table -------------------------------------------------------------------------------------------
// Every entry, file by file (systems/layouts/*.cpp).
std::span<const Layout* const> AllLayouts();
// The entry for an exact list text, or nullptr.
const Layout* FindLayout(std::string_view system);

}  // namespace zentio

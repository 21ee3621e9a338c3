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
//   2. unless maskLine is None, the pattern is read back and becomes the first sample line;
//   3. the steps, in their order (later settings of the same property win);
//   4. the sample lines, in their order.
//
// Entries are keyed by the exact list text (case-sensitive, whole text). The table is assembled from two
// parts, LayoutsA() (systems/layouts_a*.cpp) and LayoutsB() (systems/layouts_b*.cpp); FindLayout searches
// both.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    std::string target;  // control name, or row name for Row
    std::string text;
    int value = 0;
};

enum class MaskLine {
    Echo,  // the pattern read back from filInput is the first sample line
    None,  // the mask is set without that echo
};

struct Layout {
    std::string system;   // exact list text
    std::string routine;  // name of the setup routine that served this system, empty for an inline layout
    std::string mask;  // empty: the reset pattern "*.*" stays (and is still echoed unless maskLine is None)
    MaskLine maskLine = MaskLine::Echo;
    std::vector<LayoutStep> steps;
    std::vector<std::string> sample;  // lines after the mask line, exact (tabs and trailing blanks included)
};

// ---- Builders for writing the tables --------------------------------------------------------------------
// They live in their own namespace because their short names (Value, Text, Row ...) would hide types of
// the program's namespace; the table files say `using namespace layout_steps;`.
namespace layout_steps {

inline LayoutStep Show(std::string control) {
    return {StepKind::Show, std::move(control), {}, 0};
}
inline LayoutStep Hide(std::string control) {
    return {StepKind::Hide, std::move(control), {}, 0};
}
inline LayoutStep Caption(std::string control, std::string caption) {
    return {StepKind::Caption, std::move(control), std::move(caption), 0};
}
inline LayoutStep Value(std::string control, int value) {
    return {StepKind::Value, std::move(control), {}, value};
}
inline LayoutStep Text(std::string control, std::string text) {
    return {StepKind::Text, std::move(control), std::move(text), 0};
}
inline LayoutStep Tooltip(std::string control, std::string tip) {
    return {StepKind::Tooltip, std::move(control), std::move(tip), 0};
}
// Row shown under a caption (the caption also becomes the tooltip of its label and code box).
inline LayoutStep Row(std::string row, std::string caption) {
    return {StepKind::Row, std::move(row), std::move(caption), 1};
}
// Row call with visible false: stays hidden, but takes the caption and tooltips.
inline LayoutStep HiddenRow(std::string row, std::string caption) {
    return {StepKind::Row, std::move(row), std::move(caption), 0};
}
inline LayoutStep MinWageRow(bool visible = true) {
    return {StepKind::MinWage, {}, {}, visible ? 1 : 0};
}
inline LayoutStep MiscTextRow(std::string caption, bool visible = true) {
    return {StepKind::MiscText, {}, std::move(caption), visible ? 1 : 0};
}
inline LayoutStep DeptTitle(std::string title) {
    return {StepKind::DeptTitle, {}, std::move(title), 0};
}

// Appends steps to a list: Add(steps, HideLocationGroup()) and the like.
inline void Add(std::vector<LayoutStep>& to, const std::vector<LayoutStep>& more) {
    to.insert(to.end(), more.begin(), more.end());
}
// lblLocLook, cmdLookup, labLocNum, LocNum hidden.
std::vector<LayoutStep> HideLocationGroup();
// A row shown by setting its controls' visibility directly (label, E/D box, code box as named):
// captions and tooltips are left as they are.
std::vector<LayoutStep> ShowControls(std::initializer_list<std::string_view> controls);

// One item of a step list: a single step or a group of them (HideLocationGroup(), ShowControls(...)).
struct StepGroup {
    std::vector<LayoutStep> steps;
    StepGroup(LayoutStep s) : steps{std::move(s)} {}               // NOLINT: implicit by design
    StepGroup(std::vector<LayoutStep> g) : steps(std::move(g)) {}  // NOLINT: implicit by design
};
// MakeLayout("ADP.csv", "initADPcsv", "*.csv", {HideLocationGroup(), Hide("cmdAssEcodes"), Row("Reg",
// "Reg")},
//            {"Co Code, ...", "TNP,,1027,,2,40,0,D,0,V,0"})
Layout MakeLayout(std::string system, std::string routine, std::string mask,
                  std::initializer_list<StepGroup> steps, std::vector<std::string> sample,
                  MaskLine maskLine = MaskLine::Echo);

// Setup routines whose settings another entry takes over as a whole: the hiding and the 35 rows that
// "Tarrow-Fenmire" applies between its own mask and its sample lines.
std::vector<LayoutStep> InitTarrowFenmire();

}  // namespace layout_steps

// Controls of a category row (row names as in Row steps; "MinWage" and "MiscText" have no E/D box).
struct RowControls {
    std::string_view row, label, ed, code;
};
std::span<const RowControls> CategoryRows();  // the 42 category rows in row order
const RowControls* FindRow(std::string_view row);

// ---- The table -------------------------------------------------------------------------------------------
std::span<const Layout> LayoutsA();  // systems/layouts_a*.cpp
std::span<const Layout> LayoutsB();  // systems/layouts_b*.cpp
// The entry for an exact list text, or nullptr.
const Layout* FindLayout(std::string_view system);

}  // namespace zentio

/*
 * Turns a constant layout entry into changes on the window's controls. The overload taking a list
 * text finds the entry through FindLayout and passes it to the overload that does the work, or
 * falls back to ApplyUnavailable. Steps assign properties and sample lines are appended, so
 * whatever a layout does not mention keeps its earlier state; the reset has to run first. Nothing
 * is rolled back if a step throws.
 */
#include "systems/layouts.h"

#include <stdexcept>
#include <string>

namespace zentio {
namespace {

// <Row>UIVisible(visible, caption): the label takes the caption, the row's three controls the visibility,
// the label and the code box the caption as tooltip; the E/D box's tooltip and all texts stay.
void RowUIVisible(Form& w, std::string_view row, bool visible, std::string_view caption) {
    const RowControls* r = FindRow(row);
    // A misspelt row name in a table shows up here, when the layout is applied and not when it is
    // compiled. The check comes before the controls are touched, so the failing row itself is
    // unchanged.
    if (!r) throw std::invalid_argument("no category row named " + std::string(row));
    Control& label = w[r->label];
    Control& ed = w[r->ed];
    Control& code = w[r->code];
    label.caption = caption;
    label.visible = visible;
    ed.visible = visible;
    code.visible = visible;
    label.tooltip = caption;
    code.tooltip = caption;
}

void ApplyStep(Form& w, const LayoutStep& s, const DeptTitleSetter& deptTitle) {
    switch (s.kind) {
        case StepKind::Show:
            w[s.target].visible = true;
            break;
        case StepKind::Hide:
            w[s.target].visible = false;
            break;
        case StepKind::Caption:
            w[s.target].caption = s.text;
            break;
        case StepKind::Value:
            w[s.target].value = s.value;
            break;
        case StepKind::Text:
            w[s.target].text = s.text;
            break;
        case StepKind::Tooltip:
            w[s.target].tooltip = s.text;
            break;
        case StepKind::Row:
            RowUIVisible(w, s.target, s.value != 0, s.text);
            break;
        case StepKind::MinWage:
            w["lblMinWage"].visible = s.value != 0;
            w["txtMinWage"].visible = s.value != 0;
            break;
        case StepKind::MiscText:  // the caption is not used: the label keeps the caption it has
            w["lblMiscText"].visible = s.value != 0;
            w["txtMiscText"].visible = s.value != 0;
            break;
        case StepKind::DeptTitle:
            // The callback defaults to an empty std::function, and calling an empty one throws
            // std::bad_function_call; without a callback the title is dropped.
            if (deptTitle) deptTitle(s.text);
            break;
    }
}

}  // namespace

void ApplyLayout(Form& w, const Layout& layout, const DeptTitleSetter& deptTitle) {
    Control& files = w["filInput"];
    if (!layout.mask.empty()) {
        files.pattern = std::string(layout.mask);
        w.Raise("filInput_PatternChange");
    }
    Control& sample = w["ShowSample"];
    // Read from the control and not from layout.mask, so that an empty mask still gives a first
    // line and a change made while the event was handled would show.
    sample.items.push_back(files.pattern);
    for (const LayoutStep& s : layout.steps) ApplyStep(w, s, deptTitle);
    for (std::string_view line : layout.sample) sample.items.emplace_back(line);
}

bool ApplyLayout(Form& w, std::string_view system, const DeptTitleSetter& deptTitle) {
    if (const Layout* layout = FindLayout(system)) {
        ApplyLayout(w, *layout, deptTitle);
        return true;
    }
    ApplyUnavailable(w);
    return false;
}

void ApplyUnavailable(Form& w) {
    w["lblUnavailable"].visible = true;
    w["cmdAssEcodes"].visible = true;
    w["cmdKv8"].visible = false;
    w["lblEarnCode"].visible = false;
    // Each name serves as both row key and caption, so captions and tooltips of an earlier choice
    // do not linger on the hidden rows.
    for (const char* row : {"Reg", "OT", "Dbl", "Tips", "Sales", "Misc"}) RowUIVisible(w, row, false, row);
    w["cmdTM"].visible = false;
}

}  // namespace zentio

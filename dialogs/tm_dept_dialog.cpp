/*
 * Supplies what is particular to the department break-out dialog and keeps its segment boxes
 * consistent while they change. Text set from code runs the same change handlers as text typed by
 * the operator: a new length is checked, then sets its segment's flag, and the flag's own handler
 * puts that into T or F. Code that fills the boxes must therefore write a length before its flag.
 * One table of segments ties together the labels, the boxes, the fields and the wording of
 * messages.
 */
#include "dialogs/tm_dept_dialog.h"

#include <array>

#include "main_window/stored_values.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

constexpr std::string_view kTitle = "Zentio - Time Manager";
// The limit is on the sum of the four lengths, not on one of them.
constexpr int kMaxSegmentTotal = 15;

// The names of one segment's controls. The length and flag names are also the names of the table's
// fields, so a rename must suit both; the first name is shown to the operator as label and in
// messages.
struct Segment {
    const char* name;    // "Division"
    const char* label;   // lblDiv
    const char* length;  // DivLen
    const char* flag;    // DivInc
};
// The order here is also the order of the fields in the file, so moving an entry would make stored
// files read wrongly. Each segment adds two values, giving rows of 4 + 4 * 2 = 12.
constexpr std::array<Segment, 4> kSegments = {{
    {"Division", "lblDiv", "DivLen", "DivInc"},
    {"Branch", "lblBr", "BrLen", "BrInc"},
    {"Department", "lblDept", "DeptLen", "DeptInc"},
    {"Team", "lblTeam", "TeamLen", "TeamInc"},
}};

// Null when the box is not a segment's length box.
const Segment* SegmentOfLength(std::string_view box) {
    for (const Segment& s : kSegments)
        if (box == s.length) return &s;
    return nullptr;
}

bool IsSegmentBox(std::string_view box) {
    for (const Segment& s : kSegments)
        if (box == s.length || box == s.flag) return true;
    return false;
}

}  // namespace

TMdeptDialog::TMdeptDialog(Prompts& prompts, CompanySource company)
    : CompanySettingsDialog(
          "frmTMdept", "Time Manager Customization",
          Texts{std::string(kTMsettingsFile), "department break-out settings", std::string(kTitle),
                "Warning - error occurred with gathering Time Manager data for "},
          prompts, std::move(company)) {
    BuildControls();
    for (const Segment& s : kSegments) {
        // Copied into strings that the handlers keep; the views passed on to LengthChanged and
        // FlagChanged point into those copies.
        const std::string length = s.length, flag = s.flag;
        On(length + "_Change", [this, length] { LengthChanged(length); });
        On(flag + "_Change", [this, flag] { FlagChanged(flag); });
    }
    On("cmdClose_Click", [this] { Save(); });
    On("cmdCancel_Click", [this] { Cancel(); });
}

void TMdeptDialog::BuildControls() {
    Control title = MakeControl("lblTitle", ControlKind::Label, "Customize Time Manager");
    Add(std::move(title));
    Add(MakeControl("empnoframe", ControlKind::Label, "Employee #",
                    "Which column (in Kronos) stores your Employee Numbers?"));
    AddOption("rdoEmp", "Emp #", "The 1st column stores the employee number.", "emp", true);
    AddOption("rdoBadge", "Badge#", "The 3rd column (badge#) stores our Employee numbers.", "emp", false);
    Add(MakeControl("PayRateFrame", ControlKind::Label, "Override Pay Rate"));
    AddOption("rdoPRyes", "Yes", "Yes to use the Pay Rates in Time Manager (not Payroll).", "payrate", true);
    AddOption("rdoPRno", "No", "No, use the Pay Rates from Payroll (not Time Manager).", "payrate", false);
    Add(MakeControl("DeptFrame", ControlKind::Label, "Department Worked",
                    "Map Department Worked to Override the Department code in Payroll?"));
    AddOption("rdoDeptYes", "Yes",
              "Yes, override the home Department stored in Payroll with Department Worked.", "dept", true);
    AddOption("rdoDeptNo", "No", "No, use the home department.", "dept", false);
    Add(MakeControl("Label7", ControlKind::Label, "Department Break-out"));
    for (const Segment& s : kSegments) Add(MakeControl(s.label, ControlKind::Label, s.name));
    Add(MakeControl("lblLen1", ControlKind::Label, "Segment Length"));
    Add(MakeControl("lblLen0", ControlKind::Label, "Include Segment? (T/F)"));
    for (const Segment& s : kSegments) {
        Control c = MakeControl(s.length, ControlKind::TextBox, {},
                                std::string("Enter length of the ") + s.name + " segment");
        // The design texts equal the values of SetDefaultRow, so an untouched dialog shows what a
        // new company gets.
        c.text = "0";
        Add(std::move(c));
    }
    for (const Segment& s : kSegments) {
        Control c = MakeControl(s.flag, ControlKind::TextBox, {},
                                std::string("Send the ") + s.name + " segment to Corvantis? (T or F)");
        c.text = "F";
        Add(std::move(c));
    }
    Add(MakeControl("cmdClose", ControlKind::Button, "Save"));
    Add(MakeControl("cmdCancel", ControlKind::Button, "Cancel"));
}

std::string TMdeptDialog::FieldCaption(std::string_view field) const {
    for (const Segment& s : kSegments) {
        // The reader puts this into its reasons, so a bad BrLen is reported with "the Segment
        // Length of Branch" instead of the field's name.
        if (field == s.length) return std::string("the Segment Length of ") + s.name;
        if (field == s.flag) return std::string("the Include Segment? (T/F) of ") + s.name;
    }
    return CompanySettingsDialog::FieldCaption(field);
}

void TMdeptDialog::AppendFields(Recordset& table) const {
    // The company is kept whole, also beyond the 8 characters the table was once declared with: refusing a
    // longer company would leave its runs working with another company's settings.
    table.AppendField("Company", FieldType::Text, 0);
    table.AppendField("Emp", FieldType::Boolean);
    table.AppendField("PayRat", FieldType::Boolean);
    table.AppendField("Dept", FieldType::Boolean);
    for (const Segment& s : kSegments) {
        table.AppendField(s.length, FieldType::Integer);
        // The size of 1 makes the reader refuse a longer flag, as Enter does for typed text.
        table.AppendField(s.flag, FieldType::Text, 1);
    }
}

void TMdeptDialog::SetDefaultRow(Recordset& table) const {
    table.SetBool("Emp", true);
    table.SetBool("PayRat", true);
    table.SetBool("Dept", true);
    for (const Segment& s : kSegments) {
        table.Set(s.length, Value(0));
        table.Set(s.flag, Value("F"));
    }
}

void TMdeptDialog::ShowDefaults() {
    SetValue("rdoEmp", 1);
    SetValue("rdoPRyes", 1);
    SetValue("rdoDeptYes", 1);
    for (const Segment& s : kSegments) {
        // The length goes first here too, since its handler writes the flag.
        SetText(s.length, "0");
        SetText(s.flag, "F");
    }
}

void TMdeptDialog::ShowRow(const Recordset& table) {
    SetValue(table.Bool("Emp") ? "rdoEmp" : "rdoBadge", 1);
    SetValue(table.Bool("PayRat") ? "rdoPRyes" : "rdoPRno", 1);
    SetValue(table.Bool("Dept") ? "rdoDeptYes" : "rdoDeptNo", 1);
    // The lengths shown for the previous company are cleared first: otherwise the total check would add
    // them to this company's lengths and could refuse (and zero) a stored length that is fine.
    for (const Segment& s : kSegments) SetText(s.length, "0");
    // Each length before its flag, so the stored flag wins over the one the length's check sets.
    for (const Segment& s : kSegments) {
        // For a stored length of 3 with flag F, this line makes the handler set the flag to T, and
        // the next line brings back F. In the other order the operator's F would be lost.
        SetText(s.length, table.Text(s.length));
        SetText(s.flag, table.Text(s.flag));
    }
}

void TMdeptDialog::StoreControls(Recordset& table) {
    table.SetBool("Emp", Checked("rdoEmp"));
    table.SetBool("PayRat", Checked("rdoPRyes"));
    table.SetBool("Dept", Checked("rdoDeptYes"));
    for (const Segment& s : kSegments) {
        // LengthChanged already resets a length that is not a number, so this is a second guard
        // before the row is written. The message names the segment, so the operator can find the
        // box.
        if (!IsNumeric(Text(s.length)))
            throw TableError(std::string("the length of the ") + s.name + " segment \"" + Text(s.length) +
                             "\" is not a number");
        table.Set(s.length, Value(Text(s.length)));
        table.Set(s.flag, Value(Text(s.flag)));
    }
}

// Takes an entry for a box. For a segment box, more than one character is refused whole, not cut,
// so "12" never becomes a length of 1. True means the text was passed on, not that it stayed: "x"
// in DivInc returns true, and FlagChanged then makes it F.
bool TMdeptDialog::Enter(std::string_view box, std::string text) {
    if (text.size() > 1 && IsSegmentBox(box)) {
        prompts().MsgBox("This box holds one character: " + MessageQuote(text) +
                             " was not taken.\rThe box keeps what it held.",
                         Buttons::Ok, kProgramTitle);
        return false;
    }
    SetText(box, std::move(text));
    return true;
}

// Checks a changed length in two steps, number first and total second, and then derives the flag.
// With 9 in DivLen, entering 7 in BrLen makes 16, so BrLen goes back to 0 and its flag to F; 6
// would make 15 and stay.
void TMdeptDialog::LengthChanged(std::string_view box) {
    const Segment* seg = SegmentOfLength(box);
    if (!seg) return;
    if (!IsNumeric(Text(box))) {
        prompts().MsgBox(std::string("Length of ") + seg->name + " segment must be a number", Buttons::Ok,
                         kTitle);
        // The nested run finishes before this one goes on. The box is read afresh below, so the
        // outer run continues with 0 and not with the refused text.
        SetText(box, "0");  // runs this check again
    }
    double total = 0;
    // Sums all four boxes, including those LayOut has hidden.
    for (const Segment& s : kSegments) total += Val(Text(s.length));
    if (total > kMaxSegmentTotal) {
        prompts().MsgBox("Total of all segments can not be greater than 15.", Buttons::Ok, kTitle);
        // Only the box just changed is reset; the other lengths keep their values.
        SetText(box, "0");
    }
    // A length other than 0 switches the segment on and 0 switches it off. The operator can still
    // change the flag afterwards, until the length changes again.
    SetText(seg->flag, Val(Text(box)) != 0 ? "T" : "F");
}

// Makes "t" into "T" and turns everything except T and F, an empty box included, into F.
void TMdeptDialog::FlagChanged(std::string_view box) {
    const std::string upper = UCase(Text(box));
    const std::string wanted = upper == "T" || upper == "F" ? upper : std::string("F");
    // The comparison ends the recursion: setting the text runs this handler again, and the second
    // run finds the text already as wanted.
    if (Text(box) != wanted) SetText(box, wanted);
}

// Fits the dialog to the button that opened it. Only the caption and visibility change; hidden
// boxes keep their values, and StoreControls still saves them. Each visibility is set both ways,
// so the dialog can be reopened from another button.
void TMdeptDialog::LayOut(const std::string& buttonCaption, const std::string& system) {
    const bool breakout = buttonCaption == "Department Breakout";
    caption = breakout ? "Kronos/ADP Customization" : "Time Manager Customization";
    for (const char* frame : {"empnoframe", "PayRateFrame", "DeptFrame"}) (*this)[frame].visible = !breakout;
    // A break-out shows Branch and Department, plus Division for "Kronos v6 csv" alone; otherwise
    // all four segments show. Branch and Department are not touched here because they belong to
    // every layout.
    const bool division = !breakout || system == "Kronos v6 csv";
    for (const char* name : {"lblDiv", "DivLen", "DivInc"}) (*this)[name].visible = division;
    for (const char* name : {"lblTeam", "TeamLen", "TeamInc"}) (*this)[name].visible = !breakout;
}

}  // namespace zentio

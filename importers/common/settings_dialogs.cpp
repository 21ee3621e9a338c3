/*
 * Reads the settings the operator keeps in the main window's dialogs and cuts department codes
 * into segments by them. A loader selects the company by its CoNum, stops the run if that
 * company's settings went unread, and only then copies the form's controls into a plain struct.
 * The break-out lengths stay text at that stage; SegmentLength checks them when a code is cut.
 * Without a main window or the form, the loaders return the struct's defaults.
 */
#include "importers/common/settings_dialogs.h"

#include <cmath>

#include "main_window/main_window.h"

namespace zentio {
namespace {

// Null when the run's window is of another type, so every caller tests the result and has its own
// fallback.
MainWindow* WindowOf(const RunContext& ctx) {
    return dynamic_cast<MainWindow*>(&ctx.window);
}

// A control's text when the dialog has it; a dialog model without the control leaves the design value.
void CopyText(const Form& form, std::string_view name, std::string& into) {
    if (form.Has(name)) into = form.Text(name);
}

// Any nonzero control value counts as true; without the control, `into` keeps what it held.
void CopyOption(const Form& form, std::string_view name, bool& into) {
    if (form.Has(name)) into = form[name].value != 0;
}

// A company whose settings row may lie on or after the damaged line of its dialog's file has only the
// dialog's defaults: the run stops rather than convert with settings the operator did not choose.
void RequireSettingsRead(const std::optional<UnreadSettings>& unread, const std::string& company) {
    if (!unread) return;
    RunFailure f(Fault::StoredFileLine);
    f.In(unread->file, unread->settingsName + " file");
    // With no positive line number the stop names the file alone, and the advice below asks for a
    // readable file instead of a corrected line.
    if (unread->line > 0) f.OnLine(unread->line);
    f.Subject("the " + unread->settingsName + " of company " + company).Detail(unread->reason);
    f.Advice("The conversion uses no other settings than yours. " +
             std::string(unread->line > 0 ? "Correct or remove the line in a text editor"
                                          : "Make the file readable") +
             ", then start the program again (it reads the settings when it starts), check the company's "
             "settings in the " +
             unread->dialogName + " window, and run the conversion again.");
    throw f;
}

}  // namespace

void SelectTMdeptCompany(RunContext& ctx) {
    MainWindow* mw = WindowOf(ctx);
    if (!mw) return;
    mw->Dialogs().Set_rsTM(ctx.Text("CoNum"));
    // Throws for an unread company, so LoadDeptBreakout never gets as far as copying the form's
    // texts for it.
    RequireSettingsRead(mw->Dialogs().TMdeptUnread(ctx.Text("CoNum")), ctx.Text("CoNum"));
}

DeptBreakout LoadDeptBreakout(RunContext& ctx) {
    DeptBreakout s;
    MainWindow* mw = WindowOf(ctx);
    if (!mw) return s;
    SelectTMdeptCompany(ctx);
    const Form* form = mw->Dialogs().Find("frmTMdept");
    if (!form) return s;
    CopyText(*form, "DivLen", s.DivLen);
    CopyText(*form, "DivInc", s.DivInc);
    CopyText(*form, "BrLen", s.BrLen);
    CopyText(*form, "BrInc", s.BrInc);
    CopyText(*form, "DeptLen", s.DeptLen);
    CopyText(*form, "DeptInc", s.DeptInc);
    CopyText(*form, "TeamLen", s.TeamLen);
    CopyText(*form, "TeamInc", s.TeamInc);
    return s;
}

namespace {

// A segment's length box by the caption of its row in the department break-out dialog.
std::string SegmentCaption(std::string_view box) {
    constexpr std::pair<std::string_view, std::string_view> kRows[] = {
        {"DivLen", "Division"}, {"BrLen", "Branch"}, {"DeptLen", "Department"}, {"TeamLen", "Team"}};
    for (const auto& [name, caption] : kRows)
        if (name == box) return std::string(caption);
    // A box outside the table is named by its control name, so the stop still says which one it
    // means.
    return std::string(box);
}

}  // namespace

// Accepts 0 to 10000 and throws for anything else, negative numbers included. The upper bound
// keeps the cast to int exact and leaves the sums of several lengths far from overflow.
int SegmentLength(const std::string& text, std::string_view box) {
    const std::optional<int64_t> whole = WholeNumber(text);
    if (!whole || *whole < 0 || *whole > 10000) {
        throw RunFailure(Fault::WindowValue)
            .Subject("the Segment Length of " + SegmentCaption(box) +
                     " in the Time Manager Customization dialog")
            .Value(text)
            .Expected("a whole number of characters");
    }
    return static_cast<int>(*whole);
}

// With BrLen "2", DeptLen "3" and both segments on, "12345" gives Branch "12" and Department
// "345". With both off, no length is read, so a bad one cannot stop the run.
void TwoSegmentBreakout(const DeptBreakout& s, std::string_view code, Value& Branch, Value& Department) {
    Branch = Value();
    Department = Value();
    const bool branch = s.BrInc == "T";
    const bool dept = s.DeptInc == "T";
    if (!branch && !dept) return;
    // Read even when only the department is on, because the department starts after the branch's
    // characters either way: BrLen "2" puts its start at 3.
    const int b = SegmentLength(s.BrLen, "BrLen");
    if (branch && b > 0) Branch = Value(Left(code, b));
    if (dept) {
        const int c = SegmentLength(s.DeptLen, "DeptLen");
        if (c > 0) Department = Value(Mid(code, b + 1, c));
    }
}

// Segments lie in the order division, branch, department, team. Lengths 1, 2 and 3 for the first
// three start the branch at 2, the department at 4 and the team at 7. A segment that is switched
// off still takes up its length in the code. Without `withTeam`, Team is left as the caller had
// it.
void FourSegmentBreakout(const DeptBreakout& s, std::string_view code, bool withTeam, Value& Division,
                         Value& Branch, Value& Department, Value& Team) {
    Division = Value();
    Branch = Value();
    if (withTeam) Team = Value();
    const std::string trimmed = Trim(code);
    // A segment's start counts the lengths before it; a length is read only where a segment needs it.
    auto length = [&](const std::string& text, std::string_view box) { return SegmentLength(text, box); };
    if (s.DivInc == "T") Division = Value(Left(code, length(s.DivLen, "DivLen")));
    if (s.BrInc == "T") {
        Branch = Value(Mid(trimmed, length(s.DivLen, "DivLen") + 1, length(s.BrLen, "BrLen")));
    }
    if (withTeam && s.TeamInc == "T") {
        const int start =
            length(s.DivLen, "DivLen") + length(s.BrLen, "BrLen") + length(s.DeptLen, "DeptLen") + 1;
        Team = Value(Mid(trimmed, start, length(s.TeamLen, "TeamLen")));
    }
    if (s.DeptInc == "T") {
        Department = Value(Mid(trimmed, length(s.DivLen, "DivLen") + length(s.BrLen, "BrLen") + 1,
                               length(s.DeptLen, "DeptLen")));
    } else {
        Department = Value();
    }
}

Kv8Settings LoadKv8Settings(RunContext& ctx) {
    Kv8Settings s;
    MainWindow* mw = WindowOf(ctx);
    if (!mw) return s;
    mw->Dialogs().Set_rsK8(ctx.Text("CoNum"));
    RequireSettingsRead(mw->Dialogs().Kv8Unread(ctx.Text("CoNum")), ctx.Text("CoNum"));
    const Form* form = mw->Dialogs().Find("frmKv8");
    if (!form) return s;
    CopyOption(*form, "rdoEmp", s.rdoEmp);
    CopyOption(*form, "rdoPRyes", s.rdoPRyes);
    CopyOption(*form, "rdoDeptYes", s.rdoDeptYes);
    for (size_t k = 0; k < s.lists.size(); ++k) {
        // Controls count from 1 and the array from 0: "List1" fills lists[0].
        const std::string name = "List" + std::to_string(k + 1);
        if (form->Has(name)) s.lists[k] = (*form)[name].listIndex;
    }
    return s;
}

// The window's number wins over the run state's, which serves only runs without a main window.
int GetNumHoursColumns(const RunContext& ctx) {
    if (const MainWindow* mw = WindowOf(ctx)) return mw->NumHoursColumns;
    return ctx.state.NumHoursColumns;
}

// Writes both places, so GetNumHoursColumns gives the new number with or without a main window.
void SetNumHoursColumns(RunContext& ctx, int columns) {
    if (MainWindow* mw = WindowOf(ctx)) mw->NumHoursColumns = columns;
    ctx.state.NumHoursColumns = columns;
}

}  // namespace zentio

#pragma once
// What importers read of the two settings dialogs: the department break-out dialog frmTMdept (segment lengths
// and include flags per company, used by "Kronos/ADP", "Kronos v6 csv", "Aloha v6" and the Time Manager
// family) and the Kronos v8 dialog frmKv8. A reader branch loads the company's row into the dialog once,
// before its first record; the importer then works with a copy of the dialog's controls for the whole run.
//
// Also the main window's NumHoursColumns, which the column layouts ask for or preset and which the window
// keeps in its settings file.
#include <array>
#include <string>
#include <string_view>

#include "conversion/run_context.h"

namespace zentio {

// The segment boxes of frmTMdept as the operator left them (texts exactly as in the boxes).
struct DeptBreakout {
    std::string DivLen = "0", DivInc = "F";
    std::string BrLen = "0", BrInc = "F";
    std::string DeptLen = "0", DeptInc = "F";
    std::string TeamLen = "0", TeamInc = "F";
};

// Set_rsTM for the company in CoNum (the dialog selects or adds the company's row). Where the dialog's
// file was not read to its end at start-up and the company has no row among the lines read, its settings
// may stand on the damaged line or after it: the run stops naming that line (never converts with the
// dialog's defaults in place of the operator's settings without a word). Likewise for the Kronos v8
// settings in LoadKv8Settings.
void SelectTMdeptCompany(RunContext& ctx);
// SelectTMdeptCompany, then the dialog's boxes.
DeptBreakout LoadDeptBreakout(RunContext& ctx);

// A segment length box as a whole number. A box that does not hold a number (the dialog refuses such
// text, but the settings file may still carry one) throws RunFailure naming the box.
int SegmentLength(const std::string& text, std::string_view box);

// The two-segment break-out of "Kronos/ADP" and "Aloha v6": Branch is the first BrLen characters of the code
// when BrInc is "T" and the length above 0; Department the DeptLen characters after the branch length (the
// branch length counts whether or not the branch is sent) when DeptInc is "T" and the length above 0. A
// segment not sent is empty.
void TwoSegmentBreakout(const DeptBreakout& s, std::string_view code, Value& Branch, Value& Department);

// The four-segment break-out ("Kronos v6 csv" without the team segment, the Time Manager family with it):
// Division = the first DivLen characters of the code as it stands; Branch, Department and Team are cut from
// the code without its outer blanks, each after the lengths of the segments before it, sent or not. A
// segment whose flag is not "T" is empty. Team is touched only when `withTeam` is set.
void FourSegmentBreakout(const DeptBreakout& s, std::string_view code, bool withTeam, Value& Division,
                         Value& Branch, Value& Department, Value& Team);

// The choices of frmKv8 for the company: which column holds the employee number, whether the pay rate and
// the department worked are sent, and the selected position of each custom-field list (-1 none;
// 0 Job, 1 Division, 2 Branch).
struct Kv8Settings {
    bool rdoEmp = true;
    bool rdoPRyes = true;
    bool rdoDeptYes = true;
    std::array<int, 6> lists{-1, -1, -1, -1, -1, -1};
};

// Set_rsK8 for the company in CoNum, then the dialog's choices.
Kv8Settings LoadKv8Settings(RunContext& ctx);

// The number of hours or dollars columns of a "Kronos v2c" or "Kronos v8" record: the main window's value
// (kept in its settings file), mirrored in the run state.
int GetNumHoursColumns(const RunContext& ctx);
void SetNumHoursColumns(RunContext& ctx, int columns);

}  // namespace zentio

// Printed payroll reports saved as text, cut at fixed character columns (counted from 1, every cut trimmed):
//  - "Dairy Queen": employee lines with a second line under each, continuation lines with further hours
//    types, page headings of 8 lines, total lines, and an end-of-report line ("***").
//  - "DataTrak": department headings, employee lines with eight value columns, each followed by a name line.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Dairy Queen"

struct DQFields {
    std::string line, second;
};

// The employee line (and the hours of a continuation line): name, number, division, then the hours type,
// hours and rate at the right of the line.
constexpr FixedField kDQName{"name", 1, 30};
constexpr FixedField kDQEmpNo{"employee number", 31, 6};
constexpr FixedField kDQDivision{"division", 62, 18};
constexpr FixedField kDQType{"hours type", 92, 3};
constexpr FixedField kDQHours{"hours", 95, 9};
constexpr FixedField kDQRate{"pay rate", 104, 8};

// E/D letter and earning code of an hours type. Types the report does not define are written with "?" so
// the operator sees them in the import file.
void SetDQCodes(RunContext& ctx, std::string_view type) {
    OutputRec& r = ctx.rec;
    auto set = [&](std::string_view edBox, const std::string& code) {
        r.DorE = Value(ctx.Text(edBox));
        r.Earning_Code = Value(code);
    };
    if (type == "REG")
        set("txtRegDE", ctx.Text("txtReg"));
    else if (type == "OTW")
        set("txtOTDE", ctx.Text("txtOT"));
    else if (type == "OTD")
        set("txtDblDE", "X");
    else if (type == "MSC")
        set("txtTipsDE", "X");
    else if (type == "SAL")
        set("txtSalesDE", "X");
    else {
        r.DorE = Value("E");
        r.Earning_Code = Value("?");
    }
}

// Type, hours and rate of a line (columns 92-94, 95-103, 104-111): a line when the hours, taken as currency,
// are not zero (0.00004 hours are zero). Blank hours are no hours; hours that are not a number stop the run
// at the line.
// A stop names the line, the one last read: the reading passes over headings, so the line the record's read
// began at may lie above it.
void DQHoursLine(RunContext& ctx, std::string_view line) {
    OutputRec& r = ctx.rec;
    OnItsLine(LastLineOf(ctx, 1), [&] {
        const std::string type = TakeTrimmed(line, kDQType);
        r.Hours = Value(TakeTrimmed(line, kDQHours));
        r.PayRate = Value(TakeTrimmed(line, kDQRate));
        if (AmountOf(r.Hours, {"the hours", CharactersFrom(kDQHours.start, kDQHours.width)}).IsZero()) return;
        SetDQCodes(ctx, type);
        WriteOutputRec(ctx);
    });
}

bool IsDQTotalLine(std::string_view line) {
    return line.substr(0, 17) == "            Total";
}

void BranchDairyQueen(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);

    DQFields& f = st.Fields<DQFields>();
    // Only the end-of-report line ends the reading: a report cut off before it may be missing pages.
    auto next = [&](std::string& into) { ReadLineBefore(ctx, 1, into, {"end-of-report line (\"***\")"}); };
    ReadThenImport(
        ctx, 1,
        [&] {
            for (;;) {
                next(f.line);
                if (f.line.empty() || IsDQTotalLine(f.line)) continue;
                if (Trim(Left(f.line, 8)) == "DQ GRILL") {
                    // The heading and the 7 lines under it are dropped; the 8th line is data.
                    for (int i = 0; i < 8; ++i) next(f.line);
                    return ReadResult::Record;
                }
                if (Trim(Left(f.line, 3)) == "***") return ReadResult::EndOfData;  // the rest is not read
                return ReadResult::Record;
            }
        },
        [&] {
            std::string_view current = f.line;
            if (!Trim(Left(f.line, 30)).empty()) {
                r.Employee_Name = Value(TakeTrimmed(f.line, kDQName));
                r.Employee_no = Value(TakeTrimmed(f.line, kDQEmpNo));
                r.Division = Value(TakeTrimmed(f.line, kDQDivision));
                // The employee's second line (social security number; further hours as on a continuation
                // line) is read in any case and its hours written as a continuation line's, also when the
                // employee line has no hours of its own: the line has been read, and its hours are the
                // employee's.
                DQHoursLine(ctx, f.line);
                next(f.second);
                current = f.second;
            }
            if (current.size() > 46) DQHoursLine(ctx, current);
        });
}

// ---------------------------------------------------------------------------------------------------------
// "DataTrak"

struct DataTrakFields {
    std::string line, name;
};

// The employee line: the number, then one value column per category row, each named by its row; the name
// is on the line after it. A "DEPT" line names the department of the employees below it.
constexpr FixedField kDataTrakEmpNo{"employee number", 1, 9};
constexpr std::array<FixedField, 8> kDataTrakColumns = {{
    {"Reg", 29, 10},
    {"OT", 39, 10},
    {"Dbl", 49, 10},
    {"Tips", 59, 10},
    {"Sales", 69, 10},
    {"Hol", 79, 10},
    {"Misc", 89, 10},
    {"Disb", 99, 10},
}};
constexpr FixedField kDataTrakName{"name", 1, 20};
constexpr FixedField kDeptCaption{"DEPT caption", 40, 4};
constexpr FixedField kDept{"department", 46, 4};

// An employee line, as the report's lines are told apart: at least 5 characters, not a "DEPT" line, and a
// digit first.
bool IsDataTrakEmployeeLine(std::string_view line) {
    return line.size() >= 5 && Take(line, kDeptCaption) != "DEPT" && line[0] >= '0' && line[0] <= '9';
}

// The line after an employee line is its name line whatever it begins with ("2ND SHIFT LEAD KIM", "3M
// TEMPS, JOHN"): only a line that is an employee line by all it holds stands in its place, the next
// employee's number in columns 1-9 and a number in a value column, which no name line holds there (a name
// in columns 1-20, a job after it; the report's dollars line under an employee begins with the name). A
// number in columns 1-9 holding a control character stops the run naming the line (keys.h).
bool EmployeeLineInNamePlace(std::string_view line) {
    if (!IsDataTrakEmployeeLine(line) || !NumericKey(TakeTrimmed(line, kDataTrakEmpNo))) return false;
    for (const FixedField& column : kDataTrakColumns)
        if (const std::string value = TakeTrimmed(line, column); !value.empty() && IsNumeric(value))
            return true;
    return false;
}

void DataTrak(RunContext& ctx, const std::string& line, bool lastUnended, std::string& name) {
    OutputRec& r = ctx.rec;
    // Only the end of the data cuts a line short: a last employee line without its line end always reaches
    // the end of its first value column and never ends inside a value column after its number has begun
    // (later columns may be left off as blanks). In the middle of the report a short line's columns are
    // blank.
    if (lastUnended) {
        const FixedField& first = kDataTrakColumns.front();
        RequireReaches(ctx, 1, line, {"the first value column", first.start, first.width});
        for (const FixedField& column : kDataTrakColumns)
            RequireNumbersFinished(ctx, 1, line, {{"a value column", column.start, column.width}});
    }
    std::array<std::string, kDataTrakColumns.size()> values;
    for (size_t i = 0; i < values.size(); ++i) values[i] = TakeTrimmed(line, kDataTrakColumns[i]);
    ResetRecord(ctx, Keep::Department);  // from the report's last "DEPT" line
    r.Employee_no = Value(TakeTrimmed(line, kDataTrakEmpNo));
    // The name line; at the end of the report the name stays empty and the values are still written.
    if (ReadLine(ctx, 1, name) == ReadResult::EndOfData) name.clear();
    // The next employee's line where the name line belongs: taken for a name, its values would be lost.
    if (EmployeeLineInNamePlace(name))
        throw RunFailure(Fault::UnexpectedLine)
            .Subject("the employee line of " + TakeTrimmed(name, kDataTrakEmpNo))
            .Expected("the name line of employee " + TextOf(r.Employee_no))
            .OnLine(LastLineOf(ctx, 1));
    r.Employee_Name = Value(TakeTrimmed(name, kDataTrakName));
    // A value the import line refuses is named by its column's characters.
    static const std::vector<ValueName> kHours = [] {
        std::vector<ValueName> names;
        for (const FixedField& column : kDataTrakColumns) names.push_back(NameOf(column, "the hours"));
        return names;
    }();
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string_view row = kDataTrakColumns[i].name;
        if (values[i] == "0.00" || UCase(Trim(ctx.Text(CodeBox(row)))) == "X") continue;
        r.Hours = Value(values[i]);
        const NamedValues named(ctx, &kHours[i]);
        CategoryLine(ctx, row);
    }
}

void BranchDataTrak(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    DataTrakFields& f = st.Fields<DataTrakFields>();
    // Every line is examined, the last one included.
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, f.line); },
        [&] {
            const std::string& line = f.line;
            const bool unended = LastLineUnended(ctx, 1);
            if (line.size() < 5) {
                // A line shorter than 5 characters carries nothing; at the very end of the data, without its
                // line end, it is a fragment of a line that the end of the data cut.
                if (unended && !Trim(line).empty()) throw RunFailure(Fault::CutShort).Value(line);
                return;
            }
            if (Take(line, kDeptCaption) == "DEPT") {
                ctx.rec.Department = Value(TakeTrimmed(line, kDept));
                return;
            }
            if (!IsDataTrakEmployeeLine(line)) return;
            ++st.TCcount;
            DataTrak(ctx, line, unended, f.name);
        },
        CountAt::Never);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable CdReportsBranches() {
    static const BranchEntry kBranches[] = {
        {"Dairy Queen", BranchDairyQueen},
        {"DataTrak", BranchDataTrak},
    };
    return kBranches;
}

}  // namespace zentio

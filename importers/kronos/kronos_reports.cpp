// Printed Kronos hours reports saved as text: "Kronos TimeKeeper 3", "Kronos TimeKeeper 3a",
// "Kronos Hours Summary" and "Kronos Summary". For the first three the branch reads the report line by line
// and recognises the employee lines; the importer then reads that employee's category lines itself, and the
// branch goes on after the line it stopped on. An Hours Summary block whose line after the employee line (and
// any page headings) is not its "Days worked" line puts that line back for the branch to read as its next
// line: it may be the next employee's line. A TimeKeeper employee line is one by the report's own test (a
// number in positions 34-39, the first five positions not all blank); one whose text runs on between its name
// and its number begins a block that proves a heading when the next employee line comes before any category
// line. "Kronos Summary" hands every line to its importer. Reading stops after a line that begins "Summary"
// or at the end of the file. The category lines of a block are written as they are read, so a report whose
// last block has no closing "-----" or blank line, or that has no "Summary" line, ends quietly at the end of
// the file with every value read written. Only the report's last line, when it has no line end, may have been
// cut: one that holds a category's name and ends before that category's hours stops the run naming the line;
// one that ends inside or after hours reads what it holds, as a shorter value would be read.
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"

namespace zentio {

namespace {

struct Category {
    std::string_view text;
    std::string_view row;  // empty: not exported
};

constexpr Category kTk3Categories[] = {{"REGULAR:", "Reg"}, {"OVERTIME", "OT"}};

constexpr CategoryColumn kTk3Columns[] = {
    {{"pay category", 20, 8}, {"the hours", 30, 9}},
    {{"pay category", 40, 8}, {"the hours", 50, 9}},
};
constexpr CategoryColumn kTk3aColumns[] = {
    {{"pay category", 15, 8}, {"the hours", 25, 10}},
    {{"pay category", 36, 8}, {"the hours", 46, 10}},
    {{"pay category", 57, 8}, {"the hours", 67, 10}},
    {{"pay category", 78, 8}, {"the hours", 88, 10}},
};
constexpr CategoryColumn kHoursSummaryColumns[] = {
    {{"type of hours", 19, 8}, {"the hours", 30, 8}},
    {{"type of hours", 39, 8}, {"the hours", 50, 8}},
    {{"type of hours", 59, 9}, {"the hours", 70, 9}},
};
constexpr CategoryColumn kSummaryColumns[] = {
    {{"category", 24, 8}, {"the hours", 32, 6}},
    {{"category", 40, 12}, {"the hours", 53, 6}},
    {{"category", 61, 12}, {"the hours", 74, 6}},
};

constexpr Category kTk3aCategories[] = {
    {"REG", "Reg"},        {"OT", "OT"},      {"DOUBLE", "Dbl"},   {"VACATION", "Tips"},  {"HOLIDAY", "Hol"},
    {"PERS HOL", "Sales"}, {"JURY", "Misc"},  {"BEREAVE", "Disb"}, {"LEADCUT", "WaitOT"}, {"OPR A 1", "15"},
    {"OPR A 2", "16"},     {"OPR A 3", "17"}, {"TRAINER", "39"},   {"M OPR 1", "18"},     {"M OPR 2", "19"},
    {"M OPR 3", "20"},     {"MH1", "21"},     {"MH2", "22"},       {"MH3", "23"},         {"SHIP 1", "24"},
    {"SHIP 2", "25"},      {"SHIP 3", "26"},  {"OT OPRA1", "29"},  {"OT OPRA2", "30"},    {"OT OPRA3", "31"},
    {"OT MH 1", "35"},     {"OT MH 2", "36"}, {"OT MH 3", "37"},   {"SICK UNP", ""},      {"OTHER", ""},
    {"FMLA", ""},          {"WORK COM", ""},
};

constexpr Category kHoursSummaryCategories[] = {
    {"REGULAR", "Reg"},   {"OVERTIME", "OT"},   {"VACATION", "Dbl"},     {"HOLIDAY", "Hol"},
    {"HOL PREM", "Misc"}, {"FLOATING", "Tips"}, {"JURYDUTY", "Abs"},     {"FUNERAL", "Disb"},
    {"CALL-IN", "AdjH"},  {"CALLINOT", "AdjD"}, {"CALLINNO", "WaitReg"}, {"NP-EX", "29"},
    {"SHIFTREG", "15"},   {"SHIFTOT", "16"},    {"SHIFTVAC", "17"},      {"SHFLOAT", "18"},
    {"SHIFTHOL", "20"},   {"SHHOLPRE", "21"},   {"SHFUNER", "22"},       {"SHJURY", "23"},
    {"SHCALLIN", "24"},   {"SHCALLOT", "25"},   {"SHCALLNO", "26"},      {"NP-UNEX", "30"},
};

template <size_t N>
const Category* Find(const Category (&table)[N], std::string_view text) {
    for (const Category& c : table)
        if (c.text == text) return &c;
    return nullptr;
}

// Whether a trimmed text at a category's positions is a category of the table or the start of one (a name
// the end of the data cut), compared as the table compares (`upper`: upper-cased).
template <size_t N>
bool BeginsCategory(const Category (&table)[N], std::string_view text, bool upper) {
    const std::string key = upper ? UCase(text) : std::string(text);
    for (const Category& c : table)
        if (c.text.starts_with(key)) return true;
    return false;
}

// The reset every employee block starts with: the number, name and department just taken from the employee
// line stay.
void ResetBlock(RunContext& ctx) {
    ResetRecord(ctx, Keep::EmployeeNo | Keep::Name | Keep::Department);
}

// The hours of `category` standing at `hours` of the line last read, as the messages name them.
ValueName HoursOf(std::string_view category, const FixedField& hours) {
    return {"the " + std::string(category) + " hours", CharactersFrom(hours.start, hours.width)};
}

// The report's last line, read without its line end, that holds a category's name and ends before that
// category's hours was cut between the two: the run stops naming the line. A line the rules already take as a
// category line (`categoryLine`) holds a category wherever a text stands at a category's positions: an
// unknown one is told, and its hours are reported or written. In a line whose kind the cut may have hidden,
// only a category of `table` (`upper`: compared upper-cased) or the start of one is a category; other text (a
// "Days worked" or account line) is left to the rules.
template <size_t N>
void RequireHoursAfterCategories(RunContext& ctx, std::string_view line,
                                 std::span<const CategoryColumn> columns, const Category (&table)[N],
                                 bool upper, bool categoryLine) {
    if (!LastLineUnended(ctx, 1)) return;
    RequireHoursAfterCategories(ctx, 1, line, columns, [&](std::string_view t) {
        return categoryLine || BeginsCategory(table, t, upper);
    });
}

// Reads the next line of the report into inRec; false at the end of the file (the block then ends quietly:
// every line of it has been converted, its closing line is not needed).
bool NextLine(RunContext& ctx) {
    return ReadLine(ctx, 1, ctx.state.inRec) == ReadResult::Record;
}

// The employee line: the Hours Summary's, and the TimeKeeper reports'.
constexpr FixedField kEmployeeName{"name", 1, 30};
constexpr FixedField kSummaryLineEmpNo{"employee number", 31, 10};
constexpr FixedField kSummaryLineAccount{"home account", 45, 5};
constexpr FixedField kTkEmpNo{"employee number", 34, 6};
constexpr FixedField kTkAccount{"account", 45, 10};

constexpr FixedField kTkBetweenNameAndNumber{"positions between the name and the number", 31, 3};

// The report's own test of an employee line: a number in positions 34-39 (blanks around it allowed) and its
// first five positions not all blank. Between blocks it decides alone: no line it takes is passed over.
bool TakenForTkEmployeeLine(std::string_view line) {
    // Category lines leave their first five positions blank: their hours may stand in 34-39.
    return !Trim(Left(line, 5)).empty() && NumericKey(TakeTrimmed(line, kTkEmpNo));
}

// A TimeKeeper report's employee line by all its layout holds: besides the report's own test, nothing between
// the name (positions 1-30) and the number (34-39). Lines the report's test takes may continue a text there:
// an account heading "For acct            001 : 226 12345678", a subtotal line "Subtotals for Department  022
// : 12345" (a department named by a number, from position 33), or the line of an employee whose name runs
// to position 31-33.
bool IsTkEmployeeLine(std::string_view line) {
    return TakenForTkEmployeeLine(line) && TakeTrimmed(line, kTkBetweenNameAndNumber).empty();
}

// Where a block meets a line that its layout shows to be an employee's, before its closing "-----" line.
// Inside a block every other line (page headings, subtotal lines, blank lines) is passed over.
//  - A block begun by a line whose layout is not all an employee line's, that holds no category line yet:
//    that line was a heading, not an employee's (the account heading before an employee's line); it holds no
//    hours. Returns true: the block ends, and the employee line is put back for the reader.
//  - Otherwise passed over as a line without categories, the employee line would give that employee's hours
//    to the block's: the run stops naming both.
bool HandBackOrStop(RunContext& ctx, const std::string& line, bool heading) {
    if (!IsTkEmployeeLine(line)) return false;
    if (heading) {
        UnreadLine(ctx, 1);
        return true;
    }
    throw RunFailure(Fault::UnexpectedLine)
        .Subject("the line of employee " + TakeTrimmed(line, kTkEmpNo))
        .Expected("the closing \"-----\" line of employee " + TextOf(ctx.rec.Employee_no))
        .OnLine(ctx.files.LastReadLine(1));
}

// ---- Kronos TimeKeeper 3: two columns of decimal hours ----
// Returns false where the line that began the block proved a heading (HandBackOrStop).
bool KronosTimeKeeper3(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    ResetBlock(ctx);
    bool heading = !IsTkEmployeeLine(st.inRec);
    for (bool first = true;; first = false) {
        const std::string& line = st.inRec;
        if (line.starts_with("-----")) return true;
        // A fault of the block is named on the line that holds it.
        bool handedBack = false;
        OnItsLine(LastLineOf(ctx, 1), [&] {
            if (!first && HandBackOrStop(ctx, line, heading)) {
                handedBack = true;
                return;
            }
            // A category line holds a decimal point. A last line cut between a category and its hours may
            // have lost it: it is tested before the line's kind.
            const bool categoryLine = line.find('.') != std::string::npos;
            if (categoryLine) heading = false;
            RequireHoursAfterCategories(ctx, line, kTk3Columns, kTk3Categories, false, categoryLine);
            // Hours under a category that no line can carry (a control character; a comma, as in "7,5",
            // which is no number) stop the record before the test for a decimal point, which would pass the
            // line over and lose them.
            for (const CategoryColumn& col : kTk3Columns) {
                const std::string category = TakeTrimmed(line, col.category);
                if (!Find(kTk3Categories, category)) continue;
                try {
                    RequireCarriable(Value(TakeTrimmed(line, col.hours)), NumberField::Hours);
                } catch (RunFailure& failure) {
                    // Named by the hours column, as the report's other stops name it.
                    NameRefused(failure, "the hours", NameOf(col.hours));
                    throw;
                }
            }
            if (categoryLine) {
                for (const CategoryColumn& col : kTk3Columns) {
                    const std::string category = TakeTrimmed(line, col.category);
                    const std::string hours = TakeTrimmed(line, col.hours);
                    r.Hours = Value(hours);
                    const Category* c = category.empty() ? nullptr : Find(kTk3Categories, category);
                    if (c) {
                        const RowBoxes row = Row(ctx, c->row);
                        r.DorE = Value(row.ed->text);
                        r.Earning_Code = Value(row.code->text);
                    }
                    if (hours.empty()) {
                        if (!category.empty() && !c)
                            ctx.prompts.MsgBox(
                                "Unexpected Pay Category: " + category + "\r\r" + TextOf(r.Employee_Name),
                                Buttons::Ok, "Zentio - Kronos TimeKeeper 3");
                        continue;
                    }
                    // The hours are written as the report prints them, a text such as "n.a." included.
                    if (c) {
                        WriteOutputRec(ctx);
                    } else {
                        // Hours under a category this program cannot place go out with "?", never with the
                        // codes of the category before.
                        r.DorE = Value("E");
                        UnknownCodeLine(
                            ctx, UnknownCode::MessageThenQuestion, category,
                            "Unexpected Pay Category: " + category + "\r\r" + TextOf(r.Employee_Name),
                            "Zentio - Kronos TimeKeeper 3");
                    }
                }
            }
        });
        if (handedBack) return false;
        if (!NextLine(ctx)) return true;
    }
}

// "8:30" -> "8.50", "32:00" -> "32.00", "8:" -> "8.00". A text without a colon, or hours or minutes that
// are not numbers, stop the run naming the line.
std::string HoursFromClock(RunContext& ctx, const std::string& text, std::string_view category,
                           const FixedField& column) {
    const size_t colon = text.find(':');
    const std::string whole = colon == std::string::npos ? std::string() : Trim(text.substr(0, colon));
    const std::string minutes = colon == std::string::npos ? std::string() : Trim(text.substr(colon + 1, 2));
    std::string fraction = ".00";
    bool ok =
        colon != std::string::npos && IsNumeric(whole) && whole.find_first_of(".-+") == std::string::npos;
    if (ok && !minutes.empty() && minutes != "00") {
        ok = IsNumeric(minutes) && minutes.find_first_not_of("0123456789") == std::string::npos &&
             std::stoi(minutes) < 60;
        if (ok) fraction = Format(std::stoi(minutes) / 60.0, ".#0");
    }
    // The report's last line, its data ending before the hours' last position ("32" of "32:00"): cut short
    // inside the hours, not hours of another form.
    const std::string& line = ctx.state.inRec;
    if (!ok && LastLineUnended(ctx, 1) && line.size() < static_cast<size_t>(column.Reached()))
        throw RunFailure(Fault::CutShort)
            .Named(HoursOf(category, column))
            .Holds(static_cast<int64_t>(line.size()), column.Reached(), Unit::Characters)
            .OnLine(ctx.files.LastReadLine(1));
    if (!ok)
        throw RunFailure(Fault::NotOfItsKind)
            .Named(HoursOf(category, column))
            .Value(text)
            .Expected("hours and minutes (8:30 for eight and a half hours)")
            .OnLine(ctx.files.LastReadLine(1));
    return whole + fraction;
}

// ---- Kronos TimeKeeper 3a: four columns of hours and minutes ----
// Returns false where the line that began the block proved a heading (HandBackOrStop).
bool KronosTimeKeeper3a(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    ResetBlock(ctx);
    bool heading = !IsTkEmployeeLine(st.inRec);
    for (bool first = true;; first = false) {
        const std::string& line = st.inRec;
        if (line.starts_with("-----")) return true;
        // A fault of the block is named on the line that holds it.
        bool handedBack = false;
        OnItsLine(LastLineOf(ctx, 1), [&] {
            if (!first && HandBackOrStop(ctx, line, heading)) {
                handedBack = true;
                return;
            }
            // A category line holds a colon at position 23. A last line cut between a category and its hours
            // may end before it: it is tested before the line's kind.
            const bool categoryLine = line.size() >= 23 && line[22] == ':';
            if (categoryLine) heading = false;
            RequireHoursAfterCategories(ctx, line, kTk3aColumns, kTk3aCategories, true, categoryLine);
            if (categoryLine) {
                for (const CategoryColumn& col : kTk3aColumns) {
                    const std::string hoursText = TakeTrimmed(line, col.hours);
                    if (hoursText.empty()) continue;
                    const std::string category = TakeTrimmed(line, col.category);
                    r.Hours = Value(HoursFromClock(ctx, hoursText, category, col.hours));
                    const Category* c = Find(kTk3aCategories, UCase(category));
                    if (!c) {
                        r.DorE = Value("E");
                        UnknownCodeLine(
                            ctx, UnknownCode::MessageThenQuestion, category,
                            "Unexpected Pay Category: " + category + "\r\r" + TextOf(r.Employee_Name),
                            "Zentio - Kronos TimeKeeper 3a");
                        continue;
                    }
                    if (c->row.empty()) continue;  // not exported
                    CategoryLine(ctx, c->row);
                }
            }
        });
        if (handedBack) return false;
        if (!NextLine(ctx)) return true;
    }
}

// ---- Kronos Hours Summary: up to three categories a line ----
// A block whose line after the employee line (and any page headings) is not its "Days worked" line ends
// there: that line was read for the block and not looked at, so it is put back for the reader to read as its
// next line (it may be the next employee's line).
void KronosHoursSummary(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    ResetBlock(ctx);
    // Page-heading lines between the employee line and its "Days worked" line are passed over. The block
    // closes with a blank line; the end of the file ends it as well.
    do {
        if (!NextLine(ctx)) return;
    } while (st.inRec.find("Hours Summary") != std::string::npos ||
             st.inRec.find("Previous") != std::string::npos ||
             st.inRec.find("Selected") != std::string::npos);
    if (st.inRec.find("Days worked") == std::string::npos) {
        UnreadLine(ctx, 1);
        return;
    }
    if (!NextLine(ctx)) return;  // the account line
    if (!NextLine(ctx)) return;
    for (;;) {
        // The blank line that closes the block (blanks that end the data without a line end, the start of a
        // category line cut off, are refused by the read).
        if (Trim(st.inRec).empty()) break;
        // Every line up to the closing blank line is a category line.
        RequireHoursAfterCategories(ctx, st.inRec, kHoursSummaryColumns, kHoursSummaryCategories, true, true);
        for (const CategoryColumn& col : kHoursSummaryColumns) {
            const std::string hours = TakeTrimmed(st.inRec, col.hours);
            if (hours.find('.') == std::string::npos) {
                // A column without a decimal point holds no hours (empty, or a whole number); a text that is
                // no number is not dropped without a word.
                if (!hours.empty() && !IsNumeric(hours))
                    throw NotANumber(HoursOf(TakeTrimmed(st.inRec, col.category), col.hours), hours)
                        .OnLine(ctx.files.LastReadLine(1));
                continue;
            }
            const std::string category = TakeTrimmed(st.inRec, col.category);
            const Category* c = Find(kHoursSummaryCategories, UCase(category));
            if (!c) {
                // Documented answer to an unknown category: the operator is told, the column gives no line.
                ctx.prompts.MsgBox("Unexpected Type of Hours: " + category, Buttons::Ok,
                                   "Zentio - Kronos Hours Summary");
                continue;
            }
            // The hours are written as the report prints them, a text such as "n.a." included.
            r.Hours = Value(hours);
            try {
                CategoryLine(ctx, c->row);
            } catch (RunFailure& failure) {
                // Named by the category and the hours column, as the report's other stops name them.
                NameRefused(failure, "the hours", HoursOf(category, col.hours));
                throw;
            }
        }
        if (!NextLine(ctx)) return;
    }
}

// ---- Kronos Summary: every line of the report is passed on ----
constexpr Category kSummaryCategories[] = {
    {"REG:", "Reg"}, {"OT:", "OT"}, {"VAC:", "Tips"}, {"SICK PAY:", "Sales"}};
constexpr FixedField kSummaryName{"name", 1, 30};
constexpr FixedField kSummaryTotals{"totals caption", 3, 7};
constexpr FixedField kSummaryShift{"shift", 28, 1};
constexpr FixedField kSummaryEmpNo{"employee number", 31, 9};
// The report's closing line begins with this caption; the reading ends after it.
constexpr std::string_view kSummaryCaption = "Summary";

void KronosSummary(RunContext& ctx) {
    // A copy: writing a line puts the audit text in Build_String.
    const std::string line = ctx.state.Build_String;
    OutputRec& r = ctx.rec;
    // The employee and the shift stay from the lines that named them.
    ResetRecord(ctx, Keep::EmployeeNo | Keep::Name | Keep::Shift);
    if (Take(line, kSummaryTotals) == "Totals:" || line.find("---------") != std::string::npos ||
        Trim(line).empty() || line.find("Hours Summary") != std::string::npos ||
        line.find("Current pay") != std::string::npos || line.find("All accounts,") != std::string::npos)
        return;
    const std::string empNo = TakeTrimmed(line, kSummaryEmpNo);
    if (line.find(':') == std::string::npos && NumericKey(empNo)) {
        r.Employee_Name = Value(TakeTrimmed(line, kSummaryName));
        r.Employee_no = Value(empNo);
        return;
    }
    const std::string shift = Take(line, kSummaryShift);
    if (shift.size() == 1 && shift[0] >= '0' && shift[0] <= '9') {
        r.Shift = Value(shift);
        return;
    }
    // The report's closing "Summary" line is handed over as every line is: one that holds only its caption
    // (or "Totals:") holds no category and is never taken as cut.
    RequireHoursAfterCategories(ctx, line, kSummaryColumns, kSummaryCategories, false, false);
    for (const CategoryColumn& col : kSummaryColumns) {
        const std::string hours = TakeTrimmed(line, col.hours);
        if (hours.empty()) continue;
        const std::string category = TakeTrimmed(line, col.category);
        const Category* c = Find(kSummaryCategories, category);
        if (!c) continue;
        // Hours of a known category that are no number are not dropped without a word.
        if (!IsNumeric(hours))
            RequireNumberOrBlank(Value(hours), HoursOf(category.substr(0, category.size() - 1), col.hours));
        // Hours that come before any employee line belong to nobody: the operator is told where.
        if (TextOf(r.Employee_no).empty())
            throw RunFailure(Fault::UnexpectedLine)
                .Subject("the line of " + category.substr(0, category.size() - 1) + " hours")
                .Detail("comes before any employee line: the hours belong to no employee");
        r.Hours = Value(hours);
        CategoryLine(ctx, c->row);
    }
}

void BranchKronosSummary(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    st.Build_String.clear();
    // The line as read is kept apart: writing a line leaves the audit text in Build_String, and the test for
    // the closing "Summary" line must see the report's line. The report ends at that line or at the end of
    // the file, whichever comes first.
    std::string line;
    ReadThenImport(
        ctx, 1,
        [&] {
            if (line.starts_with(kSummaryCaption)) return ReadResult::EndOfData;
            return ReadLine(ctx, 1, line);
        },
        [&] {
            // A last line without its line end shorter than the closing line's caption ("Summary", the
            // shortest text that tells a line's kind) may be the start of any line, the closing one with its
            // figures included: it is never passed over as noise.
            RejectEndFragment(ctx, 1, line, kSummaryCaption.size());
            st.Build_String = line;
            KronosSummary(ctx);
        },
        CountAt::BeforeImport);
}

// ---- the shared reader branch ----
enum class Report { TimeKeeper3, TimeKeeper3a, HoursSummary };

void BranchReport(RunContext& ctx, Report report) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    st.inRec.clear();
    const bool takeDept = report != Report::TimeKeeper3a || ctx.Checked("chkDept");
    ReadThenImport(
        ctx, 1,
        [&] {
            if (st.inRec.starts_with("Summary")) return ReadResult::EndOfData;
            return ReadLine(ctx, 1, st.inRec);
        },
        [&] {
            const std::string& line = st.inRec;
            OutputRec& r = ctx.rec;
            if (report == Report::HoursSummary) {
                if (!IsNumeric(Take(line, kSummaryLineAccount))) return;
                r.Department = Value("");
                r.Employee_Name = Value(TakeTrimmed(line, kEmployeeName));
                r.Employee_no = Value(TakeTrimmed(line, kSummaryLineEmpNo));
                st.TCcount += 1;
                KronosHoursSummary(ctx);
                return;
            }
            r.Employee_no = Value(TakeTrimmed(line, kTkEmpNo));
            if (!TakenForTkEmployeeLine(line)) return;
            r.Employee_Name = Value(TakeTrimmed(line, kEmployeeName));
            std::string dept;
            if (takeDept) {
                const std::string account = TakeTrimmed(line, kTkAccount);
                const size_t blank = account.find(' ');
                if (blank != std::string::npos) dept = Trim(account.substr(0, blank));
            }
            r.Department = Value(dept);
            st.TCcount += 1;
            const bool employee =
                report == Report::TimeKeeper3 ? KronosTimeKeeper3(ctx) : KronosTimeKeeper3a(ctx);
            // A heading taken for an employee line holds no employee: it is not counted.
            if (!employee) st.TCcount -= 1;
        },
        CountAt::Never);
}

void BranchTimeKeeper3(RunContext& ctx) {
    BranchReport(ctx, Report::TimeKeeper3);
}
void BranchTimeKeeper3a(RunContext& ctx) {
    BranchReport(ctx, Report::TimeKeeper3a);
}
void BranchHoursSummary(RunContext& ctx) {
    BranchReport(ctx, Report::HoursSummary);
}

}  // namespace

}  // namespace zentio

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable KronosReportsBranches() {
    static const BranchEntry kBranches[] = {
        {"Kronos TimeKeeper 3", BranchTimeKeeper3},
        {"Kronos TimeKeeper 3a", BranchTimeKeeper3a},
        {"Kronos Hours Summary", BranchHoursSummary},
        {"Kronos Summary", BranchKronosSummary},
    };
    return kBranches;
}

}  // namespace zentio

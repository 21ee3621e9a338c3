// Three exports read line by line and cut at a separator character.
//
// "TruTime": a time-clock export cut at "|". The first line is a heading; the employee lines start with "0",
// one per employee and pay rate; the first line that starts with any other character (the totals line)
// ends the data, and a file that ends without it stops the run. Of each employee line the first six fields
// are used, each closed by a "|":
//   1 five characters of record type and tag, then the employee number (padded with blanks)
//   2-4 not used
//   5 the rate field, whose last character is the rate number: 1 regular (row Reg), 2 overtime (row OT),
//     any other an earning with code "?"
//   6 three characters of tag, then the hours
// Hours of exactly 0, and blank hours, write nothing; any other hours (0.50 included) are written as read;
// hours that are neither blank nor a number stop the run naming the line. The count takes every line read,
// heading and totals line included.
//
// "VFN": a printed table report framed by "|", one line per employee whose number ends in character 20;
// other lines (the first line, headings, rules, short lines) are passed over; a last line without its line
// end that ends inside the employee number was cut short. Cells: employee number, name, CTO hours (row
// Tips), holiday hours (row Hol), other hours (row Sales), total of grant hours (row Reg); written in the
// order Reg, Tips, Hol, Sales. The cells are compared as text and written as they stand: the total is passed
// over when it reads "0.00", the other cells when they read "0"; every other cell goes to the writer, whose
// rule on zero values decides (an empty cell carries nothing, a CTO cell of 0.00 is written, a cell of "n/a"
// is written as it stands).
//
// "Yellow Dog": tab-separated lines of name, regular (Reg), overtime (OT), double-time (Dbl) and PTO (row
// Tips) hours, the PTO column being the rest of the line (without the tab the export writes after it; a
// further tab there begins values after the line's last column and stops the run); hours
// that are a number above 0 are written, hours that are neither blank nor a number stop the run naming the
// line. There is no employee number:
// lines carry the name only. A heading (the first line that is not blank, none of whose hours columns is
// a number) writes nothing; lines that are empty after trimming are counted and passed over.
//
// All three write hours only. A line that cannot be cut into the cells it needs stops the run naming the
// line; no import file is kept then.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/comma_cut.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

constexpr int kUsedFields = 6;

void TruTime(RunContext& ctx, std::string_view line, const RowBoxes& reg, const RowBoxes& ot) {
    OutputRec& r = ctx.rec;
    // Each used field must be closed by its "|"; a shorter line cannot be cut and stops the run.
    std::string_view fields[kUsedFields];
    std::size_t start = 0;
    for (int k = 0; k < kUsedFields; ++k) {
        const std::size_t bar = line.find('|', start);
        if (bar == std::string_view::npos)
            throw ShortRecord(ctx, 1, k, kUsedFields, Unit::Fields, "an employee line");
        fields[k] = line.substr(start, bar - start);
        start = bar + 1;
    }
    const std::string_view TTempno = fields[0], TTrate = fields[4], TTamt = fields[5];

    // Blank hours are no value (they write nothing); hours that are neither blank nor a number stop the
    // record, naming them.
    const std::string hours = Mid(TTamt, 4);
    RequireNumberOrBlank(Value(hours), {"the hours", FieldNo(6)});

    r.Employee_no = Value(Trim(Mid(TTempno, 6)));
    const char rate = TTrate.empty() ? '\0' : TTrate.back();
    if (rate == '1' || rate == '2') {
        const RowBoxes& row = rate == '1' ? reg : ot;
        r.DorE = Value(row.ed->text);
        r.Earning_Code = Value(row.code->text);
    } else {
        r.DorE = Value("E");
        r.Earning_Code = Value("?");
    }
    r.Hours = Value(hours);
    // The hours by their exact value decide whether the line is written: half an hour is written too.
    if (IsNumeric(hours) && CDbl(hours) != 0) WriteOutputRec(ctx);
}

// The lines are read until the totals line, and only that line ends them: a file that ends before it (cut at
// a line end, which looks exactly like a whole file, or empty) may have lost employees, so the run stops
// there naming the file, with the lines before it converted but no import file kept.
constexpr ClosingLine kTruTimeTotals{"totals line, which follows the employee lines"};

void BranchTruTime(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    ctx.rec.Amount = Value("");
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    std::string& TTrec = st.inRec;

    st.TCcount = 0;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        ReadLineBefore(ctx, 1, TTrec, kTruTimeTotals);
        st.TCcount = 1;
    });
    ReadThenImport(
        ctx, 1,
        [&] {
            ReadLineBefore(ctx, 1, TTrec, kTruTimeTotals);
            if (TTrec.empty() || TTrec.front() != '0') {
                st.TCcount += 1;  // the totals line is counted, then ends the data
                return ReadResult::EndOfData;
            }
            return ReadResult::Record;
        },
        [&] { TruTime(ctx, TTrec, reg, ot); });
}

void HoursLine(RunContext& ctx, const RowBoxes& row, const std::string& hours) {
    ctx.rec.Hours = Value(hours);
    CategoryLine(ctx, row);
}

// An employee line: six cells, each closed by "|", the employee number ending in character 20.
constexpr int64_t kVfnCells = 6;
constexpr int64_t kVfnNumberEnd = 20;

void BranchVfn(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    r.Amount = Value("");
    st.TCcount = 0;
    const RowBoxes reg = Row(ctx, "Reg"), tips = Row(ctx, "Tips"), hol = Row(ctx, "Hol"),
                   sales = Row(ctx, "Sales");
    std::string& line = st.inRec;

    bool any = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { any = ReadLine(ctx, 1, line) == ReadResult::Record; });
    if (!any) return;
    ReadThenImport(
        ctx, 1,
        [&] {
            for (;;) {
                if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return ReadResult::EndOfData;
                // Only lines with a digit in character 20 (the last digit of the employee number) hold data.
                if (line.size() >= 20 && line[19] >= '0' && line[19] <= '9') return ReadResult::Record;
                // Other lines are passed over. Only the end of the data can cut a line short: a last line
                // without its line end that ends inside the right-aligned employee number (a "|", then
                // blanks and digits only, before character 20) may be an employee line cut there.
                if (line.size() < 20 && !line.empty() && line[0] == '|' &&
                    line.find_first_not_of(" 0123456789", 1) == std::string::npos && LastLineUnended(ctx, 1))
                    throw EndsEarly(ctx, 1)
                        .Holds(static_cast<int64_t>(line.size()), kVfnNumberEnd, Unit::Characters)
                        .Named({"the employee number", Characters(2, kVfnNumberEnd)});
            }
        },
        [&] {
            const std::size_t p = line.find('|', 1);
            if (p == std::string::npos)
                throw ShortRecord(ctx, 1, 0, kVfnCells, Unit::Fields, "an employee line");
            std::string number = line.substr(0, p);
            std::erase(number, '|');
            // Cells 2 to 6 (name, CTO, holiday, other, total of grant) each end at the next "|".
            std::string cells[5];
            std::size_t start = p + 1;
            for (int k = 0; k < 5; ++k) {
                const std::size_t bar = line.find('|', start);
                if (bar == std::string::npos)
                    throw ShortRecord(ctx, 1, k + 1, kVfnCells, Unit::Fields, "an employee line");
                cells[k] = Trim(std::string_view(line).substr(start, bar - start));
                start = bar + 1;
            }
            r.Employee_no = Value(Trim(number));
            r.Employee_Name = Value(cells[0]);
            // The cells are compared as text and written as they stand.
            const std::string &cto = cells[1], &holiday = cells[2], &other = cells[3], &total = cells[4];
            auto line = [&](const RowBoxes& row, const std::string& hours) { HoursLine(ctx, row, hours); };
            if (total != "0.00") line(reg, total);
            if (cto != "0") line(tips, cto);
            if (holiday != "0") line(hol, holiday);
            if (other != "0") line(sales, other);
        });
}

// A "Yellow Dog" line cut at its tabs, once: its columns (1 the name; 2 to 5 the regular, overtime,
// double-time and PTO hours). The export writes a tab after every column, the last included; that tab ends
// the column and is no part of it.
class TabColumns {
  public:
    explicit TabColumns(std::string_view line) : line_(line) {
        for (size_t t = line.find('\t'); t != std::string_view::npos; t = line.find('\t', t + 1))
            tabs_.push_back(t);
    }
    // How many columns the line holds up to its last tab (a line without a tab holds one).
    int64_t Count() const { return static_cast<int64_t>(tabs_.size()) + 1; }
    // Column k (1 to 5) of a line that holds all five: the PTO column runs to the tab after it, or to the
    // line's end.
    std::string_view operator[](size_t k) const {
        const size_t start = k == 1 ? 0 : tabs_[k - 2] + 1;
        const size_t end = k - 1 < tabs_.size() ? tabs_[k - 1] : line_.size();
        return line_.substr(start, end - start);
    }

  private:
    std::string_view line_;
    std::vector<size_t> tabs_;
};

// A heading: the first line of the file that is not blank, when none of its four hours columns holds a number
// (they hold the captions).
bool IsHeading(const TabColumns& columns, bool first) {
    if (!first) return false;
    for (size_t k = 2; k <= 5; ++k)
        if (IsNumeric(columns[k])) return false;
    return true;
}

void BranchYellowDog(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    r.Amount = Value("");
    st.TCcount = 0;
    const RowBoxes rows[] = {Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "Dbl"), Row(ctx, "Tips")};
    static constexpr std::string_view kColumns[] = {"the regular hours", "the overtime hours",
                                                    "the double-time hours", "the PTO hours"};
    std::string& line = st.inRec;
    bool first = true;  // no line but blank ones read yet
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            // Blank lines carry nothing (blanks that end the data without a line end are refused by the
            // read).
            if (Trim(line).empty()) return;
            // A line that cannot be cut into its five columns writes none of them.
            const TabColumns columns(line);
            if (columns.Count() < 5) throw ShortRecord(ctx, 1, columns.Count(), 5, Unit::Fields);
            // The PTO column ends at the tab the export writes after it: a further tab begins values after
            // the line's last column (the empty columns a spreadsheet program pads at the end of every line,
            // one more column), which would be read as PTO hours.
            RefuseValuesInLastField(line, static_cast<size_t>(columns[5].data() - line.data()), 5, '\t',
                                    true);
            const bool heading = IsHeading(columns, first);
            first = false;
            r.Employee_Name = Value(std::string(columns[1]));
            // The heading's captions are no hours; on any other line hours that are neither blank nor a
            // number stop the record, naming them.
            for (size_t k = 2; k <= 5 && !heading; ++k) {
                const std::string hours(columns[k]);
                const ValueName name{kColumns[k - 2], FieldNo(static_cast<int64_t>(k))};
                // Only a number above 0 is hours; negative hours write nothing.
                if (AboveZero(Value(hours), name)) {
                    const NamedValues named(ctx, &name);
                    HoursLine(ctx, rows[k - 2], hours);
                }
            }
            r.Hours = Value("");
        });
}

constexpr BranchEntry kBranches[] = {
    {"TruTime", BranchTruTime},
    {"VFN", BranchVfn},
    {"Yellow Dog", BranchYellowDog},
};

}  // namespace

BranchTable PipeTabLineBranches() {
    return kBranches;
}

}  // namespace zentio

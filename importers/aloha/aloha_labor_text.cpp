// What the Aloha labour reports read line by line share: the cutting of their comma-separated lines, job and
// employee header texts, the usable-value test and the checks for a report cut short.
#include "importers/aloha/aloha_labor_text.h"

#include <algorithm>

#include "conversion/dispatch.h"
#include "conversion/stop_words.h"
#include "importers/common/comma_cut.h"
#include "importers/common/cross_reference.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace aloha::labor_text {

// An empty line counts as blank too, because the search finds nothing in it; a tab or a quote does
// not.
bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(", ") == std::string_view::npos;  // commas and blanks alone
}

// Skips n-1 commas: for field 3 of "a,,c" the commas at 0 and 1-based places 2 and 3 are passed
// and the result is offset 3. A line ending in a comma can give its own length, an empty field
// that exists, unlike npos.
size_t FieldStart(std::string_view line, int n) {
    size_t pos = 0;
    for (int k = 1; k < n; ++k) {
        const size_t comma = line.find(',', pos);
        if (comma == std::string_view::npos) return std::string_view::npos;
        pos = comma + 1;
    }
    return pos;
}

std::string FieldOf(std::string_view line, int n) {
    const size_t start = FieldStart(line, n);
    // Must come before the cut, since substr throws for a start beyond the end. Callers cannot
    // tell a missing field from an empty one here.
    if (start == std::string_view::npos) return {};
    const size_t comma = line.find(',', start);
    return Trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
}

// The result is compared letter for letter in DivisionOf, so a change to this cleaning changes
// which cross-reference entries match.
std::string JobName(std::string_view line, bool keepCommas) {
    std::string name = Replace(Replace(line, ":", ""), "Total", "");
    if (!keepCommas) name = Replace(name, ",", "");
    return Trim(name);
}

std::string HeaderText(std::string_view line) {
    // The outer Trim removes blanks that "Emp" leaves at either end; inside the text they stay, so
    // "Quill, Mara  Emp # 1234" keeps the double blank HeaderName cuts at.
    return Trim(Replace(Trim(Replace(line, "*", "")), "Emp", ""));
}

std::string HeaderName(std::string_view line) {
    const std::string s = HeaderText(line);
    const int64_t p = InStr(s, "  ");
    return p > 0 ? Trim(Left(s, p - 1)) : std::string();
}

// For "*** Emp 1234  Quill, Mara ***" the text is "1234  Quill, Mara" and p is 5, giving number
// "1234" and, without commas, name "Quill Mara".
void ReadEmployeeHeader(OutputRec& r, std::string_view line, bool keepCommas) {
    const std::string s = HeaderText(line);
    int64_t p = InStr(s, "  ");
    if (p == 0) p = InStr(s, " ");
    if (p == 0) {
        r.Employee_no = Value(s);
        // Clears the name, or the record would keep the previous employee's.
        r.Employee_Name = Value(std::string());
        return;
    }
    r.Employee_no = Value(Trim(Left(s, p)));
    const std::string name = Mid(s, p);
    r.Employee_Name = Value(Trim(keepCommas ? name : Replace(name, ",", "")));
}

bool Usable(std::string_view v) {
    const std::optional<double> n = ParseNumber(v);
    // Text that is no number gives false just as zero does, so hours and amounts go through Tested
    // first.
    return n && *n > 0;
}

std::string Tested(std::string v, const ValueName& what) {
    RequireNumberOrBlank(Value(v), what);
    return v;
}

void RequireTotalsFields(RunContext& ctx, std::string_view line, int tips) {
    if (const std::optional<OpenQuote> open = OpenQuoteOf(line))
        throw OpenQuoteStop(ctx, 1, {"", FieldNo(static_cast<int64_t>(open->field))}, open->text);
    RefuseQuotedComma(line);
    // The quote checks above hold for every totals line; the field count below matters only where
    // the data may have been cut.
    if (!LastLineUnended(ctx, 1)) return;
    // Fields are commas plus one, so 9 commas make 10 fields.
    RequireFields(ctx, 1, static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1,
                  static_cast<size_t>(tips));
}

void RefuseValuesAfter(std::string_view line, int last) {
    const size_t start = FieldStart(line, last);
    if (start == std::string_view::npos) return;
    const size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) return;
    const std::string_view rest = line.substr(comma);
    // Padding is tested apart because "12.50,," without its commas would read as the number 12.50
    // and slip through the next test.
    const bool padding = rest.find_first_not_of(", ") == std::string_view::npos;
    // A number written with a thousands comma and without quotes ("1,250.00") is the value's own, read whole.
    if (!padding && IsNumeric(Replace(line.substr(start), ",", ""))) return;
    throw RunFailure(Fault::ValuesAfterLastField).Holds(-1, last, Unit::Fields).Value(std::string(rest));
}

void RequireNumberLine(RunContext& ctx, std::string_view line, int n) {
    if (!LastLineUnended(ctx, 1)) return;
    const size_t start = FieldStart(line, n);
    // Either the line has too few commas, or the field is the last one and blank. With n = 3,
    // "a,b" and "a,b," both report 2 fields held.
    if (start == std::string_view::npos ||
        (line.find(',', start) == std::string_view::npos && Trim(line.substr(start)).empty())) {
        // The line's fields before the social security number are all it holds.
        const int64_t have = start == std::string_view::npos
                                 ? static_cast<int64_t>(std::count(line.begin(), line.end(), ',')) + 1
                                 : n - 1;
        throw RunFailure(Fault::CutShort)
            .Holds(have, n, Unit::Fields)
            .Subject("the line with the social security number")
            .OnLine(ctx.files.LastReadLine(1));
    }
    RequireWholeSsn(line, n);
}

RunFailure JobTotalWithoutTotals(RunContext& ctx, std::string_view jobName) {
    return EndsAfter(ctx, 1, "the job total line of " + std::string(jobName), "the job's totals line");
}

// Serves callers whose reading loop has already ended, as in PerEmployeeReport, where no further
// line will come to raise the failure.
void StopJobTotalWithoutTotals(RunContext& ctx, std::string_view jobName) {
    StopRun(ctx, JobTotalWithoutTotals(ctx, jobName));
}

void StopUnwrittenJobs(RunContext& ctx, size_t jobs, std::string_view employee, std::string_view awaited) {
    // The name is empty when no header was read or the header had no double blank.
    const std::string who = employee.empty() ? std::string("the last employee") : std::string(employee);
    RunFailure f(Fault::ClosingLineMissing);
    f.Expected(std::string(awaited) + " of " + who)
        .Detail(std::to_string(jobs) + (jobs == 1 ? " job" : " jobs") +
                " of this employee could not be written");
    f.AtEnd(LastLineOf(ctx, 1));
    StopRun(ctx, f);
}

std::vector<JobDivision> LoadJobDivisions(RunContext& ctx, int fileNo, std::string_view system,
                                          std::string_view defaultName) {
    constexpr std::string_view kRole = "cross-reference file";
    const std::string path =
        OpenCrossReference(ctx, fileNo, "What is the name of the cross reference file you will use?", system,
                           defaultName, kRole);
    std::vector<JobDivision> table;
    ReadSideLines(ctx, fileNo, path, kRole, [&](const std::string& line, int64_t) {
        // Cuts at the first "=", so "SERVER = 12" gives "SERVER" and "12", and any later "=" stays
        // in the division.
        if (const int64_t eq = InStr(line, "="); eq > 0)
            table.push_back({Trim(Left(line, eq - 1)), Trim(Mid(line, eq + 1))});
    });
    return table;
}

std::string DivisionOf(const std::vector<JobDivision>& table, const std::string& jobName) {
    // Entries are tried in file order, so of two lines for one job the earlier wins. An unlisted
    // job does not stop the run; its division is just empty.
    for (const JobDivision& e : table)
        if (e.job == jobName) return e.division;
    return {};
}

}  // namespace aloha::labor_text

}  // namespace zentio

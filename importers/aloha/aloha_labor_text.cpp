// What the Aloha labour reports read line by line share: the cutting of their comma-separated lines, job and
// employee header texts, the usable-value test and the checks for a report cut short.
#include "importers/aloha/aloha_labor_text.h"

#include <algorithm>

#include "conversion/dispatch.h"
#include "importers/common/comma_cut.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"

namespace zentio {
namespace aloha::labor_text {

bool IsBlankLine(std::string_view line) {
    return Trim(Replace(line, ",", "")).empty();
}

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
    if (start == std::string_view::npos) return {};
    const size_t comma = line.find(',', start);
    return Trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
}

std::string JobName(std::string_view line, bool keepCommas) {
    std::string name = Replace(Replace(line, ":", ""), "Total", "");
    if (!keepCommas) name = Replace(name, ",", "");
    return Trim(name);
}

std::string HeaderText(std::string_view line) {
    return Trim(Replace(Trim(Replace(line, "*", "")), "Emp", ""));
}

std::string HeaderName(std::string_view line) {
    const std::string s = HeaderText(line);
    const int64_t p = InStr(s, "  ");
    return p > 0 ? Trim(Left(s, p - 1)) : std::string();
}

void ReadEmployeeHeader(OutputRec& r, std::string_view line, bool keepCommas) {
    const std::string s = HeaderText(line);
    int64_t p = InStr(s, "  ");
    if (p == 0) p = InStr(s, " ");
    if (p == 0) {
        r.Employee_no = Value(s);
        r.Employee_Name = Value(std::string());
        return;
    }
    r.Employee_no = Value(Trim(Left(s, p)));
    const std::string name = Mid(s, p);
    r.Employee_Name = Value(Trim(keepCommas ? name : Replace(name, ",", "")));
}

bool Usable(std::string_view v) {
    const std::optional<double> n = ParseNumber(v);
    return n && *n > 0;
}

std::string Tested(std::string v, std::string_view what) {
    RequireNumberOrBlank(Value(v), what);
    return v;
}

void RequireTotalsFields(RunContext& ctx, std::string_view line, int tips) {
    RefuseQuotedComma(line);
    if (!LastLineUnended(ctx, 1)) return;
    RequireFields(static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1,
                  static_cast<size_t>(tips));
}

void RequireNumberLine(RunContext& ctx, std::string_view line, int n) {
    if (!LastLineUnended(ctx, 1)) return;
    const size_t start = FieldStart(line, n);
    if (start == std::string_view::npos ||
        (line.find(',', start) == std::string_view::npos && Trim(line.substr(start)).empty()))
        throw RunFailure("the line ends before the social security number (field " + std::to_string(n) + ")");
    RequireWholeSsn(line, n);
}

void StopJobTotalWithoutTotals(RunContext& ctx, std::string_view jobName) {
    StopRun(ctx, "the end of " + ctx.state.INFile,
            "the report ended after the job total line of " + std::string(jobName) +
                " without the job's totals line");
}

void StopUnwrittenJobs(RunContext& ctx, size_t jobs, std::string_view employee, std::string_view awaited) {
    const std::string who = employee.empty() ? std::string("the last employee") : std::string(employee);
    StopRun(ctx, "the end of " + ctx.state.INFile,
            "the report ended before " + std::string(awaited) + " of " + who + ": " + std::to_string(jobs) +
                (jobs == 1 ? " job" : " jobs") + " of this employee could not be written");
}

}  // namespace aloha::labor_text

}  // namespace zentio

// "Brioso": a comma-delimited export in which every line starts with the employee number and a record type.
//   0  employee: number and name (19 further fields, only the name used) - starts a new employee
//   1  hours of the employee per job and department: job, department, hours type, hours, pay rate, pay, tips
//   2  anything else of the export: dropped
// Only type 1 lines with hours write a line; the hours type picks the category row.
//
// Each line is cut on its own, so a short line can never take fields of the next one: a type 0 or type 1
// line with fewer fields than its type needs, or a record type that is no number, stops the run naming the
// line. Record types the export does not define (3 and above) carry nothing this program knows and are
// passed over like type 2, counted.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

constexpr size_t kEmployeeFields = 21;  // number, type, name and 18 more
constexpr size_t kHoursFields = 9;      // number, type, job, department, hours type, hours, rate, pay, tips

// Hours type (trimmed, compared exactly) -> category row.
constexpr std::pair<std::string_view, std::string_view> kHoursTypes[] = {
    {"1", "Reg"},  {"2", "OT"}, {"3", "Dbl"}, {"4", "Misc"}, {"5", "Sales"}, {"6", "Hol"},
    {"7", "Disb"}, {"8", "15"}, {"9", "17"},  {"10", "19"},  {"11", "21"},
};

std::string_view RowOfHoursType(std::string_view type) {
    for (const auto& [t, row] : kHoursTypes)
        if (t == type) return row;
    return {};
}

void Need(const std::vector<Field>& fields, size_t count, std::string_view what) {
    if (fields.size() < count)
        throw RunFailure("the " + std::string(what) + " line holds " + std::to_string(fields.size()) +
                         " of the " + std::to_string(count) + " fields it needs");
}

void BriosoLine(RunContext& ctx, const std::string& line) {
    OutputRec& r = ctx.rec;
    const std::vector<Field> fields = SplitFields(line);
    Need(fields, 2, "record");
    const std::string type = Trim(fields[1].text);
    if (!IsNumeric(type)) throw RunFailure("the record type '" + fields[1].text + "' is not a number");
    const int64_t recType = CLng(CDbl(type));
    if (recType == 0) {
        Need(fields, kEmployeeFields, "employee (type 0)");
        ResetRecord(ctx);
        r.Employee_no = Value(Trim(fields[0].text));
        r.Employee_Name = fields[2].ToValue();
    } else if (recType == 1) {
        Need(fields, kHoursFields, "hours (type 1)");
        r.PayRate = fields[6].ToValue();
        r.Department = Value(Format(fields[3].ToValue(), "000"));
        r.Job = Value(Format(fields[2].ToValue(), "000"));
        const std::string hours = Trim(fields[5].text);
        const std::string_view row = RowOfHoursType(Trim(fields[4].text));
        if (hours != "0" && !row.empty()) RouteHours(ctx, row, Value(hours));
    }
    // Type 2 and types the export does not define: the rest of the line is dropped.
}

void BranchBrioso(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); },
        [&] {
            if (Trim(st.inRec).empty()) return;  // a blank line carries nothing and is not a record
            st.TCcount += 1;
            BriosoLine(ctx, st.inRec);
        },
        CountAt::Never);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable BriosoBranches() {
    static const BranchEntry kBranches[] = {
        {"Brioso", BranchBrioso},
    };
    return kBranches;
}

}  // namespace zentio

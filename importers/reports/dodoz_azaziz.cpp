// "Dodoz Azaziz": a restaurant labour report exported as comma-separated text. Each employee opens with a
// "***" heading line; the line right after it starts with the employee number ("105", often in quotes);
// each job closes with a "Total" line followed by the job's totals (16 fields: ..., 6 regular rate, 7 regular
// hours, 8 overtime rate, 9 overtime hours, 10 total hours, 11 total pay, 12 credit-card tips, ...). The
// totals give a Reg, an OT and a Tips line when their values are numbers above 0. Reading ends at the line
// "End of Report"; nothing after it is read. The summary counts the employee headings.
//
// A line after a heading without the comma that ends the employee number, or totals short of their 16
// fields, stops the run naming the line, rather than ending the reading as if the report were done.
#include <string>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

constexpr size_t kTotalsFields = 16;

void Totals(RunContext& ctx, const std::string& empNum, const std::string& line) {
    const std::vector<Field> f = SplitFields(line);
    if (f.size() < kTotalsFields)
        throw RunFailure("the totals line holds " + std::to_string(f.size()) + " of the " +
                         std::to_string(kTotalsFields) + " fields of the employee's totals");
    const Value payRate = f[5].ToValue(), reg = f[6].ToValue(), ot = f[8].ToValue();
    const Value tips(f[11].text);
    OutputRec& r = ctx.rec;
    r.Employee_no = Value(Replace(empNum, "\"", ""));
    r.PayRate = Value(Format(payRate, "0.00"));
    if (AboveZero(reg)) RouteHours(ctx, "Reg", Value(Trim(TextOf(reg))));
    if (AboveZero(ot)) RouteHours(ctx, "OT", Value(Trim(TextOf(ot))));
    if (AboveZero(tips)) {
        r.PayRate = Value("");
        RouteAmount(ctx, "Tips", Value(Trim(TextOf(tips))));
    }
}

void BranchDodozAzaziz(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    std::string empNum;  // this run's current employee: none before the first heading
    std::string line;
    while (ReadNextLine(ctx, 1, line)) {
        if (line.empty()) continue;
        if (line.find("End of Report") != std::string::npos) return;
        const bool heading = line.starts_with("***");
        if (!heading && !line.starts_with("Total")) continue;
        if (heading) st.TCcount += 1;
        // The heading's next line, or the totals: read at once, whatever they hold.
        const std::string opened = LastLineWhere(ctx, 1);
        if (!ReadNextLine(ctx, 1, line))
            StopRun(ctx, opened,
                    heading ? "the report ends after the employee heading, before the employee's first line"
                            : "the report ends after the Total line, before its totals");
        StopOnFailure(ctx, LastLineWhere(ctx, 1), [&] {
            if (!heading) return Totals(ctx, empNum, line);
            const size_t comma = line.find(',');
            if (comma == std::string::npos)
                throw RunFailure(
                    "the line after the employee heading holds no comma after the employee number");
            empNum = Trim(line.substr(0, comma));
        });
    }
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable DodozAzazizBranches() {
    static constexpr BranchEntry kBranches[] = {
        {"Dodoz Azaziz", BranchDodozAzaziz},
    };
    return kBranches;
}

}  // namespace zentio

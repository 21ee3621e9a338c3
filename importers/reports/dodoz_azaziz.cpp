// "Dodoz Azaziz": a restaurant labour report exported as comma-separated text. Each employee opens with a
// "***" heading line; the line right after it starts with the employee number ("105", often in quotes);
// each job closes with a "Total" line followed by the job's totals (16 fields: ..., 6 regular rate, 7 regular
// hours, 8 overtime rate, 9 overtime hours, 10 total hours, 11 total pay, 12 credit-card tips, ...). The
// totals give a Reg, an OT and a Tips line when their values are numbers above 0. Reading ends at the line
// "End of Report"; nothing after it is read. The summary counts the employee headings.
//
// The totals are the next 16 fields after the "Total" line wherever the lines break, so totals written over
// two lines are read on from the second. Totals that end inside a line (the line holds further fields) would
// misread what follows and stop the run naming the line, as does a line after a heading without the comma
// that ends the employee number, rather than ending the reading as if the report were done. Hours or tips of
// the totals that are neither blank nor a number stop the run naming them. The end of the data right after a
// heading or a "Total" line, or inside the first characters of a "Total" or "***" line, was cut short there.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

constexpr size_t kTotalsFields = 16;

struct Totals {
    Value payRate, reg, ot;
    std::string tips;
};

void WriteTotals(RunContext& ctx, const std::string& empNum, const Totals& t) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Value(Replace(empNum, "\"", ""));
    r.PayRate = Value(Format(t.payRate, "0.00"));
    const Value tips(t.tips);
    // All three are tested before a line goes out.
    const bool reg = AboveZero(t.reg, "the regular hours (Reg. Hrs)"),
               ot = AboveZero(t.ot, "the overtime hours (OT Hrs)"),
               tipped = AboveZero(tips, "the credit-card tips (CC Tips)");
    if (reg) RouteHours(ctx, "Reg", Value(Trim(TextOf(t.reg))));
    if (ot) RouteHours(ctx, "OT", Value(Trim(TextOf(t.ot))));
    if (tipped) {
        r.PayRate = Value("");
        RouteAmount(ctx, "Tips", Value(Trim(TextOf(tips))));
    }
}

// A last line without its line end that is too short to show whether it opens an employee or the totals.
bool CutBeforeItsKind(RunContext& ctx, std::string_view line) {
    if (!LastLineUnended(ctx, 1)) return false;
    return (line.size() < 5 && std::string_view("Total").starts_with(line)) ||
           (line.size() < 3 && std::string_view("***").starts_with(line));
}

void BranchDodozAzaziz(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    std::string empNum;  // this run's current employee: none before the first heading
    std::string line;
    Totals t;
    const std::array<Into, kTotalsFields> totals = {Skip,   Skip, Skip,  Skip, Skip, &t.payRate,
                                                    &t.reg, Skip, &t.ot, Skip, Skip, &t.tips,
                                                    Skip,   Skip, Skip,  Skip};
    while (ReadNextLine(ctx, 1, line)) {
        if (line.empty()) continue;
        if (CutBeforeItsKind(ctx, line))
            StopRun(ctx, LastLineWhere(ctx, 1),
                    "the report ends inside the first characters of a line (\"" + line +
                        "\"), too short to show whether it opens an employee or a job's totals");
        if (line.find("End of Report") != std::string::npos) return;
        const bool heading = line.starts_with("***");
        if (!heading && !line.starts_with("Total")) continue;
        if (heading) st.TCcount += 1;
        const std::string opened = LastLineWhere(ctx, 1);
        if (!heading) {
            // The totals: the next 16 fields, wherever the lines break.
            StopOnFailure(ctx, "the totals after " + opened, [&] {
                if (ReadRecordOverLines(ctx, 1, totals) == ReadResult::EndOfData)
                    throw RunFailure("the report ends after the Total line, before its totals");
                WriteTotals(ctx, empNum, t);
            });
            continue;
        }
        // The heading's next line: read at once, whatever it holds.
        if (!ReadNextLine(ctx, 1, line))
            StopRun(ctx, opened,
                    "the report ends after the employee heading, before the employee's first line");
        StopOnFailure(ctx, LastLineWhere(ctx, 1), [&] {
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

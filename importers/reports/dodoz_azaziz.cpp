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
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/stop_words.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"

namespace zentio {
namespace {

constexpr size_t kTotalsFields = 16;

// The totals' values that the import tests, by their field in the totals.
constexpr NamedField kTotalsValues[] = {{7, "Reg. Hrs"}, {9, "OT Hrs"}, {12, "CC Tips"}};

void WriteTotals(RunContext& ctx, const std::string& empNum, const std::vector<Field>& t) {
    OutputRec& r = ctx.rec;
    const Value payRate = t[5].ToValue(), regular = t[6].ToValue(), overtime = t[8].ToValue();
    const Value tips(t[11].text);
    r.Employee_no = Value(Replace(empNum, "\"", ""));
    r.PayRate = Value(Format(payRate, "0.00"));
    // All three are tested before a line goes out.
    const bool reg = AboveZero(regular, "Reg. Hrs"), ot = AboveZero(overtime, "OT Hrs"),
               tipped = AboveZero(tips, "CC Tips");
    if (reg) RouteHours(ctx, "Reg", Value(Trim(TextOf(regular))));
    if (ot) RouteHours(ctx, "OT", Value(Trim(TextOf(overtime))));
    if (tipped) {
        r.PayRate = Value("");
        RouteAmount(ctx, "Tips", Value(Trim(TextOf(tips))));
    }
}

void BranchDodozAzaziz(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    std::string empNum;  // this run's current employee: none before the first heading
    std::string line;
    RecordPlaces totals;  // the totals, with where each of their values stands: they may run over lines
    while (ReadNextLine(ctx, 1, line)) {
        if (line.empty()) continue;
        // A last line without its line end that is too short to show whether it opens an employee or the
        // totals.
        StopOnFailure(ctx, LastLinePlace(ctx, 1), [&] {
            RejectMarkerFragment(ctx, 1, line, {"Total", "***"});
        });
        if (line.find("End of Report") != std::string::npos) return;
        const bool heading = line.starts_with("***");
        if (!heading && !line.starts_with("Total")) continue;
        if (heading) st.TCcount += 1;
        if (!heading) {
            // The totals: the next 16 fields, wherever the lines break; a fault names the line it is on.
            StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
                if (totals.Read(ctx, 1, kTotalsFields) == ReadResult::EndOfData)
                    throw EndsAfter(ctx, 1, "the line " + Quoted(line), "its totals");
                totals.Import(kTotalsValues, [&] { WriteTotals(ctx, empNum, totals.Fields()); });
            });
            continue;
        }
        // The heading's next line: read at once, whatever it holds.
        const std::string headingLine = line;
        if (!ReadNextLine(ctx, 1, line))
            StopRun(ctx, EndsAfter(ctx, 1, "the line " + Quoted(headingLine), "the employee's first line"));
        StopOnFailure(ctx, LastLinePlace(ctx, 1), [&] {
            const size_t comma = line.find(',');
            if (comma == std::string::npos)
                throw RunFailure(Fault::UnexpectedLine)
                    .Subject("the line after the employee heading")
                    .Value(line)
                    .Detail("holds no comma after the employee number");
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

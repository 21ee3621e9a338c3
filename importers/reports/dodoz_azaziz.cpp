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

namespace zentio {
namespace {

constexpr size_t kTotalsFields = 16;

struct Totals {
    Value payRate, reg, ot;
    std::string tips;
    // The lines the regular hours, the overtime hours and the tips stand on: the totals may run over lines.
    int64_t regLine = 0, otLine = 0, tipsLine = 0;
};

// The totals: the next 16 fields after the "Total" line, wherever the lines break. EndOfData when no field is
// left.
ReadResult ReadTotals(RunContext& ctx, Totals& t) {
    static thread_local std::vector<Field> fields;
    RecordOverLines record(ctx, 1, fields);
    // Read in parts, so that each value the rules test is known with its line: up to the regular hours (7),
    // the overtime hours (9), the tips (12) and the rest.
    try {
        if (record.Take(7) == ReadResult::EndOfData) return ReadResult::EndOfData;
        t.regLine = ctx.files.LastReadLine(1);
        record.Take(2);
        t.otLine = ctx.files.LastReadLine(1);
        record.Take(3);
        t.tipsLine = ctx.files.LastReadLine(1);
        record.Take(kTotalsFields - 12);
    } catch (RunFailure& f) {
        if (f.facts().need > 0) f.facts().need = kTotalsFields;  // the fields of the totals, not of a part
        throw;
    }
    record.Finish(LineRest::Stops);
    t.payRate = fields[5].ToValue();
    t.reg = fields[6].ToValue();
    t.ot = fields[8].ToValue();
    t.tips = fields[11].text;
    return ReadResult::Record;
}

// A value of the totals tested for a number above 0, named on its own line when it is no number.
bool AboveZeroOn(const Value& v, const ValueName& what, int64_t line) {
    try {
        return AboveZero(v, what);
    } catch (RunFailure& f) {
        if (f.facts().line == 0) f.OnLine(line);
        throw;
    }
}

void WriteTotals(RunContext& ctx, const std::string& empNum, const Totals& t) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Value(Replace(empNum, "\"", ""));
    r.PayRate = Value(Format(t.payRate, "0.00"));
    const Value tips(t.tips);
    // All three are tested before a line goes out.
    const bool reg = AboveZeroOn(t.reg, {"Reg. Hrs", FieldNo(7)}, t.regLine),
               ot = AboveZeroOn(t.ot, {"OT Hrs", FieldNo(9)}, t.otLine),
               tipped = AboveZeroOn(tips, {"CC Tips", FieldNo(12)}, t.tipsLine);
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

// The end of the data right after `line` (a heading or a "Total" line), before `missing`.
RunFailure EndsAfter(RunContext& ctx, const std::string& line, std::string_view missing) {
    return RunFailure(Fault::CutShort)
        .Subject("the line " + Quoted(line))
        .Expected(std::string(missing))
        .AtEnd(ctx.files.LineNumber(1) - 1);
}

void BranchDodozAzaziz(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    std::string empNum;  // this run's current employee: none before the first heading
    std::string line;
    Totals t;
    while (ReadNextLine(ctx, 1, line)) {
        if (line.empty()) continue;
        if (CutBeforeItsKind(ctx, line))
            StopRun(ctx, RunFailure(Fault::CutShort).Value(line).OnLine(ctx.files.LastReadLine(1)));
        if (line.find("End of Report") != std::string::npos) return;
        const bool heading = line.starts_with("***");
        if (!heading && !line.starts_with("Total")) continue;
        if (heading) st.TCcount += 1;
        if (!heading) {
            // The totals: the next 16 fields, wherever the lines break; a fault names the line it is on.
            StopOnFailure(ctx, PlaceOf(ctx, 1, ctx.files.LineNumber(1)), [&] {
                if (ReadTotals(ctx, t) == ReadResult::EndOfData) throw EndsAfter(ctx, line, "its totals");
                WriteTotals(ctx, empNum, t);
            });
            continue;
        }
        // The heading's next line: read at once, whatever it holds.
        const std::string headingLine = line;
        if (!ReadNextLine(ctx, 1, line))
            StopRun(ctx, EndsAfter(ctx, headingLine, "the employee's first line"));
        StopOnFailure(ctx, PlaceOf(ctx, 1, ctx.files.LastReadLine(1)), [&] {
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

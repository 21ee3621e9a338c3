// Comma-delimited files read to their end by the importer itself:
//  - "Millennium" (4 fields), "Millennium v2" (14) and "Millennium Soneto" (21): each record starts with the
//    employee number, E/D letter, earning code and hours of its import line; Soneto adds an amount and a pay
//    rate, and its codes "02", "08" and "60" are amount lines ("08" and "60" always deductions).
//  - "MNP": a heading line, then records of number, export code, SSN, job code, regular, overtime 1 and
//    overtime 2 hours; regular hours go to code 01 (job code below 1000) or 06, overtime 1 to code 02.
// The Millennium fields are read straight into the import line's fields and keep their text as written
// (leading and trailing zeros stay: 0102, 115.50); MNP keeps its employee numbers and hours as written.
#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"

namespace zentio {
namespace {

enum class Millennium { Plain, V2, Soneto };

void SonetoCodeRules(OutputRec& r) {
    const std::string code = TextOf(r.Earning_Code);
    if (code == "02") {
        r.Hours = Value("");
        r.PayRate = Value("");
    } else if (code == "08" || code == "60") {
        r.DorE = Value("D");
        r.Hours = Value("");
        r.PayRate = Value("");
    } else {
        r.Amount = Value("");
    }
}

void RunMillennium(RunContext& ctx, Millennium kind) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    r.Employee_no = r.DorE = r.Earning_Code = r.Hours = Value("");
    if (kind == Millennium::Soneto) r.Amount = Value("");
    st.TCcount = 0;

    const size_t fields = kind == Millennium::Plain ? 4 : kind == Millennium::V2 ? 14 : 21;
    std::string employee, letter, code;
    std::vector<Into> targets(fields);  // the unused fields are read and dropped
    targets[0] = &employee;
    targets[1] = &letter;
    targets[2] = &code;
    targets[3] = Into::Text(&r.Hours);
    if (kind == Millennium::Soneto) {
        targets[4] = Into::Text(&r.Amount);
        targets[5] = Into::Text(&r.PayRate);
    }
    // A record is the next 4, 14 or 21 fields wherever the lines break. A stop about one of its values
    // names the line and field that hold it.
    static constexpr NamedField kValues[] = {
        {1, "the employee number"}, {4, "the hours"}, {5, "the amount"}, {6, "the pay rate"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, targets); },
        [&] {
            places.Import(kValues, [&] {
                r.Employee_no = Value(employee);
                r.DorE = Value(letter);
                r.Earning_Code = Value(code);
                if (kind == Millennium::Soneto) SonetoCodeRules(r);
                WriteOutputRec(ctx);
            });
        });
}

void BranchMillennium(RunContext& ctx) {
    RunMillennium(ctx, Millennium::Plain);
}
void BranchMillenniumV2(RunContext& ctx) {
    RunMillennium(ctx, Millennium::V2);
}
void BranchMillenniumSoneto(RunContext& ctx) {
    RunMillennium(ctx, Millennium::Soneto);
}

void BranchMnp(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    std::string heading;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { ReadLine(ctx, 1, heading); });

    std::string number, jobCode, regular, overtime;
    const Into record[] = {&number, Skip, Skip, &jobCode, &regular, &overtime, Skip};
    // The values tested, by their field and the export's heading.
    static constexpr NamedField kValues[] = {{4, "Job Code"}, {5, "Regular"}, {6, "Overtime #1"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] {
            places.Import(kValues, [&] {
                r.Employee_no = Value(number);
                // Hours are tested as currency numbers: 0.00004 hours are none.
                if (AmountOf(Value(regular), kValues[1].subject) > Currency()) {
                    // A job code is compared as a whole number (rounded); a blank or non-numeric one stops
                    // the run.
                    const std::optional<int64_t> job = WholeNumber(jobCode);
                    if (!job) throw NotANumber(kValues[0].subject, jobCode);
                    r.Hours = Value(Trim(regular));
                    r.DorE = Value("E");
                    r.Earning_Code = Value(*job < 1000 ? "01" : "06");
                    WriteOutputRec(ctx);
                }
                if (AmountOf(Value(overtime), kValues[2].subject) > Currency()) {
                    r.Hours = Value(Trim(overtime));
                    r.DorE = Value("E");
                    r.Earning_Code = Value("02");
                    WriteOutputRec(ctx);
                }
            });
        });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable MillenniumBranches() {
    static const BranchEntry kBranches[] = {
        {"Millennium", BranchMillennium},
        {"Millennium Soneto", BranchMillenniumSoneto},
        {"Millennium v2", BranchMillenniumV2},
        {"MNP", BranchMnp},
    };
    return kBranches;
}

}  // namespace zentio

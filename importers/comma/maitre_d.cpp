// "Maitre'D": a comma-delimited hours export (heading line "Co Code,Batch ID,File #,Reg Hours,O/T Hours,...")
// with one record per employee and pay rate, and an employee rate file asked for at the start of the run
// that gives, per employee and rate, the department and team to charge and marks each employee's default
// rate. Employees paid below the minimum wage are tipped: their hours go to WaitReg and WaitOT. The company
// box holds the branch number.
#include <optional>
#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/first_row.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace {

constexpr int kRateFile = 3;
constexpr std::string_view kRateFileRole = "employee rate file";

struct RateRow {
    std::string employee, flag, rate, department, team;  // employee and flag trimmed, rate as "0.00"
};

// A rate as its "0.00" text (3.910 and 3.91 both give "3.91"); a text that is no number stays as it is.
std::string RateText(const std::string& text) {
    return IsNumeric(text) ? Format(Value(CDbl(text)), "0.00") : text;
}

// The rate file of this run, every row of it (the table starts empty each run). A missing file is
// reported and stops the run; a row cut short stops it naming the row's line in the rate file. A rate that
// cannot be compared as a number at all (a control character, an exponent form, a number written with a
// comma payroll cannot read, more whole digits than payroll reads) stops the run on any row, naming its
// line in the rate file and the rate as written; an empty rate or a text that is no number matches nothing.
std::vector<RateRow> LoadRates(RunContext& ctx) {
    const std::string folder = SideFileFolder(ctx, SideFolder::InputPath);
    // The box offers the file's name; the answer is appended to the input file's folder.
    const std::string path = AskSideFileName(ctx, "What is the name of your employee rate file?", "", folder,
                                             "maitre d rate file.csv");
    RequireSideFile(ctx, path, kRateFileRole);
    std::vector<RateRow> rows;
    std::string employee, flag, rate, department, team;
    ReadSideRecords(
        ctx, kRateFile, path, kRateFileRole, {&employee, Skip, &flag, &rate, Skip, Skip, &department, &team},
        {LineRest::Stops,
         "a row (employee number, a field not used, default-rate flag, rate, two fields not used, "
         "department, team)"},
        [&] {
            static const ValueName kRate{"the pay rate", FieldNo(4)};
            RequireComparableNumber(Value(rate), kRate);
            rows.push_back({Trim(employee), Trim(flag), RateText(Trim(rate)), Trim(department), Trim(team)});
        });
    return rows;
}

void BranchMaitreD(RunContext& ctx) {
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    const std::vector<RateRow> rates = LoadRates(ctx);
    // The first row of an employee and rate, and the employee's first default row (flag 1).
    FirstRow rateRow(rates.size(), [&](size_t i) -> std::optional<std::string> {
        return PairKey(rates[i].employee, rates[i].rate);
    });
    FirstRow defaultRow(rates.size(), [&](size_t i) -> std::optional<std::string> {
        if (rates[i].flag != "1") return std::nullopt;
        return rates[i].employee;
    });

    r.Branch = Value(Trim(ctx.Text("CoNum")));

    std::string heading;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { ReadLine(ctx, 1, heading); });

    std::string fileNo, tempRate;
    Value regular, overtime;
    // A record is the next ten fields wherever the lines break.
    const Into record[] = {Skip, Skip, &fileNo, &regular, &overtime, Skip, Skip, &tempRate, Skip, Skip};
    // The hours by their field and the export's heading.
    static constexpr NamedField kHours[] = {{4, "Reg Hours"}, {5, "O/T Hours"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] {
            places.Import(kHours, [&] {
                // A rate holding a character no line can carry, or in exponent form, matches no rate of
                // the file and is no "0.00": it stops the record before the look-ups.
                RequireNumberFieldForm(Value(tempRate), {"Temp Rate", FieldNo(8)});
                std::string rate = Trim(tempRate);
                if (rate.empty()) rate = "0.00";
                r.Employee_no = Value(fileNo);
                const std::string rateText = RateText(rate);
                r.PayRate = Value(rateText);
                r.Department = r.Team = Value("");
                const std::string employee = Trim(fileNo);
                std::optional<size_t> at = rateRow.Find(PairKey(employee, rateText));
                if (!at && rateText == "0.00") at = defaultRow.Find(employee);
                const RateRow* row = at ? &rates[*at] : nullptr;
                if (row) {
                    r.Department = Value(row->department);
                    r.Team = Value(row->team);
                    r.PayRate = Value(row->rate);
                }
                // Hours and rates are taken as currency numbers: 0.00004 hours are none, and a rate of 7.25
                // is not below a minimum wage of 7.25004.
                if (!AmountOf(regular, kHours[0].subject).IsZero()) {
                    r.Hours = Value(Format(Value(NumberOf(regular, kHours[0].subject)), "0.00"));
                    CategoryLine(ctx, RegRowFor(ctx, r.PayRate, {}, TipCompare::Below, TipValues::Currency));
                }
                if (!AmountOf(overtime, kHours[1].subject).IsZero()) {
                    r.Hours = Value(Format(Value(NumberOf(overtime, kHours[1].subject)), "0.00"));
                    CategoryLine(ctx, OtRowFor(ctx, r.PayRate, {}, TipCompare::Below, TipValues::Currency));
                }
            });
        });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable MaitreDBranches() {
    static const BranchEntry kBranches[] = {
        {"Maitre'D", BranchMaitreD},
    };
    return kBranches;
}

}  // namespace zentio

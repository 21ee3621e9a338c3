// Four comma-separated restaurant exports that their importers read to the end themselves:
//  - "Dinnerware": time sheets, one record of 23 fields per employee and job (heading record first); a
//    division cross-reference beside the input maps job names to divisions.
//  - "EAM": one line per worked shift in single-quoted values; consecutive shifts of one employee, pay rate,
//    job and pay category become one line with fixed earning codes (01 regular, 03 overtime).
//  - "eRestaurant": a payroll batch of 12 fields per employee with regular and overtime hours.
//  - "File Maker": records of five values (employee, pay code, two hours values, pay rate); a few pay codes
//    go to category rows, every other code is passed through as the earning code.
// Records are read value by value wherever the lines break, so a record written over two lines is one
// record; a record that ends inside a line (the line holds values after it, which would shift every record
// after it) stops the run naming the line. Hours and tips that the importers test and that are no number
// stop the run naming them on the line that holds them, which for a record written over two lines is not
// always the line it began on.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/stop_words.h"
#include "conversion/writers.h"
#include "importers/common/cross_reference.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "importers/common/side_entries.h"
#include "platform/files/files.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Dinnerware". Fields used (1-based): 1 employee id, 2 job name, 3 pay rate (kept as written: 0.0000 stays),
// 4 regular hours, 10 overtime hours, 14 tips, 17 last name, 18 first name; 23 fields in all.
struct DinnerFields {
    Value DinnerID, DinnerJob, DinnerREG, DinnerOT, DinnerTips, DinnerLastName, DinnerFirstName;
    std::string DinnerPayRate;
};

struct DivisionRow {
    std::string job;  // trimmed
    std::string division;
};

void Dinnerware(RunContext& ctx) {
    OutputRec& r = ctx.rec;
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;

    // The cross-reference: job name, division per row; loaded afresh every run, as long as the file is.
    constexpr std::string_view kXrefRole = "cross-reference file";
    const std::string xref =
        OpenCrossReference(ctx, 3, "What is the name of your Division cross reference file?", kProgramTitle,
                           "Dinnerware_Division_XRef.txt", kXrefRole);
    std::vector<DivisionRow> divisions;
    {
        Value job;
        std::string division;
        ReadSideRecords(ctx, 3, xref, kXrefRole, {&job, &division}, LineRest::Stops, [&] {
            divisions.push_back({Trim(job.Text()), division});
        });
    }

    DinnerFields& f = st.Fields<DinnerFields>();
    const std::array<Into, 23> record = {&f.DinnerID,
                                         &f.DinnerJob,
                                         &f.DinnerPayRate,
                                         &f.DinnerREG,
                                         Skip,
                                         Skip,
                                         Skip,
                                         Skip,
                                         Skip,
                                         &f.DinnerOT,
                                         Skip,
                                         Skip,
                                         Skip,
                                         &f.DinnerTips,
                                         Skip,
                                         Skip,
                                         &f.DinnerLastName,
                                         &f.DinnerFirstName,
                                         Skip,
                                         Skip,
                                         Skip,
                                         Skip,
                                         Skip};
    // The heading record, then one record of 23 fields after another, wherever the lines break.
    bool heading = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1),
                  [&] { heading = ReadRecordOverLines(ctx, 1, record) == ReadResult::Record; });
    if (!heading) return;

    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), tips = Row(ctx, "Tips");
    RecordPlaces places;
    // The values tested, named by the heading's column names.
    static constexpr NamedField kValues[] = {
        {4, "f_hours"}, {10, "f_timesheet_overtime_hours"}, {14, "Total_Tips"}};
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] {
            places.Import(kValues, [&] {
                r.Division = Value();
                const std::string job = Trim(f.DinnerJob.Text());
                for (const DivisionRow& row : divisions) {
                    if (row.job == job) {
                        r.Division = Value(row.division);
                        break;
                    }
                }
                r.Employee_no = Value(Trim(f.DinnerID.Text()));
                r.Employee_Name =
                    Value(Trim(f.DinnerLastName.Text()) + ", " + Trim(f.DinnerFirstName.Text()));
                const std::string rate = Trim(f.DinnerPayRate);
                r.PayRate = rate == "0" ? Value() : Value(rate);
                if (NonZero(f.DinnerREG, kValues[0].subject))
                    RouteHours(ctx, reg, Value(Trim(f.DinnerREG.Text())));
                if (NonZero(f.DinnerOT, kValues[1].subject))
                    RouteHours(ctx, ot, Value(Trim(f.DinnerOT.Text())));
                if (NonZero(f.DinnerTips, kValues[2].subject)) {
                    r.PayRate = Value();
                    RouteAmount(ctx, tips, Value(Trim(f.DinnerTips.Text())));
                }
            });
        });
}

// ---------------------------------------------------------------------------------------------------------
// "EAM". Values used (1-based): 1 name, 3 employee number, 14 pay hours, 15 pay rate, 20 job, 21 labour pay
// category; the rest of each line is dropped. A stop names a value by the heading's column name, quoted as
// the file holds it (single quotes and all), on the line that holds it.

// A pay rate as the file holds it, and the line it stands on.
struct EamRate {
    std::string text;
    int64_t line = 0;
};

std::string Unquoted(std::string_view s) {
    return Replace(s, "'", "");
}

// `s` without its single quotes into `to`, whose room is reused from shift to shift.
void Unquote(std::string& to, std::string_view s) {
    to.assign(s);
    std::erase(to, '\'');
}

struct EamGroup {
    std::string name, employee, job, category;
    double hours = 0;
    EamRate rate;         // the pay rate of its first shift, as the file holds it
    std::string payRate;  // that rate as the import line takes it: without its quotes
    int64_t line = 0;     // the line its first shift began on

    const std::string& PayRate() const { return payRate; }
};

// The pay hours of a shift (as the file holds them, on line `line`), added as a number: hours that are no
// number stop the record, naming them.
double HoursOf(const std::string& text, int64_t line) {
    const std::optional<double> n = ParseNumber(Trim(Unquoted(text)));
    if (!n) throw NotANumber({"PayHours", FieldNo(14)}, text).OnLine(line);
    return *n;
}

// A pay rate as a money amount of four decimals (7.33334 is 7.3333): a rate that is none stops the record,
// naming it on its own line.
Currency RateOf(const EamRate& rate) {
    const std::optional<Currency> amount = Currency::Parse(Unquoted(rate.text));
    if (!amount) throw NotANumber({"Payrate", FieldNo(15)}, rate.text).OnLine(rate.line);
    return *amount;
}

// Writes a group's line. A value the import line cannot carry stops the run naming the line the group's
// first shift began on (the group is written when a later shift, or the end of the file, closes it).
void WriteEamGroup(RunContext& ctx, const EamGroup& g, const EamRate& regularRate) {
    OutputRec& r = ctx.rec;
    r.Employee_Name = Value(g.name);
    r.Employee_no = Value(g.employee);
    r.Job = Value(g.job);
    if (g.category == "Regular") {
        r.Earning_Code = Value("01");
        r.PayRate = Value(g.PayRate());
    } else if (g.category == "Overtime") {
        r.Earning_Code = Value("03");
        // Overtime paid as the regular rate plus the premium, added as money amounts (a group before any
        // regular shift stops the run when it starts, so there is a regular rate here).
        r.PayRate = Value((RateOf(regularRate) + RateOf(g.rate)).Text());
    } else {
        // A category the export does not define is an unknown code: "?", for the operator to place.
        r.Earning_Code = Value("?");
        r.PayRate = Value(g.PayRate());
    }
    r.Hours = Value(g.hours);
    OnItsLine(g.line, [&] { WriteOutputRec(ctx); });
}

void EAM(RunContext& ctx) {
    OutputRec& r = ctx.rec;
    RunState& st = ctx.state;
    r.DorE = Value("E");
    r.Branch = Value();
    r.Amount = Value();
    st.TCcount = 0;
    if (!ReadNextLine(ctx, 1, st.inRec)) return;

    std::string name, employee, hours, rate, job, category, rest;
    const std::array<Into, 21> record = {&name, Skip, &employee, Skip, Skip, Skip, Skip,
                                         Skip,  Skip, Skip,      Skip, Skip, Skip, &hours,
                                         &rate, Skip, Skip,      Skip, Skip, &job, &category};
    RecordPlaces places;  // the line each value of the shift stands on
    std::optional<EamGroup> group;
    EamGroup shift;       // the shift being read, its texts' room kept for the next
    EamRate regularRate;  // of the last Regular group
    bool regularSeen = false;
    // A record that cannot be read or converted stops the run; the shifts summed before it are written first.
    auto writePending = [&] {
        if (group && !group->employee.empty()) WriteEamGroup(ctx, *group, regularRate);
        group.reset();
    };
    auto orWritePending = [&](auto step) {
        try {
            return step();
        } catch (...) {
            writePending();
            throw;
        }
    };
    ReadThenImport(
        ctx, 1,
        [&] {
            // 21 values wherever the lines break, then the rest of the line (BreakHours) dropped.
            return orWritePending([&] { return places.Read(ctx, 1, record, LineRest::Dropped, &rest, 1); });
        },
        [&] {
            const double shiftHours = orWritePending([&] { return HoursOf(hours, places.LineOf(14)); });
            Unquote(shift.name, name);
            Unquote(shift.employee, employee);
            Unquote(shift.job, job);
            Unquote(shift.category, category);
            shift.hours = shiftHours;
            shift.rate.text = rate;
            shift.rate.line = places.LineOf(15);
            Unquote(shift.payRate, rate);
            shift.line = places.Line();
            if (group && group->employee == shift.employee && group->PayRate() == shift.PayRate() &&
                group->job == shift.job && group->category == shift.category) {
                group->hours += shift.hours;
                return;
            }
            if (group && !group->employee.empty()) WriteEamGroup(ctx, *group, regularRate);
            group.reset();
            // Overtime is paid as the last regular rate plus the shift's own, both known now: a group that
            // has no regular rate to add to (none before it, or one left empty), or whose rates are no
            // amounts, would lose its rate, and stops here at its first shift.
            if (shift.category == "Overtime" && !shift.employee.empty()) {
                if (Unquoted(regularRate.text).empty())
                    throw RunFailure(Fault::UnexpectedLine)
                        .Subject("the Overtime shift of employee " + shift.employee)
                        .Detail(std::string(regularSeen ? "comes after a Regular shift without a Payrate"
                                                        : "comes before any Regular shift") +
                                ": there is no regular rate to add its Payrate " + Quoted(shift.PayRate()) +
                                " to")
                        .OnLine(places.LineOf(21));
                RateOf(regularRate);
                RateOf(shift.rate);
            }
            group = shift;
            if (shift.category == "Regular") {
                regularRate = shift.rate;
                regularSeen = true;
            }
        });
    writePending();
}

// ---------------------------------------------------------------------------------------------------------
// "eRestaurant". Fields used (1-based): 3 file number, 4 regular hours, 5 overtime hours, 7 temporary rate.
void ERestaurant(RunContext& ctx) {
    OutputRec& r = ctx.rec;
    RunState& st = ctx.state;
    st.TCcount = 0;
    if (!ReadNextLine(ctx, 1, st.inRec)) return;

    Value fileNo, regular, overtime, rate;
    const std::array<Into, 12> record = {Skip,  Skip, &fileNo, &regular, &overtime, Skip,
                                         &rate, Skip, Skip,    Skip,     Skip,      Skip};
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    RecordPlaces places;
    // The hours, named by the heading's column names, on the line that holds them.
    static constexpr NamedField kHours[] = {{4, "Reg Hours"}, {5, "O/T Hours"}};
    // Twelve values a record, wherever the lines break.
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] {
            places.Import(kHours, [&] {
                r.Employee_no = Value(Trim(fileNo.Text()));
                const std::string payRate = Trim(rate.Text());
                r.PayRate = payRate == "0" ? Value() : Value(payRate);
                if (NonZero(regular, kHours[0].subject)) RouteHours(ctx, reg, Value(Trim(regular.Text())));
                if (NonZero(overtime, kHours[1].subject)) RouteHours(ctx, ot, Value(Trim(overtime.Text())));
            });
        });
}

// ---------------------------------------------------------------------------------------------------------
// "File Maker": employee number, pay code, first hours, second hours, pay rate; no heading (a heading line is
// skipped as a record whose employee number is not numeric).
struct PayCodeRows {
    std::string_view code;
    std::string_view first;   // row of the first hours value ("" = pass the code through)
    std::string_view second;  // row of the second hours value
};
constexpr PayCodeRows kFileMakerCodes[] = {
    {"61", "Reg", "OT"}, {"6A", "Dbl", ""}, {"6B", "Tips", "Tips"}, {"6C", "Sales", ""}, {"6D", "Hol", ""},
};

void FileMakerLine(RunContext& ctx, const std::string& code, std::string_view row, const Value& hours) {
    ctx.rec.Hours = Value(Trim(hours.Text()));
    if (row.empty()) {
        ctx.rec.DorE = Value("E");
        ctx.rec.Earning_Code = Value(code);
        WriteOutputRec(ctx);
    } else {
        CategoryLine(ctx, row);
    }
}

void FileMaker(RunContext& ctx) {
    OutputRec& r = ctx.rec;
    ctx.state.TCcount = 0;

    Value employee, first, second, rate;
    std::string payCode;
    const std::array<Into, 5> record = {&employee, &payCode, &first, &second, &rate};
    // Five values a record, wherever the lines break.
    ReadThenImport(
        ctx, 1, [&] { return ReadRecordOverLines(ctx, 1, record); },
        [&] {
            r.Employee_no = Value(Trim(employee.Text()));
            if (!NumericKey(r.Employee_no)) return;
            // The code is kept two characters wide: longer codes cut, a one-character code padded with a
            // blank.
            const std::string code = Left(payCode + "  ", 2);
            const std::string trimmedRate = Trim(rate.Text());
            r.PayRate = trimmedRate == "0" ? Value() : rate;
            const std::string trimmedCode = Trim(code);
            const PayCodeRows* rows = nullptr;
            for (const PayCodeRows& c : kFileMakerCodes)
                if (c.code == trimmedCode) rows = &c;
            if (Trim(first.Text()) != "0") FileMakerLine(ctx, code, rows ? rows->first : "", first);
            if (Trim(second.Text()) != "0") FileMakerLine(ctx, code, rows ? rows->second : "", second);
        });
}

void BranchDinnerware(RunContext& ctx) {
    Dinnerware(ctx);
}

void BranchEAM(RunContext& ctx) {
    OpenRunFiles(ctx);
    EAM(ctx);
}

void BranchERestaurant(RunContext& ctx) {
    OpenRunFiles(ctx);
    ERestaurant(ctx);
}

void BranchFileMaker(RunContext& ctx) {
    OpenRunFiles(ctx);
    FileMaker(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable DinnerwareEamBranches() {
    static const BranchEntry kBranches[] = {
        {"Dinnerware", BranchDinnerware},
        {"EAM", BranchEAM},
        {"eRestaurant", BranchERestaurant},
        {"File Maker", BranchFileMaker},
    };
    return kBranches;
}

}  // namespace zentio

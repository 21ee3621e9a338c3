// "PRC", "QuickBooks", "Qwest" and "R-Power": comma-separated records with one pay item each. PRC and R-Power
// map their salary or transaction types to fixed earning codes; QuickBooks splits a weekly quantity at 40
// hours into the Reg and OT rows; Qwest's pay codes pick a category row.
#include <cmath>
#include <optional>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "platform/prompts/prompts.h"

namespace zentio {
namespace {

// ---- PRC ----
struct PrcFields {
    Value empNo, hourlyRate;
    std::string salaryType, value;
};

struct PrcCode {
    std::string_view type;
    std::string_view code;
    bool amount;
    std::string_view dorE = "E";
};
constexpr PrcCode kPrcCodes[] = {
    {"REGHR", "01", false}, {"OTHR", "02", false},  {"VACHR", "04", false}, {"SICHR", "05", false},
    {"PTOHR", "06", false}, {"HOLHR", "07", false}, {"INTVS", "12", false}, {"SVRANC", "19", false},
    {"COMPEN", "20", true}, {"ELEC", "21", true},   {"JURY", "22", true},   {"PIECWK", "25", true},
    {"TRANS", "26", true},  {"BONUS1", "30", true}, {"COMMB", "40", true},  {"ADVAN1", "53", true, "D"},
};

void ImportPrc(RunContext& ctx, const PrcFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Format(Value(Replace(TextOf(f.empNo), "NEPRC", "")), "#"));
    r.PayRate = Value(Format(f.hourlyRate, "#.00"));
    const PrcCode* found = nullptr;
    for (const PrcCode& c : kPrcCodes)
        if (c.type == f.salaryType) found = &c;
    if (found == nullptr) {
        ctx.prompts.MsgBox(
            "Unknown SalaryType found in the PRC file: " + Trim(f.salaryType) + " " + Trim(f.value),
            Buttons::Ok, "Zentio: PRC");
        r.Earning_Code = Value("?");
        return;
    }
    r.DorE = Value(std::string(found->dorE));
    r.Earning_Code = Value(std::string(found->code));
    // The commas removed are thousands separators: "7,5" is no number and stays to be refused.
    if (found->amount)
        r.Amount = Value(ThousandsSeparatorsRemoved(Replace(f.value, "$", "")));
    else
        r.Hours = Value(ThousandsSeparatorsRemoved(f.value));
    if (!TextOf(r.Hours).empty() || !TextOf(r.Amount).empty()) WriteOutputRec(ctx);
}

void PrcBranch(RunContext& ctx) {
    OpenRunFiles(ctx);
    PrcFields f;
    const Into record[] = {Skip,          Skip,          &f.empNo, Skip, Skip,
                           &f.salaryType, &f.hourlyRate, Skip,     Skip, &f.value};
    // The value goes out as hours or as an amount: a stop about it names the line and field that hold it.
    static constexpr NamedField kValues[] = {{10, "the hours"}, {10, "the amount"}};
    RecordPlaces places;
    const auto read = [&] { return places.Read(ctx, 1, record); };
    // The heading record is dropped; an empty file has nothing to convert.
    bool heading = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { heading = read() == ReadResult::Record; });
    if (!heading) return;
    ImportThenRead(ctx, 1, read, [&] { places.Import(kValues, [&] { ImportPrc(ctx, f); }); });
}

// ---- QuickBooks ----
// The value tested, by its field and the export's heading.
constexpr NamedField kQuickBooksQty[] = {{7, "Qty"}};

void ImportQuickBooks(RunContext& ctx, const RowBoxes& reg, const RowBoxes& ot) {
    OutputRec& r = ctx.rec;
    // Number, name, department, job and quantity were read straight into the record, the SSN set from it.
    ResetRecord(ctx, Keep::EmployeeNo | Keep::Name | Keep::Department | Keep::Job | Keep::Hours | Keep::SSN);
    r.SSN = Value(Replace(TextOf(r.SSN), "-", ""));
    const std::string qty = Trim(TextOf(r.Hours));
    // An empty quantity has nothing to write; a text that is no number would be passed over the same way,
    // so it stops the run, named.
    if (!Numeric(Value(qty), kQuickBooksQty[0].subject)) return;
    double overtime = 0;
    const double hours = CDbl(qty);
    if (hours > 40) {
        overtime = hours - 40;
        r.Hours = Value("40");
    }
    CategoryLine(ctx, reg);
    if (overtime != 0) {
        r.Hours = Value(Format(overtime, ".00"));
        CategoryLine(ctx, ot);
    }
}

void QuickBooksBranch(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    std::string ssn;
    if (!ReadNextLine(ctx, 1, st.Build_String)) return;
    st.TCcount = 0;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    // Number, name, department, job and quantity go straight into the record and keep their characters
    // ("0042", "08.50").
    const Into record[] = {Skip,
                           Into::Text(&r.Employee_no),
                           Into::Text(&r.Employee_Name),
                           Into::Text(&r.Department),
                           &ssn,
                           Into::Text(&r.Job),
                           Into::Text(&r.Hours),
                           Skip,
                           Skip,
                           Skip,
                           Skip,
                           Skip,
                           Skip,
                           Skip};
    RecordPlaces places;
    ImportThenRead(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] {
            places.Import(kQuickBooksQty, [&] {
                r.SSN = Value(ssn);
                ImportQuickBooks(ctx, reg, ot);
            });
        });
}

// ---- Qwest ----
struct QwestFields {
    Value empNo, dept, hours;
    std::string payCode;
};

struct QwestCode {
    std::string_view code;
    std::string_view row;
};
constexpr QwestCode kQwestCodes[] = {
    {"REGHR", "Reg"}, {"OTHR", "OT"},  {"BARTND", "Sales"}, {"BAROT", "Misc"}, {"MGR", "Disb"},
    {"MGROT", "Abs"}, {"MGRW", "Hol"}, {"MGRWOT", "AdjH"},  {"TIPS", "Tips"},
};

void ImportQwest(RunContext& ctx, const QwestFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(Format(Value(Replace(TextOf(f.empNo), "NEMAX", "")), "#")));
    r.Division = Value(Trim(Replace(TextOf(f.dept), "MAX", "")));
    for (const QwestCode& c : kQwestCodes) {
        if (c.code != f.payCode) continue;
        // Every value goes to the writer, whose rule on zero values decides (0 hours are written).
        if (c.row == "Tips")
            r.Amount = Value(TextOf(f.hours));
        else
            r.Hours = f.hours;
        CategoryLine(ctx, c.row);
        return;
    }
    // An unknown pay code is reported; its line carries no value, and the writer drops it.
    ctx.prompts.MsgBox("Unknown PayCode found in the Qwest file: " + Trim(f.payCode), Buttons::Ok,
                       "Zentio: Qwest");
    r.Earning_Code = Value("?");
    WriteOutputRec(ctx);
}

void QwestBranch(RunContext& ctx) {
    OpenRunFiles(ctx);
    QwestFields f;
    const Into record[] = {&f.empNo, &f.dept, Skip, Skip, Skip, &f.payCode, &f.hours, Skip, Skip, Skip};
    // The value goes out as hours or, for tips, as an amount: a stop about it names its line and field.
    static constexpr NamedField kValues[] = {{7, "the hours"}, {7, "the amount"}};
    RecordPlaces places;
    ImportThenRead(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] { places.Import(kValues, [&] { ImportQwest(ctx, f); }); });
}

// ---- R-Power ----
// The rate and the minimum wage are currency values of four decimals. A rate that is none stops the record;
// a minimum wage that is none (an empty box) is a value of the window.
constexpr NamedField kRPowerRate[] = {{12, "Rate"}};

Currency CurrencyValue(const std::string& text, Fault notOne, const ValueName& what) {
    const std::string t = Trim(text);
    if (!IsNumeric(t)) throw RunFailure(notOne).Named(what).Value(t).Expected("a number");
    if (const std::optional<Currency> c = Currency::Parse(t)) return *c;
    throw RunFailure(Fault::NotOfItsKind).Named(what).Value(t).Expected("an amount the program can hold");
}

void RPowerBranch(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    std::string ssn, type, rate, amount;
    Value hours;
    const Into record[] = {&ssn, Skip, Skip, Skip, Skip, &type, Skip, Skip, Skip, &hours, &amount, &rate};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] {
            places.Import(kRPowerRate, [&] {
                ResetRecord(ctx);
                // A key holding a control character is no heading: it stops the record, never passed over.
                if (!NumericKey(Value(Trim(ssn)), ValueName("the social security number")))
                    return;  // a heading
                st.TCcount += 1;
                r.SSN = Value(ssn);  // as written: leading zeros stay
                if (type == "TEM") {
                    r.Earning_Code = Value("01");
                    r.Hours = hours;
                    r.PayRate = Value(rate);
                } else if (type == "TPC") {
                    r.Earning_Code = Value("15");
                    r.Amount = Value(amount);
                } else if (type == "OTT") {
                    const Currency minWage =
                        CurrencyValue(ctx.Text("txtMinWage"), Fault::WindowValue, "the Min Wage box");
                    const Currency payRate = CurrencyValue(rate, Fault::NotANumber, kRPowerRate[0].subject);
                    // 1.5 x the wage in currency units: exact, as 2 x rate >= 3 x wage.
                    const bool fullRate = static_cast<__int128>(payRate.Units()) * 2 >=
                                          static_cast<__int128>(minWage.Units()) * 3;
                    r.Earning_Code = Value(fullRate ? "02" : "12");
                    r.PayRate = fullRate ? Value(rate) : Value("");
                    r.Hours = hours;
                } else {
                    return;
                }
                WriteOutputRec(ctx);
            });
        },
        CountAt::Never);
}

void BranchPrc(RunContext& ctx) {
    PrcBranch(ctx);
}
void BranchQuickBooks(RunContext& ctx) {
    QuickBooksBranch(ctx);
}
void BranchQwest(RunContext& ctx) {
    QwestBranch(ctx);
}
void BranchRPower(RunContext& ctx) {
    RPowerBranch(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable PrcQwestBranches() {
    static const BranchEntry kBranches[] = {
        {"PRC", BranchPrc},
        {"QuickBooks", BranchQuickBooks},
        {"Qwest", BranchQwest},
        {"R-Power", BranchRPower},
    };
    return kBranches;
}

}  // namespace zentio

// "Zavodas" and "Zavoda's Sales": one restaurant client's punch export and its sales workbook.
//
// "Zavodas": one comma-separated line per worked span or break (no quoting, no heading line). Hours come from
// the actual in and out clock times (across midnight when the out time is earlier); a "BR" line is a break
// and subtracts its length from the regular hours; tips in cents go out as an amount.
// "Zavoda's Sales": a workbook, heading in row 1, then name, social security number and total sales per row.
// Rows that cannot be paid (no SSN, an amount that is no number or zero) are shown to the operator and
// skipped.
#include <memory>
#include <string>
#include <string_view>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/common/comma_cut.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/workbook.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Zavodas"

struct ZavodasFields {
    std::string ZavodaRec;
    std::string ShStore, ShTransCode, ShEmpNo, ShDate, ShClockIn, ShActIn, ShClockOut, ShActOut, ShJob,
        ShPayRate, ShSSN, ShTips;
};

constexpr int64_t kZavodaFields = 12;

// Cuts the line at plain commas: eleven fields, then everything after the eleventh comma as the tips. A line
// that ends before its eleventh comma stops the record; so does one that holds a comma after the tips (the
// empty fields a spreadsheet program pads at the end of every line, or one more column): the tips would be
// read as the rest of the line, values and commas together.
void CutZavodaLine(RunContext& ctx, ZavodasFields& f) {
    std::string* fields[] = {&f.ShStore,   &f.ShTransCode, &f.ShEmpNo,    &f.ShDate,
                             &f.ShClockIn, &f.ShActIn,     &f.ShClockOut, &f.ShActOut,
                             &f.ShJob,     &f.ShPayRate,   &f.ShSSN};
    const std::string_view line = f.ZavodaRec;
    size_t start = 0;
    int n = 0;
    for (std::string* field : fields) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) throw ShortRecord(ctx, 1, n + 1, kZavodaFields, Unit::Fields);
        field->assign(line.substr(start, comma - start));
        start = comma + 1;
        ++n;
    }
    RefuseValuesInLastField(line, start, kZavodaFields);
    f.ShTips.assign(line.substr(start));
}

// Minutes of the day of a clock time "h:mm" (anything after the two minute digits is ignored).
long MinutesOfDay(std::string_view time, const ValueName& what) {
    const size_t colon = time.find(':');
    const std::string hours(time.substr(0, colon));
    const std::string minutes(colon == std::string_view::npos ? std::string_view()
                                                              : time.substr(colon + 1, 2));
    if (colon == std::string_view::npos || !IsNumeric(hours) || !IsNumeric(minutes))
        throw RunFailure(Fault::NotOfItsKind)
            .Named(what)
            .Value(std::string(time))
            .Expected("a time of hours and minutes (7:00, 18:55)");
    return static_cast<long>(CDbl(hours)) * 60 + static_cast<long>(CDbl(minutes));
}

void Zavodas(RunContext& ctx, ZavodasFields& f, const RowBoxes& reg, const RowBoxes& tips) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    CutZavodaLine(ctx, f);

    std::string ssn = f.ShSSN;
    while (Trim(ssn).size() < 9) ssn = "0" + Trim(ssn);
    if (ssn == "000000000") ssn.clear();

    r.Employee_no = Value(f.ShEmpNo);
    r.Division = Value(f.ShStore);
    r.Branch = Value("Crew");
    r.Department = Value(f.ShJob);
    r.SSN = Value(ssn);
    // A rate in exponent form ("2e2") is not "no number, so no rate": the run stops on it.
    static const ValueName kRate{"the pay rate", FieldNo(10)};
    RequireNumberFieldForm(Value(f.ShPayRate), kRate);
    if (IsNumeric(f.ShPayRate) && CDbl(f.ShPayRate) != 0)
        r.PayRate = Value(Format(CDbl(f.ShPayRate) / 100, ".00"));

    // A break runs from the actual out time back to the actual in time.
    const bool isBreak = f.ShTransCode == "BR";
    const ValueName actualIn{"the actual in time", FieldNo(6)}, actualOut{"the actual out time", FieldNo(8)};
    const long start = isBreak ? MinutesOfDay(f.ShActOut, actualOut) : MinutesOfDay(f.ShActIn, actualIn);
    const long end = isBreak ? MinutesOfDay(f.ShActIn, actualIn) : MinutesOfDay(f.ShActOut, actualOut);
    const long minutes = end < start ? (1440 - start) + end : end - start;
    std::string hours = Format(static_cast<double>(minutes) / 60, ".00");
    if (hours != ".00") {
        if (isBreak) hours = "-" + Trim(hours);
        r.Hours = Value(hours);
        r.Amount = Value();
        CategoryLine(ctx, reg);
    }

    if (f.ShTips != "0" && !f.ShTips.empty()) {
        if (!IsNumeric(f.ShTips)) throw NotANumber({"the tips", FieldNo(kZavodaFields)}, f.ShTips);
        r.Hours = Value();
        r.Amount = Value(Format(CDbl(f.ShTips) / 100, ".00"));
        CategoryLine(ctx, tips);
    }
}

// Every line is a record, the first and the last included; the summary counts the lines read.
void ReadZavodas(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    ZavodasFields& f = st.Fields<ZavodasFields>();
    const RowBoxes reg = Row(ctx, "Reg");
    const RowBoxes tips = Row(ctx, "Tips");
    ImportThenRead(
        ctx, 1, [&] { return ReadLine(ctx, 1, f.ZavodaRec); }, [&] { Zavodas(ctx, f, reg, tips); });
}

// ---------------------------------------------------------------------------------------------------------
// "Zavoda's Sales"

// One row: checked, then its amount goes to the Sales row under the employee's SSN (no employee number).
void ZavodaSales(RunContext& ctx, const RowBoxes& sales) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx, Keep::Name | Keep::Amount | Keep::SSN);  // taken from the row
    std::string ssn = Replace(r.SSN.Text(), "-", "");
    r.SSN = Value(ssn);
    const std::string amount = r.Amount.Text();
    // An amount the import line cannot carry (a control character typed into the cell, "1,250.00") stops
    // before the tests below could pass it over as "not numeric", naming its cell.
    RequireCarriable(r.Amount, NumberField::Amount, Column("C"));
    std::string_view problem;
    // The SSN is the employee's key: one holding a control character is no row to show and skip.
    if (Trim(ssn).empty() || !NumericKey(Value(ssn), {"the social security number", Column("B")}))
        problem = "Zentio - SSN is Blank or not Numeric";
    else if (!IsNumeric(amount))
        problem = "Zentio - Amount is not Numeric";
    else if (CDbl(amount) == 0)
        problem = "Zentio - Amount is Zero";
    if (!problem.empty()) {
        const std::string message =
            "SSN: " + Trim(ssn) + "\rName: " + Trim(r.Employee_Name.Text()) + "\rAmount: " + Trim(amount);
        ctx.prompts.MsgBox(message, Buttons::Ok, std::string(problem));
        return;
    }
    while (Trim(ssn).size() < 9) ssn = "0" + Trim(ssn);
    r.SSN = Value(ssn);
    r.Hours = Value();
    r.Amount = Value(amount);
    CategoryLine(ctx, sales);
}

// Rows from 2 up to the first whose name is blank, or the sheet's last used row when no blank row ends it.
void ReadZavodaSales(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;
    const RowBoxes sales = Row(ctx, "Sales");
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    WalkRows(ctx, *sheet, RowWalk(2).UntilBlank("A").Counting(RowCount::BeforeImport), [&](int64_t row) {
        r.Employee_Name = ReadCell(ctx, *sheet, "A", row);
        r.SSN = Value(ReadCell(ctx, *sheet, "B", row).Text());
        r.Amount = Value(ReadCell(ctx, *sheet, "C", row).Text());
        ZavodaSales(ctx, sales);
    });
}

void BranchZavodas(RunContext& ctx) {
    ReadZavodas(ctx);
}
void BranchZavodaSales(RunContext& ctx) {
    ReadZavodaSales(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable ZavodasBranches() {
    static const BranchEntry kBranches[] = {
        {"Zavodas", BranchZavodas},
        {"Zavoda's Sales", BranchZavodaSales},
    };
    return kBranches;
}

}  // namespace zentio

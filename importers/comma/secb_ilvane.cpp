// "SECB" and "Ilvane": comma-separated exports with a heading line, one record per employee, read to their
// end by the importer.
//
// "SECB": six hours columns go to six category rows. An hours value counts by its exact number (0.25 hours
// are paid, not rounded away).
// "Ilvane": regular and overtime hours plus three code-and-value pairs: "D" hours go to Dbl, "U" earnings to
// row 16, "U" adjustments to row 15 and "S" adjustments (written without their sign) to row 17. The file
// number goes out as the export wrote it ("00123").
//
// A record is a fixed number of values (18 for SECB, 12 for Ilvane) wherever the lines break, so a record
// written over two lines is one record; a line holding values after a record's last would shift every record
// after it and stops the run, as does data that ends inside a record. An hours or amount value that would
// give a line and is neither blank nor a number stops the run naming the column, the value and the line
// that holds it (the second line of a record written over two).
#include <array>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "SECB"

struct SecbFields {
    Value EmployeeID, FName, Lname, SocialSecurity, FileNumber, Reg, OT, Vacation, Sick, PTO, Holiday,
        BusinessCall;
    std::string Unused[6];
};

void SecbHours(RunContext& ctx, const RowBoxes& row, const Value& v, std::string_view column) {
    const std::string hours = Trim(v.Text());
    if (!NonZero(Value(hours), column)) return;
    ctx.rec.Hours = Value(hours);
    ctx.rec.Amount = Value();
    CategoryLine(ctx, row);
}

void ReadSECB(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    SecbFields& f = st.Fields<SecbFields>();
    std::string heading;
    if (!ReadNextLine(ctx, 1, heading)) return;  // an empty file: nothing to convert
    const std::array<Into, 18> record = {&f.EmployeeID, &f.FName,     &f.Lname,     &f.SocialSecurity,
                                         &f.FileNumber, &f.Reg,       &f.OT,        &f.Vacation,
                                         &f.Sick,       &f.PTO,       &f.Holiday,   &f.BusinessCall,
                                         &f.Unused[0],  &f.Unused[1], &f.Unused[2], &f.Unused[3],
                                         &f.Unused[4],  &f.Unused[5]};
    const RowBoxes rows[] = {Row(ctx, "Reg"),   Row(ctx, "OT"),  Row(ctx, "Tips"),
                             Row(ctx, "Sales"), Row(ctx, "Hol"), Row(ctx, "Misc")};
    // The hours columns by their field and the export's heading.
    static constexpr NamedField kColumns[] = {{6, "Reg Hours"},      {7, "O/T Hours"}, {8, "Vacation"},
                                              {10, "Paid Time Off"}, {11, "Holiday"},  {12, "Business Call"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] {
            places.Import(kColumns, [&] {
                r.Employee_no = Value(Trim(f.EmployeeID.Text()));
                r.Employee_Name = Value(Trim(f.Lname.Text()) + ", " + Trim(f.FName.Text()));
                const Value* values[] = {&f.Reg, &f.OT, &f.Vacation, &f.PTO, &f.Holiday, &f.BusinessCall};
                for (size_t i = 0; i < 6; ++i) SecbHours(ctx, rows[i], *values[i], kColumns[i].subject);
            });
        });
}

// ---------------------------------------------------------------------------------------------------------
// "Ilvane"

struct IlvaneFields {
    Value CoCode, BatchId, FileNo, TempRate, Reg, OT, Hours3Code, Hours3Amount, Earn4Code, Earn4Amount,
        DedCode;
    std::string DedAmount;
};

void Ilvane(RunContext& ctx, const IlvaneFields& f, const RowBoxes* rows) {
    OutputRec& r = ctx.rec;
    r.Employee_no = f.FileNo;
    if (ctx.Checked("chkPayRate")) r.PayRate = f.TempRate;
    if (AboveZero(f.Reg, "Reg Hours")) RouteHours(ctx, rows[0], f.Reg);
    if (AboveZero(f.OT, "O/T Hours")) RouteHours(ctx, rows[1], f.OT);
    // A paired value is looked at only under a code that writes it.
    if (Trim(f.Hours3Code.Text()) == "D" && AboveZero(f.Hours3Amount, "Hours 3 Amount"))
        RouteHours(ctx, rows[2], f.Hours3Amount);
    const std::string dedCode = Trim(f.DedCode.Text());
    if (dedCode == "U" || dedCode == "S") RequireNumberOrBlank(Value(f.DedAmount), "Adjust Ded Amount");
    if (IsNumeric(f.DedAmount) && CDbl(f.DedAmount) != 0) {
        const std::string& code = dedCode;
        if (code == "U")
            RouteAmount(ctx, rows[3], Value(f.DedAmount));
        else if (code == "S")
            RouteAmount(ctx, rows[4], Value(Replace(f.DedAmount, "-", "")));
    }
    if (Trim(f.Earn4Code.Text()) == "U" && AboveZero(f.Earn4Amount, "Earnings 4 Amount"))
        RouteAmount(ctx, rows[5], Value(f.Earn4Amount.Text()));
}

void ReadIlvane(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    IlvaneFields& f = st.Fields<IlvaneFields>();
    const std::array<Into, 12> record = {
        &f.CoCode,     &f.BatchId,      Into::Text(&f.FileNo), &f.TempRate,    &f.Reg,     &f.OT,
        &f.Hours3Code, &f.Hours3Amount, &f.Earn4Code,          &f.Earn4Amount, &f.DedCode, &f.DedAmount};
    // The heading record.
    bool any = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1),
                  [&] { any = ReadRecordOverLines(ctx, 1, record) == ReadResult::Record; });
    if (!any) return;  // an empty file: nothing to convert
    const RowBoxes rows[] = {Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "Dbl"),
                             Row(ctx, "15"),  Row(ctx, "17"), Row(ctx, "16")};
    // The values tested by their field and the export's heading.
    static constexpr NamedField kValues[] = {{5, "Reg Hours"},
                                             {6, "O/T Hours"},
                                             {8, "Hours 3 Amount"},
                                             {10, "Earnings 4 Amount"},
                                             {12, "Adjust Ded Amount"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] { places.Import(kValues, [&] { Ilvane(ctx, f, rows); }); });
}

void BranchSECB(RunContext& ctx) {
    ReadSECB(ctx);
}
void BranchIlvane(RunContext& ctx) {
    ReadIlvane(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable SecbIlvaneBranches() {
    static const BranchEntry kBranches[] = {
        {"SECB", BranchSECB},
        {"Ilvane", BranchIlvane},
    };
    return kBranches;
}

}  // namespace zentio

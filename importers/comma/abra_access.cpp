// Three small exports:
//  - "ABRA": one workbook row per line, carrying its own pay code (E/D letter + earning code);
//  - "Access": a 21-column comma-separated payroll sheet, nine value columns routed to category rows;
//  - "AccroPrint v2.0": a 12-column comma-separated hours export, seven hours columns routed to rows.
#include <array>
#include <memory>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/workbook.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "ABRA": first worksheet, no heading row. A: pay code ("E01", "D11": E/D letter, then the earning code),
// B: name, C: employee number, D: hours, E: amount, F: division (text). The first row whose pay code is blank
// ends the data; a sheet without such a row is read up to its last used row.
struct AbraFields {
    Value ABRA_PayCode, ABRA_EmpName, ABRA_EmpNo, ABRA_Hours, ABRA_Amount;
    std::string ABRA_Division;
};

void ABRA(RunContext& ctx, const AbraFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(f.ABRA_EmpNo.Text()));
    r.Employee_Name = Value(Trim(f.ABRA_EmpName.Text()));
    r.Hours = f.ABRA_Hours;  // as the cell holds it
    r.Amount = Value(Format(f.ABRA_Amount, ".00"));
    // The pay code is cut as the cell holds it: a one-character code has an empty earning code.
    const std::string payCode = f.ABRA_PayCode.Text();
    r.DorE = Value(Left(payCode, 1));
    r.Earning_Code = Value(Mid(payCode, 2));
    r.Division = Value(f.ABRA_Division);
    WriteOutputRec(ctx);
}

void BranchABRA(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    AbraFields& f = st.Fields<AbraFields>();

    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;

    f.ABRA_PayCode = Value("Start");
    // The pay code decides whether the row is one; the other cells of the row that ends the data are not
    // used, and are read only for the rows converted.
    const auto blankPayCode = [&](int64_t row) {
        f.ABRA_PayCode = ReadCell(ctx, *sheet, "A", row);
        return Trim(f.ABRA_PayCode.Text()).empty();
    };
    WalkRows(ctx, *sheet, RowWalk(1).Until(blankPayCode).Counting(RowCount::BeforeImport), [&](int64_t row) {
        f.ABRA_EmpName = ReadCell(ctx, *sheet, "B", row);
        f.ABRA_EmpNo = ReadCell(ctx, *sheet, "C", row);
        f.ABRA_Hours = ReadCell(ctx, *sheet, "D", row);
        f.ABRA_Amount = ReadCell(ctx, *sheet, "E", row);
        f.ABRA_Division = ReadCell(ctx, *sheet, "F", row).Text();
        ABRA(ctx, f);
    });
}

// ---------------------------------------------------------------------------------------------------------
// "Access": a heading record, then records of 21 fields. Regular hours, department, HSA and the last column
// are text fields (their characters as read); the other hours columns are written as read, so they are held
// as read too; the others are untyped. Amount columns may carry a "$".
struct AccessFields {
    Value Acc_Name, Acc_Date, Acc_EmpID, Acc_Salary, Acc_Class;
    std::string Acc_REG;
    Value Acc_OT, Acc_CTO, Acc_Holiday, Acc_Bonus, Acc_Method;
    std::string Acc_Dept;
    Value Acc_Cell, Acc_Mile, Acc_Other, Acc_Note, Acc_Garnish;
    std::string Acc_HSA;
    Value Acc_HSAer, Acc_PayMeth;
    std::string AccPay;
};

struct AccessRows {
    RowBoxes reg, ot, dbl, tips, hol, sales, misc, disb, abs;
};

void Access(RunContext& ctx, AccessFields& f, const AccessRows& rows) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(f.Acc_EmpID.Text()));

    // A value that is no number ("n/a", "8h") would give no line: the record stops, naming it by the
    // heading's column name.
    auto hours = [&](const Value& v, const RowBoxes& row, const ValueName& what) {
        if (AboveZero(v, what)) RouteHours(ctx, row, v, what);
    };
    auto amount = [&](const Value& v, const RowBoxes& row, const ValueName& what) {
        const Value a = DollarAmount(v, what);
        if (AboveZero(a, what)) RouteAmount(ctx, row, a, what);
    };
    hours(Value(f.Acc_REG), rows.reg, {"REG", FieldNo(6)});
    hours(f.Acc_OT, rows.ot, {"OT", FieldNo(7)});
    amount(f.Acc_Salary, rows.dbl, {"Salary", FieldNo(4)});
    hours(f.Acc_CTO, rows.tips, {"CTO", FieldNo(8)});
    hours(f.Acc_Holiday, rows.hol, {"Holiday", FieldNo(9)});
    amount(f.Acc_Bonus, rows.sales, {"Bonus", FieldNo(10)});
    amount(f.Acc_Cell, rows.misc, {"Cell", FieldNo(13)});
    amount(f.Acc_Mile, rows.disb, {"Mile", FieldNo(14)});
    amount(f.Acc_Other, rows.abs, {"Other", FieldNo(15)});
}

void BranchAccess(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    AccessFields& f = st.Fields<AccessFields>();
    const AccessRows rows{Row(ctx, "Reg"),  Row(ctx, "OT"),   Row(ctx, "Dbl"),
                          Row(ctx, "Tips"), Row(ctx, "Hol"),  Row(ctx, "Sales"),
                          Row(ctx, "Misc"), Row(ctx, "Disb"), Row(ctx, "Abs")};
    const std::array<Into, 21> record = {&f.Acc_Name,
                                         &f.Acc_Date,
                                         &f.Acc_EmpID,
                                         &f.Acc_Salary,
                                         &f.Acc_Class,
                                         &f.Acc_REG,
                                         Into::Text(&f.Acc_OT),
                                         Into::Text(&f.Acc_CTO),
                                         Into::Text(&f.Acc_Holiday),
                                         &f.Acc_Bonus,
                                         &f.Acc_Method,
                                         &f.Acc_Dept,
                                         &f.Acc_Cell,
                                         &f.Acc_Mile,
                                         &f.Acc_Other,
                                         &f.Acc_Note,
                                         &f.Acc_Garnish,
                                         &f.Acc_HSA,
                                         &f.Acc_HSAer,
                                         &f.Acc_PayMeth,
                                         &f.AccPay};
    if (ReadFields(ctx, 1, record) == ReadResult::EndOfData) return;  // the heading record
    // Records without an employee ID are read and passed over, not counted.
    ReadThenImport(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); },
        [&] {
            if (Trim(f.Acc_EmpID.Text()).empty()) return;
            Access(ctx, f, rows);
            st.TCcount += 1;
        },
        CountAt::Never);
}

// ---------------------------------------------------------------------------------------------------------
// "AccroPrint v2.0": a heading record, then records of 12 fields: export ID, employee number, shift, then
// the hours of Reg, OT1, OT2, Vac, Hol, Sick, Other, the name and the badge. The export writes an unused
// column as "0.00", which is not written. The seven hours columns are compared and written by their
// characters as read: "0.00" gives no line, anything else goes to the writer as it stands ("0" gives a line
// of 0 hours, since an empty amount is not zero; an empty column gives a line that carries nothing, which the
// writer drops).
struct AccroPrintFields {
    Value AP_ExportID, AP_EmpNo, AP_Shift;
    Value AP_Reg, AP_OT1, AP_OT2, AP_Vac, AP_Hol, AP_Sick, AP_Other;  // their characters as read
    Value AP_Name;
    std::string AP_Badge;
};

void AccroPrintV20(RunContext& ctx, const AccroPrintFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Shift = Value(Format(f.AP_Shift, "#"));
    r.Employee_no = Value(Format(f.AP_EmpNo, "#"));
    r.Employee_Name = f.AP_Name;
    const std::pair<const char*, const Value*> columns[] = {
        {"Reg", &f.AP_Reg}, {"OT", &f.AP_OT1},     {"Dbl", &f.AP_OT2},    {"Tips", &f.AP_Vac},
        {"Hol", &f.AP_Hol}, {"Sales", &f.AP_Sick}, {"Misc", &f.AP_Other},
    };
    // Amount is left as the run's reset made it (empty): only hours lines are written.
    for (const auto& [row, hours] : columns) {
        if (hours->Text() == "0.00") continue;
        r.Hours = *hours;
        CategoryLine(ctx, row);
    }
}

void BranchAccroPrint(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    AccroPrintFields& f = st.Fields<AccroPrintFields>();
    const std::array<Into, 12> record = {&f.AP_ExportID,
                                         &f.AP_EmpNo,
                                         &f.AP_Shift,
                                         Into::Text(&f.AP_Reg),
                                         Into::Text(&f.AP_OT1),
                                         Into::Text(&f.AP_OT2),
                                         Into::Text(&f.AP_Vac),
                                         Into::Text(&f.AP_Hol),
                                         Into::Text(&f.AP_Sick),
                                         Into::Text(&f.AP_Other),
                                         &f.AP_Name,
                                         &f.AP_Badge};
    if (ReadFields(ctx, 1, record) == ReadResult::EndOfData) return;  // the heading record
    ReadThenImport(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); }, [&] { AccroPrintV20(ctx, f); });
}

}  // namespace

}  // namespace zentio

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AbraAccessBranches() {
    static const BranchEntry kBranches[] = {
        {"ABRA", BranchABRA},
        {"Access", BranchAccess},
        {"AccroPrint v2.0", BranchAccroPrint},
    };
    return kBranches;
}

}  // namespace zentio

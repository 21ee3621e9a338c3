// "Resource": a payroll register saved as a workbook, one row per employee and cheque under a heading row.
// Each row gives up to nine lines with fixed earning codes; the salary and regular-hours lines take theirs
// from the row's pay code (characters 2 and 3: "E01" gives "01"). The category rows are not used. Column C is
// the employee number; with "Branch" (chkBr) ticked, the cost center of column M is the line's branch. The
// data ends at the first row whose column A (the name) is blank, even when rows after it hold data.
//
// A value gives a line when it reads as a number above 0. Amounts are written with two decimals, hours as
// the workbook holds them. Cell-phone and mileage reimbursements are deductions ("D"); every other line is
// an earning ("E"), the other amount after them included.
#include <cstdint>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/workbook_input.h"

namespace zentio {
namespace {

enum class Kind { Hours, Amount };

struct Item {
    const char* column;
    const char* dorE;
    const char* code;  // nullptr: the row's pay code
    Kind kind;
};

// In the order the lines are written.
constexpr Item kItems[] = {
    {"D", "E", nullptr, Kind::Amount},  // E01Salary
    {"G", "E", nullptr, Kind::Hours},   // EO2 Regular Hours
    {"H", "E", "03", Kind::Hours},      // E03 Overtime Hours
    {"I", "E", "04", Kind::Hours},      // E04 CTO
    {"J", "E", "06", Kind::Hours},      // E06 Holiday
    {"K", "E", "12", Kind::Amount},     // Bonus
    {"N", "D", "09", Kind::Amount},     // pCellPhone
    {"O", "D", "10", Kind::Amount},     // pMileage
    {"P", "E", "11", Kind::Amount},     // pOther
};

void BranchResource(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet& sheet = *in.sheet;
    const bool branch = ctx.Checked("chkBr");

    st.TCcount = 0;
    WalkRows(ctx, sheet,
             RowWalk(2)
                 .Until([&](int64_t row) { return ReadTrimmed(sheet, "A", row).empty(); })
                 .Counting(RowCount::AfterImport),
             [&](int64_t row) {
                 ResetRecord(ctx);
                 r.Employee_no = Value(ReadTrimmed(sheet, "C", row));
                 r.Branch = Value(branch ? ReadTrimmed(sheet, "M", row) : std::string());
                 const std::string payCode = Mid(TextOf(ReadCell(sheet, "F", row)), 2, 2);
                 for (const Item& item : kItems) {
                     const Value cell = ReadCell(sheet, item.column, row);
                     const std::string value = Trim(TextOf(cell));
                     if (!AboveZero(Value(value))) continue;
                     r.DorE = Value(item.dorE);
                     r.Earning_Code = Value(item.code ? std::string(item.code) : payCode);
                     if (item.kind == Kind::Hours) {
                         r.Hours = cell;
                         r.Amount = Value("");
                     } else {
                         r.Hours = Value("");
                         r.Amount = Value(Format(Value(value), "0.00"));
                     }
                     WriteOutputRec(ctx);
                 }
             });
}

constexpr BranchEntry kBranches[] = {
    {"Resource", BranchResource},
};

}  // namespace

BranchTable ResourceBranches() {
    return kBranches;
}

}  // namespace zentio

// "Resource": a payroll register saved as a workbook, one row per employee and cheque under a heading row.
// Each row gives up to nine lines with fixed earning codes; the salary and regular-hours lines take theirs
// from the row's pay code (characters 2 and 3: "E01" gives "01"). The category rows are not used. Column C is
// the employee number; with "Branch" (chkBr) ticked, the cost center of column M is the line's branch. The
// data ends at the first row whose column A (the name) is blank, even when rows after it hold data.
//
// A value gives a line when it reads as a number above 0; a text that is no number stops the run. Amounts
// are written with two decimals, hours as the workbook holds them. Cell-phone and mileage reimbursements are
// deductions ("D"); every other line is an earning ("E"), the other amount after them included.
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
    const char* title;  // the register's column title, for messages
    const char* dorE;
    const char* code;  // nullptr: the row's pay code
    Kind kind;
};

// In the order the lines are written.
constexpr Item kItems[] = {
    {"D", "E01Salary", "E", nullptr, Kind::Amount},
    {"G", "EO2 Regular Hours", "E", nullptr, Kind::Hours},
    {"H", "E03 Overtime Hours", "E", "03", Kind::Hours},
    {"I", "E04 CTO", "E", "04", Kind::Hours},
    {"J", "E06 Holiday", "E", "06", Kind::Hours},
    {"K", "Bonus", "E", "12", Kind::Amount},
    {"N", "pCellPhone", "D", "09", Kind::Amount},
    {"O", "pMileage", "D", "10", Kind::Amount},
    {"P", "pOther", "E", "11", Kind::Amount},
};

// The value of an item's cell, tested for a line: a number above 0 gives one, an empty cell or any other
// number none. A text that is no number ("n/a", "8h") cannot be tested: the run stops, naming the column,
// its title and the value (the walk adds the row and the workbook).
bool ItemWritten(const Item& item, const std::string& value) {
    return AboveZero(Value(value), {item.title, Column(item.column)});
}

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
                 .Until([&](int64_t row) { return ReadTrimmed(ctx, sheet, "A", row).empty(); })
                 .Counting(RowCount::AfterImport),
             [&](int64_t row) {
                 ResetRecord(ctx);
                 r.Employee_no = Value(ReadTrimmed(ctx, sheet, "C", row));
                 r.Branch = Value(branch ? ReadTrimmed(ctx, sheet, "M", row) : std::string());
                 // The pay code is read where an item takes its code from it.
                 const auto payCode = [&] { return Mid(TextOf(ReadCell(ctx, sheet, "F", row)), 2, 2); };
                 for (const Item& item : kItems) {
                     const Value cell = ReadCell(ctx, sheet, item.column, row);
                     const std::string value = Trim(TextOf(cell));
                     if (!ItemWritten(item, value)) continue;
                     r.DorE = Value(item.dorE);
                     r.Earning_Code = Value(item.code ? std::string(item.code) : payCode());
                     if (item.kind == Kind::Hours) {
                         r.Hours = cell;
                         r.Amount = Value("");
                     } else {
                         r.Hours = Value("");
                         r.Amount = Value(Format(Value(value), "0.00"));
                     }
                     const ValueName name{item.title, Column(item.column)};
                     const NamedValues named(ctx, &name, &name);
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

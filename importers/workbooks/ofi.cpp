// "OFI": a job-ticket listing in a workbook, one row per ticket line, grouped by employee. Column B holds the
// employee's name followed by the employee number, D the item (characters 2 and 3 are the earning code), E
// the hours. Tickets other than regular time ("01") are written at once; regular hours are summed per group
// and written when the group closes, up to 40 as "01" and beyond as "02". A row whose E is not a number (a
// total or blank row), a ticket of another employee, and the end of the sheet close a group.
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

// Name and number of column B: a number of three digits when the third character from the end is a digit
// ("SMITH 106"), else of two ("SMITH 06").
void SplitEmployee(OutputRec& r, const std::string& b) {
    const int64_t len = static_cast<int64_t>(b.size());
    const std::string third = len >= 3 ? Mid(b, len - 2, 1) : std::string();
    const int digits = (!third.empty() && third[0] >= '0' && third[0] <= '9') ? 3 : 2;
    r.Employee_Name = Value(Trim(Left(b, len - digits)));
    r.Employee_no = Value(Right(b, digits));
}

// The regular hours of the group just closed: a currency total, each ticket's hours added as an amount of
// four places (two tickets of 8.33333 hours are 16.6666).
void WriteRegular(RunContext& ctx, Currency& total) {
    OutputRec& r = ctx.rec;
    constexpr Currency kForty = Currency::FromUnits(40 * Currency::kUnitsPerOne);
    if (!total.IsZero()) {
        r.Amount = Value("");
        if (total <= kForty) {
            r.Hours = Value(total.Text());
            r.Earning_Code = Value("01");
            WriteOutputRec(ctx);
        } else {
            r.Hours = Value("40");
            r.Earning_Code = Value("01");
            WriteOutputRec(ctx);
            r.Hours = Value((total - kForty).Text());
            r.Earning_Code = Value("02");
            WriteOutputRec(ctx);
        }
    }
    total = Currency();
}

void BranchOfi(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    r.DorE = Value("E");
    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;
    st.TCcount = 0;
    Currency total;
    std::string group;  // column B of the group's tickets
    const ValueName hoursName{"the hours", Column("E")};
    WalkRows(ctx, *sheet, RowWalk(2), [&](int64_t row) {
        const Value e = ReadCell(ctx, *sheet, "E", row);
        // Hours holding a character no line can carry, or in exponent form, are no total row's: the run
        // stops before the test below could take them for one.
        RequireNumberFieldForm(e, hoursName);
        if (!IsNumeric(e)) {
            WriteRegular(ctx, total);
            return;
        }
        const std::string b = TextOf(ReadCell(ctx, *sheet, "B", row));
        if (b != group) WriteRegular(ctx, total);  // another employee's tickets close the group
        group = b;
        ++st.TCcount;
        SplitEmployee(r, b);
        r.Earning_Code = Value(Mid(TextOf(ReadCell(ctx, *sheet, "D", row)), 2, 2));
        if (r.Earning_Code.Text() == "01") {
            total += AmountOf(e, hoursName);
        } else {
            r.Hours = Value(Trim(TextOf(e)));
            r.Amount = Value("");
            WriteOutputRec(ctx);
        }
    });
    WriteRegular(ctx, total);  // the sheet ends inside a group
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable OfiBranches() {
    static const BranchEntry kBranches[] = {
        {"OFI", BranchOfi},
    };
    return kBranches;
}

}  // namespace zentio

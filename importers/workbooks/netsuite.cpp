// "NetSuite": an hours workbook, one row per employee under a heading row: A employee number, B last and
// C first name, then the hours of D regular, E overtime, F vacation, G holiday and H floating holiday,
// written to the rows Reg, OT, Dbl, Hol and Sales. The branch maps the rows itself; there is no importer.
//
// Column A is taken as the workbook holds it (a number as a number, a text "0042" as that text). The data
// ends at the first row whose column A is blank, even when rows after it hold data. An hours cell holding
// the text "0" (or the number 0) gives no line; an empty one reaches the writer, which drops a line that
// carries neither hours nor an amount.
#include <cstdint>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/workbook_input.h"

namespace zentio {
namespace {

struct HoursColumn {
    const char* column;
    const char* row;
};
constexpr HoursColumn kHoursColumns[] = {
    {"D", "Reg"}, {"E", "OT"}, {"F", "Dbl"}, {"G", "Hol"}, {"H", "Sales"},
};

void BranchNetSuite(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet& sheet = *in.sheet;

    st.TCcount = 0;
    WalkRows(ctx, sheet,
             RowWalk(2)
                 .Until([&](int64_t row) { return ReadTrimmed(ctx, sheet, "A", row).empty(); })
                 .Counting(RowCount::AfterImport),
             [&](int64_t row) {
                 r.Employee_no = ReadCell(ctx, sheet, "A", row);
                 r.Employee_Name =
                     Value(ReadTrimmed(ctx, sheet, "B", row) + ", " + ReadTrimmed(ctx, sheet, "C", row));
                 for (const HoursColumn& h : kHoursColumns) {
                     r.Hours = Value(ReadTrimmed(ctx, sheet, h.column, row));
                     if (r.Hours.Text() != "0") CategoryLine(ctx, h.row);
                 }
             });
}

constexpr BranchEntry kBranches[] = {
    {"NetSuite", BranchNetSuite},
};

}  // namespace

BranchTable NetSuiteBranches() {
    return kBranches;
}

}  // namespace zentio

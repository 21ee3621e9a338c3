// "Namely": an hours workbook, one row per employee under a heading row: A last name, B first name,
// C employee ID (the employee number), L regular, M overtime, N other and O time-off hours, written to the
// rows Reg, OT, Misc and Hol. The first row with a blank column A ends the data (or the last used row).
#include <memory>
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/comma/lake_austin_family.h"
#include "platform/sheets/workbook.h"

namespace zentio::lake_family {

void BranchNamely(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    st.Ready = true;
    InitFiles(ctx);

    std::unique_ptr<Workbook> book;
    const Worksheet* sheet = nullptr;
    StopOnFailure(ctx, "the workbook " + st.INFile, [&] {
        book = std::make_unique<Workbook>(Workbook::OpenWindowsPath(st.INFile));
        sheet = &book->Sheet(1);
    });
    const int64_t lastRow = sheet->LastRow();
    const RowBoxes rows[] = {Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "Misc"), Row(ctx, "Hol")};
    const char* columns[] = {"L", "M", "N", "O"};
    auto cell = [&](const char* col, int64_t row) { return Trim(TextOf(sheet->Cell(col, row))); };

    st.TCcount = 0;
    WorkbookRows(
        ctx, 2, [&](int64_t row) { return row > lastRow || cell("A", row).empty(); },
        [&](int64_t row) {
            r.Employee_no = Value(cell("C", row));
            r.Employee_Name = Value(cell("A", row) + ", " + cell("B", row));
            for (int k = 0; k < 4; ++k) {
                const std::string hours = cell(columns[k], row);
                if (!IsNumeric(hours) || CDbl(hours) <= 0) continue;
                r.Hours = Value(hours);
                CategoryLine(ctx, rows[k]);
            }
            st.TCcount += 1;
        });
}

}  // namespace zentio::lake_family

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable NamelyBranches() {
    static const BranchEntry kBranches[] = {
        {"Namely", lake_family::BranchNamely},
    };
    return kBranches;
}

}  // namespace zentio

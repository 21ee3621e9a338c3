// "Namely": an hours workbook, one row per employee under a heading row: A last name, B first name,
// C employee ID (the employee number), L regular, M overtime, N other and O time-off hours, written to the
// rows Reg, OT, Misc and Hol. The first row with a blank column A ends the data (or the last used row).
#include <memory>
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/workbook.h"

namespace zentio {
namespace {

void BranchNamely(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);

    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;
    const RowBoxes rows[] = {Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "Misc"), Row(ctx, "Hol")};
    const char* columns[] = {"L", "M", "N", "O"};
    // The names the hours are told by where they are no number or cannot be written, made once for every row.
    const ValueName what[] = {{"the regular hours", Column("L")},
                              {"the overtime hours", Column("M")},
                              {"the other hours", Column("N")},
                              {"the time-off hours", Column("O")}};
    auto cell = [&](const char* col, int64_t row) { return ReadTrimmed(ctx, *sheet, col, row); };

    st.TCcount = 0;
    WalkRows(ctx, *sheet, RowWalk(2).UntilBlank("A").Counting(RowCount::AfterImport), [&](int64_t row) {
        r.Employee_no = Value(cell("C", row));
        r.Employee_Name = Value(cell("A", row) + ", " + cell("B", row));
        for (int k = 0; k < 4; ++k) {
            const std::string hours = cell(columns[k], row);
            // Hours that are no number are not dropped without a word: the run stops naming the cell.
            if (!AboveZero(Value(hours), what[k])) continue;
            r.Hours = Value(hours);
            const NamedValues named(ctx, &what[k]);
            CategoryLine(ctx, rows[k]);
        }
    });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable NamelyBranches() {
    static const BranchEntry kBranches[] = {
        {"Namely", BranchNamely},
    };
    return kBranches;
}

}  // namespace zentio

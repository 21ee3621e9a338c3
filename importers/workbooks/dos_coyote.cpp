// "Dos Coyote": one workbook, one row per employee from row 3 (rows 1 and 2 are headings): A employee code,
// B name, C regular and D overtime hours, E, F and G amounts (captioned "Shoes", "Shirts" and "Uniform")
// under rows 15, 16 and 17. The first row with a blank column A ends the data. Earning codes are written
// with at least two digits (5 gives 05). Blank cells, hours of "0" and amounts of ".00" give no line; any
// other number (0.00 among them) goes to the writer, whose rule on zero values decides; a value that is no
// number stops the run naming it.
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

void DosCoyoteLine(RunContext& ctx, const RowBoxes& row) {
    ctx.rec.DorE = Value(row.ed->text);
    ctx.rec.Earning_Code = Value(Format(Value(row.code->text), "00"));
    WriteOutputRec(ctx);
}

void BranchDosCoyote(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);

    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    const RowBoxes amounts[] = {Row(ctx, "15"), Row(ctx, "16"), Row(ctx, "17")};
    auto cell = [&](const char* col, int64_t row) { return ReadTrimmed(ctx, *sheet, col, row); };

    // TCcount is the row counter; it ends one past the row that ended the data (a blank column A, or the
    // first row past the used rows).
    st.TCcount = 3;
    WalkRows(ctx, *sheet, RowWalk(3).UntilBlank("A").Counting(RowCount::RowNumber), [&](int64_t row) {
        r.Employee_no = Value(cell("A", row));
        r.Employee_Name = Value(cell("B", row));
        const std::string hours[] = {cell("C", row), cell("D", row)};
        const RowBoxes* hourRows[] = {&reg, &ot};
        const ValueName hoursNames[] = {{"the regular hours", Column("C")},
                                        {"the overtime hours", Column("D")}};
        for (int k = 0; k < 2; ++k) {
            if (!Numeric(Value(hours[k]), hoursNames[k])) continue;
            r.Amount = Value("");
            r.Hours = Value(hours[k]);
            const NamedValues named(ctx, &hoursNames[k]);
            if (hours[k] != "0") DosCoyoteLine(ctx, *hourRows[k]);
        }
        const char* columns[] = {"E", "F", "G"};
        // The amounts by the captions of their rows.
        static constexpr std::string_view kAmountNames[] = {"the Shoes amount", "the Shirts amount",
                                                            "the Uniform amount"};
        for (int k = 0; k < 3; ++k) {
            const std::string amount = cell(columns[k], row);
            const ValueName what{kAmountNames[k], Column(columns[k])};
            if (!Numeric(Value(amount), what)) continue;
            r.Amount = Value(amount);
            r.Hours = Value("");
            const NamedValues named(ctx, nullptr, &what);
            if (amount != ".00") DosCoyoteLine(ctx, amounts[k]);
        }
    });
    st.TCcount += 1;  // one past the row that ended the data
}

constexpr BranchEntry kBranches[] = {
    {"Dos Coyote", BranchDosCoyote},
};

}  // namespace

BranchTable DosCoyoteBranches() {
    return kBranches;
}

}  // namespace zentio

// "Freight": four workbooks of one pay period whose names differ in one word: the hourly pay workbook the
// operator picks ("... Hourly Pay ..."), then "timecard", "PTO" and "Non-Dayage". Each is a grid: employees
// down column A from row 3, pay columns across, and in row 2 a code cell per column: a first character "H"
// marks an hours column (anything else an amount column), its last two characters are the earning code. The
// earning codes come from the workbooks, every line is an earning ("E"), and no name is written.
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

struct FreightPass {
    std::string_view from;  // the word of the previous pass's name this pass's name replaces ("" = as chosen)
    std::string_view to;
    int lastColumn;  // pay columns are 2 (B) to lastColumn
};
constexpr std::array<FreightPass, 4> kPasses{{
    {"", "", 17},                   // hourly pay: B-Q
    {"Hourly Pay", "timecard", 9},  // time card: B-I
    {"timecard", "PTO", 4},         // paid time off: B-D
    {"PTO", "Non-Dayage", 5},       // non-drayage: B-E
}};

// Empty and "0" give no line; any other value goes to the writer as the cell holds it: a number (a text 0.00
// among them) meets the writer's rule on zero values, a text such as "n/a" is written as it stands.
bool NotZero(const Value& v) {
    const std::string t = Trim(TextOf(v));
    return !t.empty() && t != "0";
}

void FreightWorkbook(RunContext& ctx, const std::string& path, int lastColumn) {
    OutputRec& r = ctx.rec;
    const InputSheet in = OpenSheet(ctx, path);
    const Worksheet* sheet = in.sheet;
    // The first blank column A (or the end of the used rows) ends the grid; a totals row below the
    // employees is therefore not converted.
    WalkRows(ctx, *sheet, RowWalk(3).UntilBlank("A"), [&](int64_t row) {
        r.Employee_no = ReadCell(ctx, *sheet, "A", row);
        for (int col = 2; col <= lastColumn; ++col) {
            // A value that gives no line leaves its column's code cell unused.
            const Value data = ReadCell(ctx, *sheet, row, col);
            if (!NotZero(data)) continue;
            const std::string code = TextOf(ReadCell(ctx, *sheet, 2, col));
            r.Earning_Code = Value(Trim(Right(code, 2)));
            if (Left(code, 1) == "H") {
                r.Amount = Value("");
                r.Hours = data;
            } else {
                r.Hours = Value("");
                r.Amount = Value(TextOf(data));
            }
            if (NotZero(r.Hours) || NotZero(r.Amount)) WriteOutputRec(ctx);
        }
    });
}

void BranchFreight(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    ctx.rec.DorE = Value("E");

    // All four names first: a chosen name without "Hourly Pay" would read the same workbook twice, and a
    // missing workbook is reported before any line is written.
    std::array<std::string, kPasses.size()> paths;
    paths[0] = st.INFile;
    for (size_t k = 1; k < kPasses.size(); ++k) {
        paths[k] = Replace(paths[k - 1], kPasses[k].from, kPasses[k].to);
        if (paths[k] == paths[k - 1])
            StopRun(ctx, RunFailure(Fault::WorkbookWrong)
                             .In(paths[k - 1])
                             .Detail("its name does not hold \"" + std::string(kPasses[k].from) +
                                     "\", so the workbooks of the period that go with it cannot be named"));
    }
    // Each workbook by the word its name holds ("the PTO workbook").
    RequireSideFile(ctx, paths[0], "workbook");
    for (size_t k = 1; k < kPasses.size(); ++k)
        RequireSideFile(ctx, paths[k], std::string(kPasses[k].to) + " workbook");

    for (size_t k = 0; k < kPasses.size(); ++k) {
        st.INFile = paths[k];  // failures name the workbook being read
        FreightWorkbook(ctx, paths[k], kPasses[k].lastColumn);
    }
}

constexpr BranchEntry kBranches[] = {
    {"Freight", BranchFreight},
};

}  // namespace

BranchTable FreightBranches() {
    return kBranches;
}

}  // namespace zentio

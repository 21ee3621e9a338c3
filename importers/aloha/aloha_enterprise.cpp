// "Aloha Enterprise": the payroll export as a workbook, one row per employee and job, grouped by social
// security number, with total rows and a closing "Grand Total" row, which the export must hold (a sheet
// without it stops the run after its last used row). Employees are known by their social security number
// (column D); only rows holding a numeric one are converted, one line per column that is neither "0" nor
// empty. The import lines carry no employee number.
#include <memory>
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/workbook.h"

namespace zentio {
namespace {

// The columns that give lines, in the order they are written, with their rows.
struct EnterpriseColumn {
    std::string_view column;
    std::string_view row;
    bool hours;
};
constexpr EnterpriseColumn kColumns[] = {
    {"H", "Reg", true}, {"J", "OT", true},  {"L", "Dbl", false}, {"M", "Tips", false},
    {"N", "15", false}, {"O", "16", false}, {"P", "17", false},
};

// The status label is hidden again however the walk ends.
struct StatusGuard {
    RunContext& ctx;
    ~StatusGuard() { ctx.window["lblStatus"].visible = false; }
};

void AlohaEnterprise(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;
    RowBoxes rows[std::size(kColumns)];
    for (size_t i = 0; i < std::size(kColumns); ++i) rows[i] = Row(ctx, kColumns[i].row);
    const bool withRate = ctx.Checked("chkPayRate");
    OutputRec& r = ctx.rec;
    StatusGuard status{ctx};
    std::string aeStart = "Start";
    // The row's status text and the name its SSN is told by, made once: each row only puts in its count.
    constexpr std::string_view kStatus = "Processing Aloha Enterprise record: ";
    std::string statusText(kStatus);
    const ValueName ssnName{"the social security number", Column("D")};
    // Only the "Grand Total" row ends the rows, after it has been read like any other: a sheet without it may
    // have lost its last employees, so the walk stops the run after the last used row.
    WalkRows(ctx, *sheet,
             RowWalk(1)
                 .Until([&](int64_t) { return Left(aeStart, 5) == "Grand"; })
                 .ClosedBy("\"Grand Total\" row"),
             [&](int64_t row) {
                 statusText.resize(kStatus.size());
                 statusText += std::to_string(st.TCcount);
                 StatusText(ctx, statusText);
                 aeStart = ReadCell(ctx, *sheet, "A", row).Text();
                 const Value aeSSN = ReadCell(ctx, *sheet, "D", row);
                 st.TCcount += 1;
                 // The SSN is the employee's key: one holding a control character is no row to pass over.
                 if (!NumericKey(aeSSN, ssnName)) return;
                 ResetRecord(ctx);
                 r.Employee_Name = ReadCell(ctx, *sheet, "B", row);
                 r.SSN = Value(aeSSN.Text());
                 // The job (E) and the export ID (G) are not used; the rate only where the lines carry it.
                 const Value aeRate = withRate ? ReadCell(ctx, *sheet, "F", row) : Value();
                 for (size_t i = 0; i < std::size(kColumns); ++i) {
                     const std::string text = ReadCell(ctx, *sheet, kColumns[i].column, row).Text();
                     const std::string trimmed = Trim(text);
                     if (trimmed == "0" || trimmed.empty()) continue;
                     r.PayRate = aeRate;
                     if (kColumns[i].hours)
                         RouteHours(ctx, rows[i], Value(trimmed));
                     else
                         RouteAmount(ctx, rows[i], Value(text));
                 }
             });
}

void BranchAlohaEnterprise(RunContext& ctx) {
    AlohaEnterprise(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaEnterpriseBranches() {
    static const BranchEntry kBranches[] = {
        {"Aloha Enterprise", BranchAlohaEnterprise},
    };
    return kBranches;
}

}  // namespace zentio

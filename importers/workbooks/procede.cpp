// "Procede": a weekly report saved as a workbook. Each employee has a header row ("EmpId:" ... "Name:" ...
// "Role:") followed by total blocks whose values lie two rows below their labels: an on-call block (cash,
// holiday, vacation, personal and sick hours, weekly hours) and a punched-in block (weekly hours). Weekly
// hours are split at 40 into regular and overtime hours. Every row of the sheet counts as a record.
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

// A total's cell: what it holds, its column and its row (two rows below its label, not the row the walk
// stands on).
struct TotalCell {
    std::string_view what;
    std::string_view column;
    int64_t row;
};

// A total by its name and column, as the stops name it.
ValueName NameOf(const TotalCell& cell) {
    return {cell.what, Column(cell.column)};
}

// The value of a total's cell, or the stop naming that cell: a total the report always fills (`required`)
// cannot be empty, and no total can be a text that is no number (one holding an invisible character is named
// as such). A number cell gives its number.
double Total(RunContext& ctx, const Worksheet& sheet, const TotalCell& cell, bool required) {
    const Value v = ReadCell(ctx, sheet, cell.column, cell.row);
    if (const double* n = v.NumberIf()) return *n;
    const ValueName what = NameOf(cell);
    const std::string t = Trim(TextOf(v));
    try {
        if (t.empty() && !required) return 0;
        if (t.empty()) throw NotANumber(what, t);
        return CheckedNumberOf(Value(t), what);
    } catch (RunFailure& f) {
        throw f.InRow(cell.row);
    }
}

struct ProcedeRows {
    RowBoxes reg, ot, dbl, hol, tips, sales, misc;
};

void WeeklySplit(RunContext& ctx, const ProcedeRows& rows, double weekly) {
    OutputRec& r = ctx.rec;
    r.Amount = Value("");
    if (weekly > 40) {
        r.Hours = Value("40.00");
        CategoryLine(ctx, rows.reg);
        r.Hours = Value(Format(weekly - 40, ".00"));
        CategoryLine(ctx, rows.ot);
    } else {
        r.Hours = Value(Format(weekly, ".00"));
        CategoryLine(ctx, rows.reg);
    }
}

void ProcedeRow(RunContext& ctx, const Worksheet& sheet, const ProcedeRows& rows, int64_t row) {
    OutputRec& r = ctx.rec;
    RunState& st = ctx.state;
    const std::string a = TextOf(ReadCell(ctx, sheet, "A", row));
    st.inRec = a;
    if (Left(a, 6) == "EmpId:") {
        const auto name = a.find("Name:");
        const auto role = a.find("Role:");
        if (name == std::string::npos || role == std::string::npos || role < name + 5) {
            const char* lacks = name == std::string::npos   ? "lacks \"Name:\""
                                : role == std::string::npos ? "lacks \"Role:\""
                                                            : "holds \"Role:\" before the name";
            throw RunFailure(Fault::UnexpectedLine)
                .Subject("the employee heading")
                .At(Column("A"))
                .Value(a)
                .Detail(lacks);
        }
        r.Employee_no = Value(Trim(Mid(a, 7, 6)));
        r.Employee_Name = Value(Trim(a.substr(name + 5, role - name - 5)));
        return;
    }
    const int64_t v = row + 2;
    if (ReadTrimmed(ctx, sheet, "C", row) == "On call cash") {
        r.Hours = Value("");
        const TotalCell cashCell{"the on-call cash", "C", v};
        const double cash = Total(ctx, sheet, cashCell, true);
        if (cash != 0) {
            r.Amount = Value(Format(cash, ".00"));
            const ValueName name = NameOf(cashCell);
            const NamedValues named(ctx, nullptr, &name);
            CategoryLine(ctx, rows.misc);
        }
        r.Amount = Value("");
        const struct {
            std::string_view what, col;
            const RowBoxes* to;
        } hours[] = {{"the holiday hours", "E", &rows.hol},
                     {"the vacation hours", "G", &rows.dbl},
                     {"the personal hours", "H", &rows.tips},
                     {"the sick hours", "I", &rows.sales}};
        for (const auto& h : hours) {
            const TotalCell cell{h.what, h.col, v};
            const double n = Total(ctx, sheet, cell, false);
            if (n != 0) {
                r.Hours = Value(Format(n, ".00"));
                const ValueName name = NameOf(cell);
                const NamedValues named(ctx, &name);
                CategoryLine(ctx, *h.to);
            }
            r.Amount = Value("");
        }
        const double weekly = Total(ctx, sheet, {"the weekly hours", "J", v}, true);
        if (weekly != 0) WeeklySplit(ctx, rows, weekly);
        return;
    }
    if (ReadTrimmed(ctx, sheet, "H", row) == "Punched in") {
        r.Amount = Value("");
        const double weekly = Total(ctx, sheet, {"the punched-in weekly hours", "H", v}, true);
        if (weekly != 0) WeeklySplit(ctx, rows, weekly);
    }
}

void BranchProcede(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    // Rows and cells both come from the first worksheet, whichever sheet was active when it was saved.
    const InputSheet in = OpenInputSheet(ctx);
    const ProcedeRows rows{Row(ctx, "Reg"),  Row(ctx, "OT"),    Row(ctx, "Dbl"), Row(ctx, "Hol"),
                           Row(ctx, "Tips"), Row(ctx, "Sales"), Row(ctx, "Misc")};
    st.TCcount = 0;
    WalkRows(ctx, *in.sheet, RowWalk(1).Counting(RowCount::BeforeImport),
             [&](int64_t row) { ProcedeRow(ctx, *in.sheet, rows, row); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable ProcedeBranches() {
    static const BranchEntry kBranches[] = {
        {"Procede", BranchProcede},
    };
    return kBranches;
}

}  // namespace zentio

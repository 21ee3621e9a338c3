// "Procede": a weekly report saved as a workbook. Each employee has a header row ("EmpId:" ... "Name:" ...
// "Role:") followed by total blocks whose values lie two rows below their labels: an on-call block (cash,
// holiday, vacation, personal and sick hours, weekly hours) and a punched-in block (weekly hours). Weekly
// hours are split at 40 into regular and overtime hours. Every row of the sheet counts as a record.
#include <memory>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/comma/prevail_rapidpay.h"
#include "importers/common/frame.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/workbook.h"

namespace zentio {
namespace {

// A total the report always fills: empty or a text that is no number cannot be converted.
double RequiredTotal(const Value& v, const std::string& cell) {
    const std::string t = Trim(TextOf(v));
    if (t.empty()) throw RunFailure("cell " + cell + " is empty where a total is expected");
    if (!IsNumeric(t)) throw RunFailure("cell " + cell + " holds \"" + t + "\", which is not a number");
    return CDbl(t);
}

// An hours cell of the on-call block: empty counts as 0, a text that is no number cannot be converted.
double OptionalTotal(const Value& v, const std::string& cell) {
    const std::string t = Trim(TextOf(v));
    if (t.empty()) return 0;
    if (!IsNumeric(t)) throw RunFailure("cell " + cell + " holds \"" + t + "\", which is not a number");
    return CDbl(t);
}

std::string CellName(std::string_view col, int64_t row) {
    return std::string(col) + std::to_string(row);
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
    const std::string a = TextOf(sheet.Cell("A", row));
    st.inRec = a;
    if (Left(a, 6) == "EmpId:") {
        const auto name = a.find("Name:");
        const auto role = a.find("Role:");
        if (name == std::string::npos || role == std::string::npos || role < name + 5)
            throw RunFailure("the employee heading \"" + a + "\" lacks \"Name:\" or \"Role:\"");
        r.Employee_no = Value(Trim(Mid(a, 7, 6)));
        r.Employee_Name = Value(Trim(a.substr(name + 5, role - name - 5)));
        return;
    }
    const int64_t v = row + 2;
    if (Trim(TextOf(sheet.Cell("C", row))) == "On call cash") {
        r.Hours = Value("");
        const double cash = RequiredTotal(sheet.Cell("C", v), CellName("C", v));
        if (cash != 0) {
            r.Amount = Value(Format(cash, ".00"));
            CategoryLine(ctx, rows.misc);
        }
        r.Amount = Value("");
        const struct {
            const char* col;
            const RowBoxes* to;
        } hours[] = {{"E", &rows.hol}, {"G", &rows.dbl}, {"H", &rows.tips}, {"I", &rows.sales}};
        for (const auto& h : hours) {
            const double n = OptionalTotal(sheet.Cell(h.col, v), CellName(h.col, v));
            if (n != 0) {
                r.Hours = Value(Format(n, ".00"));
                CategoryLine(ctx, *h.to);
            }
            r.Amount = Value("");
        }
        const double weekly = RequiredTotal(sheet.Cell("J", v), CellName("J", v));
        if (weekly != 0) WeeklySplit(ctx, rows, weekly);
        return;
    }
    if (Trim(TextOf(sheet.Cell("H", row))) == "Punched in") {
        r.Amount = Value("");
        const double weekly = RequiredTotal(sheet.Cell("H", v), CellName("H", v));
        if (weekly != 0) WeeklySplit(ctx, rows, weekly);
    }
}

}  // namespace

void prevail_rapidpay::BranchProcede(RunContext& ctx) {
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

}  // namespace zentio

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable ProcedeBranches() {
    static const BranchEntry kBranches[] = {
        {"Procede", prevail_rapidpay::BranchProcede},
    };
    return kBranches;
}

}  // namespace zentio

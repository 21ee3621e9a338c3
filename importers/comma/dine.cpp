// The payroll period file of the DINE restaurant system, one comma-separated line per employee and job:
//  - "Ziviz's DINE": a heading line, then records whose 29th field is the corporate id (the employee number,
//    written with at least four digits); the job code goes to Job.
//  - "Ziviz's DINE - Dodud": no heading line and no SSN column; the job code goes to Department, the payroll
//    end date (yyyymmdd) fills the import line's date fields, and the corporate id carries the branch (its
//    first two characters) and the employee number (its last seven). The pay rate is written only when
//    "chkPayRate" is ticked.
// Regular, overtime, double-time and holiday hours go to rows Reg, OT, Dbl and Hol; tips and tippable sales
// are amounts under Tips and Sales. Earning codes are written with at least two digits (5 gives 05).
//
// Each line is cut on its own, so a short line can never borrow the fields of the next one (it stops the run
// naming the line), and every record is converted, the last one too.
#include <string>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// Field positions (1-based) of the two layouts.
struct DineLayout {
    size_t job;  // Job ("Ziviz's DINE") or Department ("Dodud")
    size_t rate;
    size_t firstName;
    size_t lastName;
    size_t reg, ot, dbl, hol;
    size_t tips;
    size_t date;  // 0: none
    size_t tipSales;
    size_t corporateId;
};
constexpr DineLayout kDine{2, 3, 7, 8, 10, 11, 12, 13, 15, 0, 28, 29};
constexpr DineLayout kDodud{2, 3, 7, 8, 9, 10, 11, 12, 14, 15, 27, 28};

// The six values of one record as the line delivered them.
struct DineValues {
    Value reg, ot, dbl, hol, tips;
    std::string dblText, tipSalesText;  // double time and tippable sales are read as text
};

// Used when not empty, numeric and not zero. Values read untyped (0.00 reads as the number 0).
bool Used(const Value& v) {
    if (const double* n = v.NumberIf()) return *n != 0;
    const std::string t = TextOf(v);
    return !Trim(t).empty() && IsNumeric(t) && CDbl(Value(t)) != 0;
}
// Double time and tippable sales are read as text: only the text "0" is zero here. A zero written with
// decimals ("0.00") goes to the writer, whose rule on zero values decides.
bool UsedText(const std::string& t) {
    const std::string trimmed = Trim(t);
    return !trimmed.empty() && IsNumeric(trimmed) && trimmed != "0";
}

void DineLine(RunContext& ctx, const RowBoxes& row) {
    ctx.rec.DorE = Value(row.ed->text);
    ctx.rec.Earning_Code = Value(Format(Value(row.code->text), "00"));
    WriteOutputRec(ctx);
}

struct DineRows {
    RowBoxes reg, ot, dbl, hol, tips, sales;
};

// One record's lines (the importer proper).
void DennysDINE(RunContext& ctx, const DineRows& rows, const DineValues& v) {
    OutputRec& r = ctx.rec;
    r.Amount = Value();
    auto hours = [&](const RowBoxes& row, const Value& value) {
        r.Hours = Value(CDbl(value));
        DineLine(ctx, row);
    };
    if (Used(v.reg)) hours(rows.reg, v.reg);
    if (Used(v.ot)) hours(rows.ot, v.ot);
    if (UsedText(v.dblText)) hours(rows.dbl, Value(v.dblText));
    if (Used(v.hol)) hours(rows.hol, v.hol);
    r.Hours = Value();
    if (Used(v.tips)) {
        r.Amount = Value(CDbl(v.tips));
        DineLine(ctx, rows.tips);
    }
    if (UsedText(v.tipSalesText)) {
        r.Amount = Value(CDbl(Value(v.tipSalesText)));
        DineLine(ctx, rows.sales);
    }
}

void ConvertLine(RunContext& ctx, const DineLayout& layout, bool dodud, const DineRows& rows) {
    const std::vector<Field> fields = SplitFields(ctx.state.inRec);
    const size_t needed = layout.corporateId;
    if (fields.size() < needed)
        throw RunFailure("the line holds " + std::to_string(fields.size()) + " of the " +
                         std::to_string(needed) + " fields a record needs");
    auto value = [&](size_t n) { return fields[n - 1].ToValue(); };
    auto text = [&](size_t n) -> const std::string& { return fields[n - 1].text; };
    OutputRec& r = ctx.rec;
    ctx.state.TCcount += 1;

    (dodud ? r.Department : r.Job) = value(layout.job);
    r.PayRate = value(layout.rate);
    r.Employee_Name = Value(TextOf(value(layout.lastName)) + ", " + TextOf(value(layout.firstName)));
    if (dodud) {
        // Cut by position: characters 1-4, 5-6 and the last two of the date; the branch is the first two
        // characters of the corporate id and the employee number its last seven, leading zeros kept.
        const std::string& date = text(layout.date);
        r.CvYear = Value(Left(date, 4));
        r.CvMonth = Value(Mid(date, 5, 2));
        r.CvDay = Value(Right(date, 2));
        const std::string& id = text(layout.corporateId);
        r.Branch = Value(Left(id, 2));
        r.Employee_no = Value(Right(id, 7));
        if (!ctx.Checked("chkPayRate")) r.PayRate = Value();
    } else {
        r.Employee_no = Value(Format(value(layout.corporateId), "0000"));
    }
    DineValues v;
    v.reg = value(layout.reg);
    v.ot = value(layout.ot);
    v.dblText = text(layout.dbl);
    v.hol = value(layout.hol);
    v.tips = value(layout.tips);
    v.tipSalesText = text(layout.tipSales);
    DennysDINE(ctx, rows, v);
}

void RunDine(RunContext& ctx, const DineLayout& layout, bool dodud) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    const DineRows rows{Row(ctx, "Reg"), Row(ctx, "OT"),   Row(ctx, "Dbl"),
                        Row(ctx, "Hol"), Row(ctx, "Tips"), Row(ctx, "Sales")};
    if (!dodud) {
        if (!ReadNextLine(ctx, 1, st.inRec)) return;
    }
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); },
        [&] {
            if (Trim(st.inRec).empty()) return;  // a blank line carries nothing
            ConvertLine(ctx, layout, dodud, rows);
        },
        CountAt::Never);
}

void BranchDine(RunContext& ctx) {
    RunDine(ctx, kDine, false);
}
void BranchDodud(RunContext& ctx) {
    RunDine(ctx, kDodud, true);
}

constexpr BranchEntry kBranches[] = {
    {"Ziviz's DINE", BranchDine},
    {"Ziviz's DINE - Dodud", BranchDodud},
};

}  // namespace

BranchTable DineBranches() {
    return kBranches;
}

}  // namespace zentio

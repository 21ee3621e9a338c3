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
// A record is the next 31 ("Ziviz's DINE": the columns its heading names, and one further column that is
// not used where the line holds it) or 30 ("Dodud") fields wherever the lines break, so a record written over
// two lines is one record; a line that holds values after a record's last field (one more column, a comma
// inside an unquoted name, the empty fields a spreadsheet program pads at the end of a line) stops the run
// naming that line, as does a record read on from a short line that ends inside the next line. Every record
// is converted, the last one too. The job code (or department) and the pay rate go to the import line as
// written (012, 09.50). An hours or amount value that is no number stops the run naming it.
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// Field positions (1-based) of the two layouts.
// What a stop calls the six values: the heading's column names where the file has a heading.
struct DineNames {
    std::string_view reg, ot, dbl, hol, tips, tipSales;
};
constexpr DineNames kHeadingNames{"RegHours",         "OverTime", "DoubleTime",
                                  "HolidayWorkHours", "Tips",     "TippableSales"};
constexpr DineNames kPlainNames{"the regular hours", "the overtime hours", "the double-time hours",
                                "the holiday hours", "the tips",           "the tippable sales"};

struct DineLayout {
    const DineNames* names;
    size_t fields;      // of a record
    bool unusedColumn;  // a further column, not used, may end the record's last line
    size_t job;         // Job ("Ziviz's DINE") or Department ("Dodud")
    size_t rate;
    size_t firstName;
    size_t lastName;
    size_t reg, ot, dbl, hol;
    size_t tips;
    size_t date;  // 0: none
    size_t tipSales;
    size_t corporateId;
};
constexpr DineLayout kDine{&kHeadingNames, 31, true, 2, 3, 7, 8, 10, 11, 12, 13, 15, 0, 28, 29};
constexpr DineLayout kDodud{&kPlainNames, 30, false, 2, 3, 7, 8, 9, 10, 11, 12, 14, 15, 27, 28};

// The six values of one record as the record delivered them, each with the name a stop names it by.
struct DineValues {
    Value reg, ot, dbl, hol, tips;
    std::string dblText, tipSalesText;  // double time and tippable sales are read as text
};

// Double time and tippable sales are read as text: only the text "0" is zero here. A zero written with
// decimals ("0.00") goes to the writer, whose rule on zero values decides.
bool UsedText(const std::string& t, const ValueName& what) {
    RequireNumberOrBlank(Value(t), what);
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

// One record's lines (the importer proper). A value that is no number is named by its column's name and
// field.
void DennysDINE(RunContext& ctx, const DineRows& rows, const DineValues& v, const DineLayout& layout) {
    OutputRec& r = ctx.rec;
    const DineNames& names = *layout.names;
    const auto name = [](std::string_view subject, size_t field) {
        return ValueName(subject, FieldNo(static_cast<int64_t>(field)));
    };
    const struct {
        ValueName reg, ot, dbl, hol, tips, tipSales;
    } n{name(names.reg, layout.reg), name(names.ot, layout.ot),     name(names.dbl, layout.dbl),
        name(names.hol, layout.hol), name(names.tips, layout.tips), name(names.tipSales, layout.tipSales)};
    r.Amount = Value();
    auto hours = [&](const RowBoxes& row, const Value& value) {
        r.Hours = Value(CDbl(value));
        DineLine(ctx, row);
    };
    if (NonZero(v.reg, n.reg)) hours(rows.reg, v.reg);
    if (NonZero(v.ot, n.ot)) hours(rows.ot, v.ot);
    if (UsedText(v.dblText, n.dbl)) hours(rows.dbl, Value(v.dblText));
    if (NonZero(v.hol, n.hol)) hours(rows.hol, v.hol);
    r.Hours = Value();
    if (NonZero(v.tips, n.tips)) {
        r.Amount = Value(CDbl(v.tips));
        DineLine(ctx, rows.tips);
    }
    if (UsedText(v.tipSalesText, n.tipSales)) {
        r.Amount = Value(CDbl(Value(v.tipSalesText)));
        DineLine(ctx, rows.sales);
    }
}

void ConvertRecord(RunContext& ctx, const std::vector<Field>& fields, const DineLayout& layout, bool dodud,
                   const DineRows& rows) {
    auto value = [&](size_t n) { return fields[n - 1].ToValue(); };
    auto text = [&](size_t n) -> const std::string& { return fields[n - 1].text; };
    OutputRec& r = ctx.rec;

    // Read straight into the import line's fields: kept as written.
    (dodud ? r.Department : r.Job) = Value(text(layout.job));
    r.PayRate = Value(text(layout.rate));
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
        r.Employee_no = Value(Format(Value(text(layout.corporateId)), "0000"));
    }
    DineValues v;
    v.reg = value(layout.reg);
    v.ot = value(layout.ot);
    v.dblText = text(layout.dbl);
    v.hol = value(layout.hol);
    v.tips = value(layout.tips);
    v.tipSalesText = text(layout.tipSales);
    DennysDINE(ctx, rows, v, layout);
}

struct DineRecord {
    std::vector<Field> fields;
};

void RunDine(RunContext& ctx, const DineLayout& layout, bool dodud) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    const DineRows rows{Row(ctx, "Reg"), Row(ctx, "OT"),   Row(ctx, "Dbl"),
                        Row(ctx, "Hol"), Row(ctx, "Tips"), Row(ctx, "Sales")};
    if (!dodud) {
        if (!ReadNextLine(ctx, 1, st.inRec)) return;
    }
    DineRecord& rec = st.Fields<DineRecord>();
    ReadThenImport(
        ctx, 1,
        [&] {
            RecordOverLines record(ctx, 1, rec.fields);
            if (record.Take(layout.fields) == ReadResult::EndOfData) return ReadResult::EndOfData;
            if (layout.unusedColumn && !record.EndsItsLine()) record.Take(1);
            record.Finish(LineRest::Stops);
            return ReadResult::Record;
        },
        [&] { ConvertRecord(ctx, rec.fields, layout, dodud, rows); });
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

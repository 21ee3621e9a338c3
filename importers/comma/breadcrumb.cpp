// Two comma-separated labour reports of the Breadcrumb point-of-sale system. Both importers read the file
// themselves, one line (a fixed number of fields) at a time.
//  - "Breadcrumb": 4 title lines, then per employee one detail line per shift (its first field is the
//    employee number) followed by the employee's total line (field 6 holds "Total") and one further line
//    without values.
//    Only the total line's hours and tips are exported, with the pay rate of the employee's first shift.
//    A store total line (field 6 holds "POS" and "Total") is followed by one line that is dropped.
//  - "Breadcrumb v2.18.1": 5 title and heading lines, then one line per employee: Employee ID, Last Name,
//    First Name, Role, Reg Hrs, 1.5x Hrs, PayPerHour, Total Pay, Net Sales, Auto Grat, Cash Tips, Credit
//    Tips, Tender Tips, Total Tips, Declared Tips.
#include <array>
#include <utility>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Breadcrumb" total line: 8 Reg Hrs, 9 1.5x Hrs, 15 Auto Grat .. 23 Other Tips, 26 Declared Tips.
struct TipColumn {
    int field;
    std::string_view row;
    std::string_view name;  // the column, for a value that is no number
};
constexpr TipColumn kTipRows[] = {{15, "15", "Auto Grat"},          {16, "16", "Cash Tips"},
                                  {17, "17", "Credit Tips"},        {18, "18", "Online Order Tips"},
                                  {19, "19", "Voucher Tips"},       {20, "20", "Gift Card Tips"},
                                  {21, "21", "House Account Tips"}, {22, "22", "Event Tips"},
                                  {23, "23", "Other Tips"},         {26, "24", "Declared Tips"}};
constexpr size_t kRateField = 14;  // pay rate of a detail line

constexpr size_t kShiftLineFields = 39;  // a line whose first field is a number
constexpr size_t kOtherLineFields = 35;  // total lines, store totals and the other lines

struct BreadcrumbLine {
    std::vector<Field> fields;
    bool detail = false;  // the first field is a number

    Value At(size_t n) const { return n <= fields.size() ? fields[n - 1].ToValue() : Value(); }
    // Field 6 names the line; a detail line has none.
    std::string Name() const { return detail || fields.size() < 6 ? std::string() : fields[5].text; }
};

bool IsShiftLine(const Field& first) {
    const Value emp = first.ToValue();
    return NumericKey(emp) && !Trim(TextOf(emp)).empty();
}

// A line's fields are read wherever the lines break: a shift line holds 39, every other line 35. A record
// written over two lines is one record; one that ends inside a line (the line holds more fields) would shift
// every line after it, and stops the run.
class BreadcrumbReader {
  public:
    explicit BreadcrumbReader(RunContext& ctx) : ctx_(ctx) {}

    // The next line, counted; false at the end of the data.
    bool Next(BreadcrumbLine& out) {
        const auto countOf = [](const Field& first) {
            return IsShiftLine(first) ? kShiftLineFields : kOtherLineFields;
        };
        if (ReadRecordOverLines(ctx_, 1, countOf, out.fields) == ReadResult::EndOfData) return false;
        out.detail = IsShiftLine(out.fields.front());
        ctx_.state.TCcount += 1;
        return true;
    }
    // A whole line read and dropped, not counted.
    bool Drop() { return ReadLine(ctx_, 1, ctx_.state.inRec) == ReadResult::Record; }
    // The line that follows an employee's total line is dropped: the export leaves it without values
    // (",,,,,,"), and a footer ("Printed <date>"), a heading or a blank line there carries none the rules
    // read either. Only a shift line there (the next employee's first shift, written without the empty line
    // before it) is a line the rules would read and write: it is the report's next line and is read again
    // as such.
    void DropLineAfterTotal() {
        if (ReadLine(ctx_, 1, ctx_.state.inRec) == ReadResult::EndOfData) return;
        if (StartsShiftLine(ctx_.state.inRec)) UnreadLine(ctx_, 1);
    }

  private:
    // Whether a whole line's first field, read as the field reads take it (blanks before it dropped, a
    // quoted value whole), is the number that makes it a shift line.
    static bool StartsShiftLine(std::string_view line) { return IsShiftLine(SplitFields(line).front()); }

    RunContext& ctx_;
};

// One employee: first detail line, then up to the total line. Returns false at the end of the data before the
// employee's first detail line (the normal end of the report).
bool BreadcrumbEmployee(RunContext& ctx, BreadcrumbReader& in, const std::vector<RowBoxes>& tipRows,
                        const RowBoxes& reg, const RowBoxes& ot) {
    BreadcrumbLine line;
    for (;;) {
        if (!in.Next(line)) return false;
        if (line.detail && line.fields[0].text != "0") break;
        const std::string name = line.Name();
        if (InStr(name, "POS") > 0 && InStr(name, "Total") > 0) in.Drop();
    }
    // The employee number is read straight into the record: it keeps its characters (01001 stays 01001).
    const Value empNo(line.fields[0].text), last = line.At(2), first = line.At(3);
    const std::string rate = line.fields[kRateField - 1].text;
    // Where the rate stands (its line, its field there), for a stop about it made at the total line.
    const auto [rateLine, rateField] = ctx.state.spread.Of(kRateField - 1);

    do {
        if (!in.Next(line))
            throw RunFailure(Fault::ClosingLineMissing)
                .Expected("the total line of employee " + TextOf(empNo))
                .AtEnd(ctx.files.LastReadLine(1));
    } while (InStr(line.Name(), "Total") == 0);

    OutputRec& r = ctx.rec;
    r.Employee_no = empNo;
    r.PayRate = Value(rate);
    r.Hours = Value();
    r.Amount = Value();
    r.Employee_Name = Value(TextOf(last) + ", " + TextOf(first));
    try {
        static const ValueName kReg{"Reg Hrs", FieldNo(8)}, kOT{"1.5x Hrs", FieldNo(9)};
        if (const Value v = line.At(8); NonZero(v, kReg)) RouteHours(ctx, reg, v, kReg);
        if (const Value v = line.At(9); NonZero(v, kOT)) RouteHours(ctx, ot, v, kOT);
        r.Hours = Value();
        for (size_t i = 0; i < std::size(kTipRows); ++i) {
            const Value v = line.At(static_cast<size_t>(kTipRows[i].field));
            if (const ValueName name{kTipRows[i].name, FieldNo(kTipRows[i].field)}; NonZero(v, name))
                RouteAmount(ctx, tipRows[i], Value(TextOf(v)), name);
        }
    } catch (RunFailure& failure) {
        // The rate the import line refuses stands on the employee's first detail line.
        if (failure.facts().subject == "the pay rate" && !failure.facts().place.Known() &&
            failure.facts().value)
            failure.Named({"the pay rate", FieldNo(rateField)}).OnLine(rateLine);
        throw;
    }
    in.DropLineAfterTotal();
    return true;
}

void Breadcrumb(RunContext& ctx) {
    RunState& st = ctx.state;
    st.TCcount = 0;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    std::vector<RowBoxes> tipRows;
    for (const TipColumn& tip : kTipRows) tipRows.push_back(Row(ctx, tip.row));
    BreadcrumbReader in(ctx);
    try {
        for (int i = 0; i < 4; ++i) in.Drop();  // title lines
        while (BreadcrumbEmployee(ctx, in, tipRows, reg, ot)) {
        }
    } catch (const std::exception& e) {
        // A value is the total line's, the line last read.
        StopRun(ctx, e, LastLinePlace(ctx, 1));
    }
}

// ---------------------------------------------------------------------------------------------------------
// "Breadcrumb v2.18.1".
constexpr size_t kV2181Fields = 15;

void BreadcrumbV2181(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), tips = Row(ctx, "Tips");
    bool more = true;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        for (int i = 0; i < 5 && more; ++i) more = ReadLine(ctx, 1, st.inRec) == ReadResult::Record;
    });
    if (!more) return;
    // A line's 15 fields are read wherever the lines break (a record written over two lines is one record);
    // one that ends inside a line would shift every line after it, and stops the run. Blank lines between
    // records carry nothing.
    std::vector<Field> f;
    ReadThenImport(
        ctx, 1, [&] { return ReadRecordOverLines(ctx, 1, kV2181Fields, f); },
        [&] {
            // Employee ID and Role are read straight into the record and keep their characters.
            r.Employee_no = Value(f[0].text);
            r.Department = Value(f[3].text);
            r.Employee_Name = Value(Trim(f[1].ToValue().Text()) + ", " + Trim(f[2].ToValue().Text()));
            r.Amount = Value();
            const std::string regular = Trim(f[4].ToValue().Text()), overtime = Trim(f[5].ToValue().Text());
            const std::string declared = Trim(f[14].text);
            if (regular != "0") RouteHours(ctx, reg, Value(regular));
            if (overtime != "0") RouteHours(ctx, ot, Value(overtime));
            if (declared != "0") RouteAmount(ctx, tips, Value(declared));
        });
}

void BranchBreadcrumb(RunContext& ctx) {
    OpenRunFiles(ctx);
    Breadcrumb(ctx);
}

void BranchBreadcrumbV2181(RunContext& ctx) {
    OpenRunFiles(ctx);
    BreadcrumbV2181(ctx);
}

constexpr BranchEntry kBranches[] = {
    {"Breadcrumb", BranchBreadcrumb},
    {"Breadcrumb v2.18.1", BranchBreadcrumbV2181},
};

}  // namespace

BranchTable BreadcrumbBranches() {
    return kBranches;
}

}  // namespace zentio

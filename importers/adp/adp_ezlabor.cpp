// The long ADP payroll-import layout: "ADP/EZ Labor", "Vevid Uroz EZLabor" and "ADP v11.2.3".
// A comma-separated file with a heading line; each record begins with Co Code, Batch Id, File #, Pay #,
// Shift, Rate Code, Tax Frequency and Special Action, then hours columns and earnings columns. The branch
// reads the columns the system uses (the file number, pay number and shift straight into the output record)
// and drops the rest of the line; the importer writes regular and overtime hours and the code/amount pairs.
#include <array>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// The fields the three systems share. The pair amounts keep their characters as read.
struct EzLaborFields {
    Value Reg, OT;
    Value Hours3Code;
    std::string Hours3Amount;
    Value Earnings3CodeA;
    std::string Earnings3AmountA;
    Value Earnings3CodeB;
    std::string Earnings3AmountB;
    std::string FileNumber;  // "Vevid Uroz EZLabor": the file number as read, blanks and all
};

// A value counts when, trimmed, it is neither empty nor "0" ("0.00" counts; the writer's zero rule then
// drops its line).
bool Counts(const Value& v) {
    const std::string t = Trim(TextOf(v));
    return !t.empty() && t != "0";
}
bool Counts(const std::string& v) {
    const std::string t = Trim(v);
    return !t.empty() && t != "0";
}

// A pair code and the row it goes to.
struct CodeRow {
    std::string_view code;
    std::string_view row;
};
constexpr CodeRow kEzLaborCodes[] = {
    {"D", "Dbl"}, {"H", "Hol"}, {"V", "Sales"}, {"S", "15"},
    {"I", "16"},  {"P", "17"},  {"J", "18"},    {"Z", "19"},
};
constexpr CodeRow kCostaViewCodes[] = {
    {"1", "Dbl"},  {"10", "Tips"}, {"2", "Sales"}, {"3", "Hol"},
    {"4", "Misc"}, {"5", "Disb"},  {"6", "Abs"},   {"14", "AdjH"},
};

template <size_t N>
std::string_view RowOfCode(const CodeRow (&table)[N], std::string_view code) {
    for (const CodeRow& c : table)
        if (c.code == code) return c.row;
    return {};
}

// The importer's reset: the reader has put the file number, pay number and shift (and for "ADP/EZ Labor" the
// department) into the record; the shift is emptied again.
void ResetEzLabor(RunContext& ctx) {
    ResetRecord(ctx, Keep::EmployeeNo | Keep::Seq | Keep::Department);
}

void RegAndOt(RunContext& ctx, const EzLaborFields& f) {
    if (Counts(f.Reg)) RouteHours(ctx, "Reg", f.Reg);
    if (Counts(f.OT)) RouteHours(ctx, "OT", f.OT);
}

// One code/amount pair: the amount as hours on the code's row; an unknown code is reported and gives no line.
template <size_t N>
void PairLine(RunContext& ctx, const CodeRow (&table)[N], const Value& code, const std::string& amount,
              bool trimCode) {
    if (!Counts(amount)) return;
    OutputRec& r = ctx.rec;
    r.Hours = Value(amount);
    const std::string asRead = TextOf(code);
    const std::string_view row = RowOfCode(table, trimCode ? Trim(asRead) : asRead);
    if (!row.empty()) {
        RouteHours(ctx, row, r.Hours);
        return;
    }
    UnknownCodeLine(ctx, UnknownCode::MessageThenNoLine, asRead,
                    "Unexpected Earning Code: " + asRead + " for EE# " + TextOf(r.Employee_no) + " - " +
                        amount + " hours");
}

void ADPEZLabor(RunContext& ctx, const EzLaborFields& f) {
    ResetEzLabor(ctx);
    RegAndOt(ctx, f);
    PairLine(ctx, kEzLaborCodes, f.Hours3Code, f.Hours3Amount, true);
    PairLine(ctx, kEzLaborCodes, f.Earnings3CodeA, f.Earnings3AmountA, true);
    PairLine(ctx, kEzLaborCodes, f.Earnings3CodeB, f.Earnings3AmountB, true);
}

void CostaViewEZLabor(RunContext& ctx, const EzLaborFields& f) {
    ResetEzLabor(ctx);
    RegAndOt(ctx, f);
    PairLine(ctx, kCostaViewCodes, f.Hours3Code, f.Hours3Amount, false);
    PairLine(ctx, kCostaViewCodes, f.Earnings3CodeA, f.Earnings3AmountA, false);
    PairLine(ctx, kCostaViewCodes, f.Earnings3CodeB, f.Earnings3AmountB, false);
}

// "ADP v11.2.3": the first hours pair goes to Dbl whatever its code; the first two earnings pairs are amounts
// on Tips and Sales, their codes not read.
void ADPv1123(RunContext& ctx, const EzLaborFields& f) {
    OutputRec& r = ctx.rec;
    ResetEzLabor(ctx);
    r.Department = Value();
    RegAndOt(ctx, f);
    if (Counts(f.Hours3Amount)) RouteHours(ctx, "Dbl", Value(f.Hours3Amount));
    r.Hours = Value();
    if (Counts(f.Earnings3AmountA)) RouteAmount(ctx, "Tips", Value(f.Earnings3AmountA));
    if (Counts(f.Earnings3AmountB)) RouteAmount(ctx, "Sales", Value(f.Earnings3AmountB));
}

enum class EzLayout { EzLabor, CostaView, V1123 };

// The fields of one record in file order.
std::vector<Into> RecordTargets(RunContext& ctx, EzLaborFields& f, EzLayout layout) {
    OutputRec& r = ctx.rec;
    std::vector<Into> t = {Skip, Skip};
    // "Vevid Uroz EZLabor" takes the file number as text and removes its blanks; "ADP v11.2.3" puts it into
    // the employee number as read; "ADP/EZ Labor" as the reader delivers it (a number when it reads as one).
    if (layout == EzLayout::CostaView)
        t.push_back(&f.FileNumber);
    else if (layout == EzLayout::V1123)
        t.push_back(Into::Text(&r.Employee_no));
    else
        t.push_back(&r.Employee_no);
    t.insert(t.end(), {&r.Seq, &r.Shift, Skip, Skip, Skip});
    // "ADP/EZ Labor" with Department ticked: the file has the Temp Dept column after Special Action.
    if (layout == EzLayout::EzLabor && ctx.Checked("chkDept")) t.push_back(&r.Department);
    t.insert(t.end(), {&f.Reg, &f.OT, &f.Hours3Code, &f.Hours3Amount});
    if (layout == EzLayout::V1123)
        t.insert(t.end(), 16, Skip);  // the other hours pairs, Reg and O/T Earnings
    t.insert(t.end(), {&f.Earnings3CodeA, &f.Earnings3AmountA, &f.Earnings3CodeB, &f.Earnings3AmountB});
    return t;
}

void RunEzLayout(RunContext& ctx, EzLayout layout) {
    OpenRunFiles(ctx);
    EzLaborFields& f = ctx.state.Fields<EzLaborFields>();
    if (ReadLine(ctx, 1, ctx.state.Build_String) == ReadResult::EndOfData) return;  // the heading line
    ctx.state.TCcount = 0;
    const std::vector<Into> targets = RecordTargets(ctx, f, layout);
    ReadThenImport(
        ctx, 1,
        [&] {
            // The record's fields are read wherever the lines break: a line that ends before them goes on in
            // the next line, whose rest is then dropped.
            const ReadResult got = ReadLineRecord(ctx, 1, targets, LineRest::Dropped, ctx.state.Build_String,
                                                  RestRule::MayBeAbsent, ShortLine::ReadsOn);
            if (got == ReadResult::Record && layout == EzLayout::CostaView)
                ctx.rec.Employee_no = Value(Replace(f.FileNumber, " ", ""));
            return got;
        },
        [&] {
            switch (layout) {
                case EzLayout::EzLabor:
                    ADPEZLabor(ctx, f);
                    break;
                case EzLayout::CostaView:
                    CostaViewEZLabor(ctx, f);
                    break;
                case EzLayout::V1123:
                    ADPv1123(ctx, f);
                    break;
            }
        });
}

void BranchADPEZLabor(RunContext& ctx) {
    RunEzLayout(ctx, EzLayout::EzLabor);
}
void BranchCostaViewEZLabor(RunContext& ctx) {
    RunEzLayout(ctx, EzLayout::CostaView);
}
void BranchADPv1123(RunContext& ctx) {
    RunEzLayout(ctx, EzLayout::V1123);
}

constexpr BranchEntry kBranches[] = {
    {"ADP/EZ Labor", BranchADPEZLabor},
    {"Vevid Uroz EZLabor", BranchCostaViewEZLabor},
    {"ADP v11.2.3", BranchADPv1123},
};

}  // namespace

BranchTable AdpEzLaborBranches() {
    return kBranches;
}

}  // namespace zentio

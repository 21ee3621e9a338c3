// "Sage vX": a comma-separated export with one line per employee, site and job and 34 columns (the export's
// own heading line first). Only lines whose site is the company number are converted; each of twelve hours
// and amount columns that holds a number above zero gives a line for its category row, the hours lines
// carrying the regular or overtime rate. Values are written as the export wrote them; a value of one of those
// columns that is neither blank nor a number stops the run naming the line, the column and the value (the
// heading and other sites' lines are passed over before their values are looked at).
//
// A record is the next 34 values wherever the lines break (a line end separates values as a comma does), so
// a record written over two lines is one record. A line that holds values after a record's 34th would shift
// every record after it and stops the run naming it; data that ends inside a record stops it too.
#include <string>
#include <string_view>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct SageVxFields {
    std::string employee, site, job, regRate, regHours, otRate, otHours, tips, sales, deductions,
        fohBonusHours, fohBonusAmount, bohBonusHours, bohBonusAmount, vacation, tipShare, tipIndirect;
};

// The hours and amounts tested, by their field and the export's heading.
constexpr NamedField kSageVxValues[] = {
    {6, "RegularHours"},     {8, "OverTimeHours"},  {11, "TipAmount"},      {12, "SalesAmount"},
    {13, "DeductionAmount"}, {14, "FOHBonusHours"}, {15, "FOHBonusAmount"}, {18, "BOHBonusHours"},
    {19, "BOHBonusAmount"},  {22, "VacationHours"}, {23, "TipShareAmount"}, {30, "TipAmountIndirect"}};

void SageVx(RunContext& ctx, const SageVxFields& f) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Value(Trim(f.employee));
    r.Department = Value(Trim(f.job));
    if (Trim(f.site) != Trim(ctx.window.Text("CoNum"))) return;

    const struct {
        const std::string& value;
        std::string_view column;  // as the export's heading names it
        std::string_view row;
        const std::string* rate;  // hours lines only
    } columns[] = {
        {f.regHours, "RegularHours", "Reg", &f.regRate},
        {f.otHours, "OverTimeHours", "OT", &f.otRate},
        {f.tips, "TipAmount", "Tips", nullptr},
        {f.sales, "SalesAmount", "Sales", nullptr},
        {f.deductions, "DeductionAmount", "Misc", nullptr},
        {f.fohBonusHours, "FOHBonusHours", "AdjH", &f.regRate},
        {f.fohBonusAmount, "FOHBonusAmount", "AdjD", nullptr},
        {f.bohBonusHours, "BOHBonusHours", "24", &f.regRate},
        {f.bohBonusAmount, "BOHBonusAmount", "25", nullptr},
        {f.vacation, "VacationHours", "Hol", &f.regRate},
        {f.tipShare, "TipShareAmount", "18", nullptr},
        {f.tipIndirect, "TipAmountIndirect", "19", nullptr},
    };
    for (const auto& c : columns) {
        if (!AboveZero(Value(c.value), c.column)) continue;
        if (c.rate) {
            r.PayRate = Value(*c.rate);
            RouteHours(ctx, c.row, Value(c.value));
        } else {
            r.PayRate = Value("");
            RouteAmount(ctx, c.row, Value(c.value));
        }
    }
}

void BranchSageVx(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    SageVxFields& f = st.Fields<SageVxFields>();
    const Into record[] = {&f.employee,
                           &f.site,
                           &f.job,
                           Skip,
                           &f.regRate,
                           &f.regHours,
                           &f.otRate,
                           &f.otHours,
                           Skip,
                           Skip,
                           &f.tips,
                           &f.sales,
                           &f.deductions,
                           &f.fohBonusHours,
                           &f.fohBonusAmount,
                           Skip,
                           Skip,
                           &f.bohBonusHours,
                           &f.bohBonusAmount,
                           Skip,
                           Skip,
                           &f.vacation,
                           &f.tipShare,
                           Skip,
                           Skip,
                           Skip,
                           Skip,
                           Skip,
                           Skip,
                           &f.tipIndirect,
                           Skip,
                           Skip,
                           Skip,
                           Skip};
    static_assert(std::size(record) == 34);
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] { places.Import(kSageVxValues, [&] { SageVx(ctx, f); }); });
}

constexpr BranchEntry kBranches[] = {
    {"Sage vX", BranchSageVx},
};

}  // namespace

BranchTable SageVxBranches() {
    return kBranches;
}

}  // namespace zentio

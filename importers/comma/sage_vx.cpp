// "Sage vX": a comma-separated export with one line per employee, site and job and 34 columns (the export's
// own heading line first). Only lines whose site is the company number are converted; each of twelve hours
// and amount columns that holds a number above zero gives a line for its category row, the hours lines
// carrying the regular or overtime rate. Values are written as the export wrote them.
//
// A line is one record: columns after the 34th are dropped, and a line that ends before its 34th column
// stops the run naming it instead of borrowing values from the next line (or being silently dropped when it
// is the last one).
#include <string>
#include <string_view>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct SageVxFields {
    std::string employee, site, job, regRate, regHours, otRate, otHours, tips, sales, deductions,
        fohBonusHours, fohBonusAmount, bohBonusHours, bohBonusAmount, vacation, tipShare, tipIndirect;
};

// A column gives a line when its value is a number greater than zero.
bool Positive(const std::string& value) {
    const auto n = ParseNumber(Trim(value));
    return n && *n > 0;
}

void SageVx(RunContext& ctx, const SageVxFields& f) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Value(Trim(f.employee));
    r.Department = Value(Trim(f.job));
    if (Trim(f.site) != Trim(ctx.window.Text("CoNum"))) return;

    const struct {
        const std::string& value;
        std::string_view row;
        const std::string* rate;  // hours lines only
    } columns[] = {
        {f.regHours, "Reg", &f.regRate},     {f.otHours, "OT", &f.otRate},
        {f.tips, "Tips", nullptr},           {f.sales, "Sales", nullptr},
        {f.deductions, "Misc", nullptr},     {f.fohBonusHours, "AdjH", &f.regRate},
        {f.fohBonusAmount, "AdjD", nullptr}, {f.bohBonusHours, "24", &f.regRate},
        {f.bohBonusAmount, "25", nullptr},   {f.vacation, "Hol", &f.regRate},
        {f.tipShare, "18", nullptr},         {f.tipIndirect, "19", nullptr},
    };
    for (const auto& c : columns) {
        if (!Positive(c.value)) continue;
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
    ReadThenImport(
        ctx, 1, [&] { return ReadFieldsDropRest(ctx, 1, record, st.inRec); }, [&] { SageVx(ctx, f); });
}

constexpr BranchEntry kBranches[] = {
    {"Sage vX", BranchSageVx},
};

}  // namespace

BranchTable SageVxBranches() {
    return kBranches;
}

}  // namespace zentio

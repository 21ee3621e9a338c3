// "Restaurant Manager": one heading line, then one record per employee and department (12 columns): company,
// batch, file number, department, rate, pay number, regular and overtime hours, then two pairs of earnings
// code and amount ("T" to row 15, "SVC" to row 16). The regular line carries regular plus overtime hours.
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct RestaurantManagerFields {
    std::string reg, ot, code1, amount1, code2, amount2;  // as written
};

void RestaurantManager(RunContext& ctx, const RestaurantManagerFields& f) {
    OutputRec& r = ctx.rec;
    r.Amount = Value("");
    const std::string reg = Trim(f.reg), ot = Trim(f.ot);
    if (!reg.empty()) {
        const std::string hours =
            ot.empty() ? reg
                       : NumberText(NumberOf(Value(reg), "Reg Hours") + NumberOf(Value(ot), "O/T Hours"));
        RouteHours(ctx, "Reg", Value(hours));
    }
    if (!ot.empty()) RouteHours(ctx, "OT", Value(ot));
    r.Hours = Value("");
    for (const auto& [code, amount] : {std::pair{&f.code1, &f.amount1}, std::pair{&f.code2, &f.amount2}}) {
        const std::string c = Trim(*code);
        if (c == "T")
            RouteAmount(ctx, "15", Value(Trim(*amount)));
        else if (c == "SVC")
            RouteAmount(ctx, "16", Value(Trim(*amount)));
    }
}

void BranchRestaurantManager(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    if (!ReadNextLine(ctx, 1, st.inRec)) return;
    RestaurantManagerFields& f = st.Fields<RestaurantManagerFields>();
    const Into record[] = {Skip,   Skip,  &r.Employee_no, &r.Department, Skip,     Skip,
                           &f.reg, &f.ot, &f.code1,       &f.amount1,    &f.code2, &f.amount2};
    ReadThenImport(
        ctx, 1, [&] { return ReadFieldsDropRest(ctx, 1, record, st.inRec); },
        [&] { RestaurantManager(ctx, f); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable RestaurantManagerBranches() {
    static const BranchEntry kBranches[] = {
        {"Restaurant Manager", BranchRestaurantManager},
    };
    return kBranches;
}

}  // namespace zentio

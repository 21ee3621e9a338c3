// "Restaurant Magic": one heading line, then one record per employee and pay department (11 columns):
// employee number, unit, tipped flag, pay department, pay rate, regular hours, overtime rate, overtime hours,
// pay memo code and amount, and an empty column after the heading's trailing comma. Tipped staff ("T") get
// their hours on the waiter rows; a memo amount is written as an "M" line under the memo code.
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// Every value is passed on as written ("0105", "07.50"), with no new format.
struct RestaurantMagicFields {
    Value tipFlag, reg, otRate, ot, memoCode;
    std::string memoAmount;
};

bool Blank(const Value& v) {
    return Trim(TextOf(v)).empty();
}

void RestaurantMagic(RunContext& ctx, const RestaurantMagicFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx, Keep::EmployeeNo | Keep::Department | Keep::PayRate);  // read straight into the record
    const bool tipped = TextOf(f.tipFlag) == "T";
    if (!Blank(f.reg)) RouteHours(ctx, tipped ? "WaitReg" : "Reg", f.reg);
    if (!Blank(f.ot)) {
        r.PayRate = f.otRate;
        RouteHours(ctx, tipped ? "WaitOT" : "OT", f.ot);
    }
    if (!Trim(f.memoAmount).empty()) {
        r.Hours = Value("");
        r.PayRate = Value("");
        r.Amount = Value(f.memoAmount);
        r.DorE = Value("M");
        r.Earning_Code = f.memoCode;
        WriteOutputRec(ctx);
    }
}

void BranchRestaurantMagic(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    if (!ReadNextLine(ctx, 1, st.inRec)) return;
    RestaurantMagicFields& f = st.Fields<RestaurantMagicFields>();
    const Into record[] = {Into::Text(&r.Employee_no),
                           Skip,
                           Into::Text(&f.tipFlag),
                           Into::Text(&r.Department),
                           Into::Text(&r.PayRate),
                           Into::Text(&f.reg),
                           Into::Text(&f.otRate),
                           Into::Text(&f.ot),
                           Into::Text(&f.memoCode),
                           &f.memoAmount,
                           Skip};
    // Records are read wherever the lines break; a record that ends inside a line stops the run. A stop
    // about the employee number or the memo amount names the line and field that hold it.
    static constexpr NamedField kValues[] = {{1, "the employee number"}, {10, "the amount"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] { places.Import(kValues, [&] { RestaurantMagic(ctx, f); }); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable RestaurantMagicBranches() {
    static const BranchEntry kBranches[] = {
        {"Restaurant Magic", BranchRestaurantMagic},
    };
    return kBranches;
}

}  // namespace zentio

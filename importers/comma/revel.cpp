// "Revel": one heading line, then one record per employee and wage (14 columns): employee, department, ID,
// external ID, active flag, wage, regular/overtime/double-time hours and pay, total hours and pay. Lines
// without a wage (an employee's total over several departments), the "Totals" line and lines whose ID is not
// a number write nothing. The heading line counts as a record processed.
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct RevelFields {
    std::string name, id, wage, reg, ot, dbl, regPay, otPay, dblPay;  // as written
};

void Revel(RunContext& ctx, const RevelFields& f) {
    OutputRec& r = ctx.rec;
    r.Hours = Value("");
    r.Amount = Value("");
    RequireKeyWithoutControl(f.id);
    if (Trim(f.wage).empty() || f.wage == "Totals" || !ParseNumber(f.id)) return;
    r.Employee_no = Value(f.id);
    r.Employee_Name = Value(f.name);
    r.PayRate = Value(f.wage);
    const struct {
        const std::string& hours;
        const std::string& pay;
        const char* row;
    } lines[] = {{f.reg, f.regPay, "Reg"}, {f.ot, f.otPay, "OT"}, {f.dbl, f.dblPay, "Dbl"}};
    for (const auto& l : lines) {
        if (l.hours == "0.00") continue;
        r.Hours = Value(l.hours);
        r.Amount = Value(l.pay);
        CategoryLine(ctx, l.row);
    }
}

void BranchRevel(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    if (!ReadNextLine(ctx, 1, st.inRec)) return;
    st.TCcount = 1;
    RevelFields& f = st.Fields<RevelFields>();
    const Into record[] = {&f.name, Skip,   &f.id,     Skip,     Skip,      &f.wage, &f.reg,
                           &f.ot,   &f.dbl, &f.regPay, &f.otPay, &f.dblPay, Skip,    Skip};
    // Records are read wherever the lines break; a record that ends inside a line stops the run. A stop
    // about the ID or the wage names the line and field that hold it.
    static constexpr NamedField kValues[] = {{3, "the employee number"}, {6, "the pay rate"}};
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] { places.Import(kValues, [&] { Revel(ctx, f); }); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable RevelBranches() {
    static const BranchEntry kBranches[] = {
        {"Revel", BranchRevel},
    };
    return kBranches;
}

}  // namespace zentio

// "Restaurant Manager": one heading line, then one record per employee and department (12 columns): company,
// batch, file number, department, rate, pay number, regular and overtime hours, then two pairs of earnings
// code and amount ("T" to row 15, "SVC" to row 16). The regular line carries regular plus overtime hours.
#include <algorithm>
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct RestaurantManagerFields {
    std::string reg, ot, code1, amount1, code2, amount2;  // as written
};

// The decimal places of a number as written ("4.30" has two).
int Decimals(const std::string& number) {
    const size_t point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// The hours by their field and the export's heading.
constexpr NamedField kHours[] = {{7, "Reg Hours"}, {8, "O/T Hours"}};

// Two hours added as exact decimals ("0.10" and "0.20" give 0.3), written as decimal text. A text that is no
// number cannot be added: the run stops, naming it.
std::string DecimalSum(const std::string& a, const std::string& b) {
    const double sum = NumberOf(Value(a), kHours[0].subject) + NumberOf(Value(b), kHours[1].subject);
    return NumberText(Round(sum, std::max(Decimals(a), Decimals(b))));
}

void RestaurantManager(RunContext& ctx, const RestaurantManagerFields& f) {
    OutputRec& r = ctx.rec;
    r.Amount = Value("");
    const std::string reg = Trim(f.reg), ot = Trim(f.ot);
    if (!reg.empty()) RouteHours(ctx, "Reg", Value(ot.empty() ? reg : DecimalSum(reg, ot)));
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
    // The file number and department go straight into the record as written ("0901", "020").
    const Into record[] = {Skip,
                           Skip,
                           Into::Text(&r.Employee_no),
                           Into::Text(&r.Department),
                           Skip,
                           Skip,
                           &f.reg,
                           &f.ot,
                           &f.code1,
                           &f.amount1,
                           &f.code2,
                           &f.amount2};
    // Records are read wherever the lines break; a record that ends inside a line stops the run.
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, record); },
        [&] { places.Import(kHours, [&] { RestaurantManager(ctx, f); }); });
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

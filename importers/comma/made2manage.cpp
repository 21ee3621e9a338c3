// "Made2Manage v6.01": a comma-delimited export of time punches, 37 fields per punch and no heading line.
// Field 1 is the first name, 4 the last name, 10 the employee number, 28 the pay type (0001 regular, 0002
// overtime, others give no line) and 31 the minutes worked, written as hours to four decimals.
#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/record_places.h"

namespace zentio {
namespace {

constexpr size_t kFields = 37;

// Minutes as hours: the minutes as a currency number over 60, the quotient a currency number too (halves to
// even), written without trailing zeros (347 gives 5.7833, 90 gives 1.5).
std::string HoursText(const std::string& minutes) {
    constexpr Currency kSixty = Currency::FromUnits(60 * Currency::kUnitsPerOne);
    return AmountOf(Value(minutes), "the minutes worked").DividedBy(kSixty).Text();
}

void BranchMade2Manage(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    st.TCcount = 0;

    std::string firstName, lastName, number, payType, minutes;
    std::vector<Into> targets(kFields);  // the unused fields are read and dropped
    targets[0] = &firstName;
    targets[3] = &lastName;
    targets[9] = &number;
    targets[27] = &payType;
    targets[30] = &minutes;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    static constexpr NamedField kMinutes[] = {{31, "the minutes worked"}};
    // Every punch is converted, the last one of the file included.
    // A punch is the next 37 fields wherever the lines break.
    RecordPlaces places;
    ReadThenImport(
        ctx, 1, [&] { return places.Read(ctx, 1, targets); },
        [&] {
            places.Import(kMinutes, [&] {
                r.Employee_no = Value(Trim(number));
                r.Employee_Name = Value(Trim(lastName) + ", " + Trim(firstName));
                const std::string type = Trim(payType);
                // A pay type is a whole number of any size; only 1 and 2 give lines.
                const std::optional<int64_t> kind = WholeNumber(type);
                if (!kind || (*kind != 1 && *kind != 2)) return;
                // Minutes that are no number are not dropped without a word; blank minutes carry nothing.
                if (!IsNumeric(minutes)) {
                    RequireNumberOrBlank(Value(minutes), kMinutes[0].subject);
                    return;
                }
                r.Hours = Value(HoursText(minutes));
                CategoryLine(ctx, kind == 1 ? reg : ot);
            });
        });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable Made2manageBranches() {
    static const BranchEntry kBranches[] = {
        {"Made2Manage v6.01", BranchMade2Manage},
    };
    return kBranches;
}

}  // namespace zentio

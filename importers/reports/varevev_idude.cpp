// "Varevev Idude": a summary report exported as comma-separated lines (cost-centre path, employee number,
// first name, last name, total hours, amount). Every line whose first two characters are a number gives one
// amount line with E/D letter "M" and earning code "01"; headings, titles and empty lines are passed over.
// A converted line needs its five commas: one without them stops the run naming it rather than ending the
// conversion early as if the file were done.
//
// The rules cut the line at every comma once its double quotes are gone, and take the amount as everything
// after the fifth comma. An amount so cut that holds a comma is no amount the import line can carry, and the
// stop says what the file holds there: a quoted value with a comma before the amount (a name "Lee, Ann"),
// which moved the amount one field on; a quoted amount with a thousands comma ("1,200.50"); or values after
// the amount, the last field (the empty fields a spreadsheet program adds when it saves the file again).
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/comma_cut.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// The export's headings, field by field.
constexpr std::string_view kHeadings[] = {"COID Full Path", "Employee ID", "First Name",
                                          "Last Name",      "Total Hours", "Total Rate Table 1 Amount"};
constexpr size_t kFields = std::size(kHeadings);

// The stop of a line whose amount, cut at the fifth comma, holds a comma: what the file holds there.
RunFailure AmountWithComma(const std::string& line) {
    const std::vector<Field> fields = SplitFields(line);
    for (size_t k = 0; k + 1 < kFields && k < fields.size(); ++k) {
        if (fields[k].quoted && fields[k].text.find(',') != std::string::npos)
            return RunFailure(Fault::CommaInQuotedValue)
                .Named({kHeadings[k], FieldNo(static_cast<int64_t>(k + 1))})
                .Value(fields[k].text);
    }
    if (fields.size() >= kFields && fields[kFields - 1].text.find(',') != std::string::npos)
        return RunFailure(Fault::NumberNotCarried)
            .Named({kHeadings[kFields - 1], FieldNo(kFields)})
            .Value(fields[kFields - 1].text);
    // What follows the comma that ends the last field, double quotes honoured as a quoted value keeps its
    // commas.
    const std::vector<CommaField> cut = CutKeepingQuotedValues(line);
    return RunFailure(Fault::ValuesAfterLastField)
        .Holds(-1, kFields, Unit::Fields)
        .Value(cut.size() > kFields ? line.substr(cut[kFields].start - 1) : std::string());
}

void BranchVarevevIdude(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    std::string line;
    while (ReadNextLine(ctx, 1, line)) {
        StopOnFailure(ctx, LastLinePlace(ctx, 1), [&] {
            std::string cut = line;
            std::erase(cut, '"');
            if (!IsNumeric(cut.substr(0, 2))) return;
            size_t commas[5];
            size_t at = 0;
            for (size_t k = 0; k < 5; ++k) {
                at = cut.find(',', k == 0 ? 0 : at + 1);
                if (at == std::string::npos)
                    throw ShortRecord(ctx, 1, static_cast<int64_t>(k + 1), kFields, Unit::Fields);
                commas[k] = at;
            }
            const std::string amount = cut.substr(commas[4] + 1);
            if (amount.find(',') != std::string::npos) throw AmountWithComma(line);
            r.DorE = Value("M");
            r.Earning_Code = Value("01");
            r.Employee_no = Value(cut.substr(commas[0] + 1, commas[1] - commas[0] - 1));
            r.Amount = Value(amount);
            st.TCcount += 1;
            // An amount the import line refuses is named by its heading and field, as one holding a comma
            // is.
            static const ValueName kAmountName{kHeadings[kFields - 1], FieldNo(kFields)};
            const NamedValues named(ctx, nullptr, &kAmountName);
            WriteOutputRec(ctx);
        });
    }
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable VarevevIdudeBranches() {
    static const BranchEntry kBranches[] = {
        {"Varevev Idude", BranchVarevevIdude},
    };
    return kBranches;
}

}  // namespace zentio

// "ClearView": a comma-separated export with a heading line and one line per pay item. A built-in table
// turns the first four characters of the pay code into the earning code (the category rows are not used);
// the hours are summed per employee and earning code, and the import file gets one line per employee and
// code, in order of first appearance, with a pay rate worked out from the first line's pay amount and the
// summed hours.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct ClearViewFields {
    Value EmpNo, Name, PayAmount, PayCode, Hours, PayRate;
};

// One line of the import file to come: the employee, the code, the hours summed so far, and the name, pay
// amount and pay rate of the line that opened it.
struct ClearViewTotal {
    Value empNo, name, payAmount, payRate, hours;
    std::string earningCode;
    int64_t line = 0;  // the line of the record that opened it, named when its line cannot be written
};

std::string_view EarningCodeOf(std::string_view payCode) {
    const std::string_view four = payCode.substr(0, 4);
    struct Code {
        std::string_view first4, code;
    };
    static constexpr Code kCodes[] = {
        {"0001", "04"}, {"1001", "04"}, {"7001", "04"}, {"0002", "05"}, {"1002", "05"}, {"7002", "05"},
        {"0003", "07"}, {"1003", "07"}, {"7003", "07"}, {"0004", "13"}, {"1004", "13"}, {"7004", "13"},
        {"0005", "11"}, {"1005", "11"}, {"7005", "11"}, {"0006", "11"}, {"1006", "11"}, {"7006", "11"},
        {"0007", "11"}, {"1007", "11"}, {"7007", "11"}, {"0010", "12"}, {"1010", "12"}, {"7010", "12"},
    };
    for (const Code& c : kCodes)
        if (c.first4 == four) return c.code;
    return "01";
}

// The pay amount over the summed hours, to four decimals; the line's own pay rate when the amount is "#N/A",
// 0 or no number, or when the hours sum to zero (no rate can be worked out from them).
Value PayRateOf(const ClearViewTotal& t) {
    const std::string amountText = TextOf(t.payAmount);
    if (amountText == "#N/A" || amountText == "0") return t.payRate;
    const std::optional<double> amount = ParseNumber(amountText);
    const std::optional<double> hours = ParseNumber(TextOf(t.hours));
    if (!amount || !hours || *hours == 0) return t.payRate;
    return Value(Round(Round(*amount, 4) / *hours, 4));
}

void ClearView(RunContext& ctx) {
    OutputRec& r = ctx.rec;
    ClearViewFields& f = ctx.state.Fields<ClearViewFields>();
    ctx.state.TCcount = 0;
    if (ReadLine(ctx, 1, ctx.state.inRec) == ReadResult::EndOfData) return;

    // Each run gathers its own totals; the key is employee number and earning code.
    std::vector<ClearViewTotal> totals;
    std::unordered_map<std::string, size_t> index;
    const Into record[19] = {&f.EmpNo, &f.Name, &f.PayAmount, Skip, Skip,      &f.PayCode, Skip,
                             Skip,     Skip,    Skip,         Skip, Skip,      Skip,       Skip,
                             &f.Hours, Skip,    Skip,         Skip, &f.PayRate};
    const ValueName hoursName{"the hours", FieldNo(15)}, rateName{"the pay rate", FieldNo(19)};
    int64_t lineNo = 0;
    ReadThenImport(
        ctx, 1,
        [&] {
            // Nineteen fields wherever the lines break, then the rest of the line dropped.
            lineNo = ctx.files.LineNumber(1);
            return ReadRecordOverLines(ctx, 1, record, LineRest::Dropped, &ctx.state.inRec);
        },
        [&] {
            const std::string empNo = TextOf(f.EmpNo);
            if (Trim(empNo).empty()) return;
            ++ctx.state.TCcount;
            // Before the sums and the pay-rate rule: a value no line can carry stops the record.
            RequireNoLineBreaker(f.Hours, hoursName);
            RequireNoLineBreaker(f.PayAmount, {"the pay amount", FieldNo(3)});
            RequireNoLineBreaker(f.PayRate, rateName);
            const std::string code(EarningCodeOf(TextOf(f.PayCode)));
            std::string key = empNo;
            key += '\x1f';
            key += code;
            const auto [at, added] = index.try_emplace(std::move(key), totals.size());
            if (added) {
                totals.push_back(
                    {f.EmpNo, f.Name, f.PayAmount, f.PayRate, Value(TextOf(f.Hours)), code, lineNo});
                return;
            }
            ClearViewTotal& t = totals[at->second];
            // The total's first hours are those of the record that opened it: hours there that are no number
            // are named on its line.
            const double sum = OnItsLine(t.line, [&] { return NumberOf(t.hours, hoursName); });
            t.hours = Value(sum + NumberOf(f.Hours, hoursName));
        },
        CountAt::Never);

    const NamedValues named(ctx, &hoursName, nullptr, &rateName);
    for (const ClearViewTotal& t : totals) {
        ResetRecord(ctx);
        r.Employee_no = t.empNo;
        r.Employee_Name = t.name;
        r.Earning_Code = Value(t.earningCode);
        r.Hours = t.hours;
        r.PayRate = PayRateOf(t);
        // A value the import line cannot carry stops the run naming the line of the record the total comes
        // from.
        StopOnFailure(ctx, PlaceOf(ctx, 1, t.line), [&] { WriteOutputRec(ctx); });
    }
}

void BranchClearView(RunContext& ctx) {
    OpenRunFiles(ctx);
    ClearView(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable ClearviewBranches() {
    static const BranchEntry kBranches[] = {
        {"ClearView", BranchClearView},
    };
    return kBranches;
}

}  // namespace zentio

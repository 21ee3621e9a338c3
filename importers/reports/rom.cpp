// "ROM": a labour report as comma-separated text. Six heading lines, then per employee a line beginning "***"
// with the employee number, and per job a line beginning "Total " followed by its values line (rate, regular
// and overtime hours, credit-card and declared tips, tippable sales, indirect tips). A line beginning with
// seven asterisks ends the report. Employees paid below the minimum wage (txtMinWage) get their hours on the
// waiter rows.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/stop_words.h"
#include "conversion/writers.h"
#include "importers/common/comma_cut.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

constexpr int kHeadingLines = 6;

// The employee number of a line beginning "***": characters 11 to 14 when the 9th is "#", else 9 to 12.
std::string EmployeeNumber(const std::string& line) {
    return Trim(line.size() > 8 && line[8] == '#' ? Mid(line, 11, 4) : Mid(line, 9, 4));
}

constexpr size_t kValuesFields = 13;

// One total block: up to five lines for the employee, from the values line that follows the total line.
// Rates and hours are passed on as the report writes them ("07.50"); amounts get two decimals. A values
// line that ends before a column gives that column empty, as does any line in the middle of the report;
// only the last line of the data, without its line end, can have been cut short there. Field 13, the
// indirect tips, is the rest of the line: a line that holds fields after it (the empty fields a spreadsheet
// program adds when it saves the file again, an extra column) holds no indirect tips the rules can read.
void WriteBlock(RunContext& ctx, const std::string& empNum, const std::string& values, bool cutShort) {
    const std::vector<Field> f = SplitFields(values);
    if (cutShort && f.size() < kValuesFields)
        throw RunFailure(Fault::CutShort)
            .Holds(static_cast<int64_t>(f.size()), kValuesFields, Unit::Fields)
            .Subject("the values line after a total line");
    auto field = [&](size_t n) { return n <= f.size() ? Trim(f[n - 1].text) : std::string(); };
    // Field 13 is the rest of the line after the 12th field, as written (double quotes honoured as the fields
    // before it are cut: a quoted name keeps its comma).
    const std::vector<CommaField> cut = CutKeepingQuotedValues(values);
    const std::string indirect =
        cut.size() < kValuesFields ? std::string() : values.substr(cut[kValuesFields - 1].start);
    if (f.size() > kValuesFields)
        throw RunFailure(Fault::ValuesAfterLastField)
            .Holds(-1, kValuesFields, Unit::Fields)
            .Value(cut.size() > kValuesFields ? values.substr(cut[kValuesFields].start - 1) : std::string());
    const std::string rate = field(4), reg = field(5), ot = field(7);
    const Value ccTips(field(9)), declTips(field(10));
    const ValueName ccName{"CC Tips", FieldNo(9)}, declName{"Decl Tips", FieldNo(10)},
        rateName{"Reg. Rate", FieldNo(4)}, salesName{"Emp Tippable Sales", FieldNo(11)},
        indirectName{"the indirect tips", FieldNo(13)};
    const double cc = NumberOf(ccTips, ccName), decl = NumberOf(declTips, declName);
    const std::string tipSales = field(11);

    OutputRec& r = ctx.rec;
    r.Employee_no = Value(empNum);
    if (static const ValueName name{"Reg. Hrs", FieldNo(5)}; AboveZero(Value(reg), name)) {
        const NamedValues named(ctx, &name, nullptr, &rateName);
        NumberOf(Value(rate), rateName);
        r.PayRate = Value(rate);
        RouteHours(ctx, RegRowFor(ctx, Value(rate)), Value(reg));
    }
    if (static const ValueName name{"OT Hrs", FieldNo(7)}; AboveZero(Value(ot), name)) {
        const NamedValues named(ctx, &name, nullptr, &rateName);
        NumberOf(Value(rate), rateName);
        r.PayRate = Value(rate);
        RouteHours(ctx, OtRowFor(ctx, Value(rate)), Value(ot));
    }
    // The card tips apply when they are more than the declared tips as money amounts (10.00504 and 10.00499
    // are the same 10.0050, and the declared tips apply).
    const double tips = AmountOf(ccTips, ccName) > AmountOf(declTips, declName) ? cc : decl;
    if (tips > 0) {  // by the exact amount: tips of 0.40 are tips
        r.PayRate = Value("");
        RouteAmount(ctx, "Tips", Value(Format(tips, "0.00")));
    }
    if (AboveZero(Value(tipSales), salesName)) {
        r.PayRate = Value("");
        RouteAmount(ctx, "15", Value(Format(NumberOf(Value(tipSales), salesName), "0.00")));
    }
    if (AboveZero(Value(indirect), indirectName)) {
        r.PayRate = Value("");
        RouteAmount(ctx, "16", Value(Format(NumberOf(Value(Trim(indirect)), indirectName), "0.00")));
    }
}

void BranchROM(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;

    std::string line, empNum;
    for (int i = 0; i < kHeadingLines; ++i)
        if (!ReadNextLine(ctx, 1, line)) return;
    for (;;) {
        if (!ReadNextLine(ctx, 1, line)) return;
        // A last line cut off within its first characters cannot show whether it was the end line, an
        // employee line or a total line.
        StopOnFailure(ctx, LastLinePlace(ctx, 1), [&] {
            RejectMarkerFragment(ctx, 1, line, {"*******", "Total "});
        });
        if (line.starts_with("*******")) return;
        if (line.starts_with("***")) {
            empNum = EmployeeNumber(line);
        } else if (line.starts_with("Total ")) {
            std::string values;
            if (!ReadNextLine(ctx, 1, values))
                StopRun(ctx, EndsAfter(ctx, 1, "the total line " + Quoted(line), "its values line"));
            const bool cutShort = LastLineUnended(ctx, 1);
            StopOnFailure(ctx, LastLinePlace(ctx, 1), [&] { WriteBlock(ctx, empNum, values, cutShort); });
        }
        ++st.TCcount;
    }
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable RomBranches() {
    static const BranchEntry kBranches[] = {
        {"ROM", BranchROM},
    };
    return kBranches;
}

}  // namespace zentio

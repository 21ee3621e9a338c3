// "SAILOR Poll": one line per employee, 21 fields separated by "|" (the last one the rest of the line): cost
// centre, SSN, job code, regular and overtime hours with their rates, tips, a special-pay item and a one-time
// item. The employee is identified by SSN. With chkJob ticked, the tipped jobs' rates are lowered by the tip
// credit in txtMinWage. Hours and amounts are written as the line has them; one of the five values that
// decide a line that is neither blank nor a number stops the run naming the line, the field and the value.
#include <cmath>
#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

constexpr int kFields = 21;

std::vector<std::string> SplitPipes(RunContext& ctx, const std::string& line) {
    std::vector<std::string> f;
    size_t at = 0;
    while (static_cast<int>(f.size()) < kFields - 1) {
        const size_t bar = line.find('|', at);
        if (bar == std::string::npos)
            throw ShortRecord(ctx, 1, static_cast<int64_t>(f.size()) + 1, kFields, Unit::Fields);
        f.push_back(line.substr(at, bar - at));
        at = bar + 1;
    }
    f.push_back(line.substr(at));
    return f;
}

void SAILORPoll(RunContext& ctx, const std::string& line) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    const std::vector<std::string> f = SplitPipes(ctx, line);
    auto F = [&](int n) -> const std::string& { return f[n - 1]; };
    r.Department = Value(F(8));
    r.Division = Value(F(2));
    r.SSN = Value(F(4));
    const std::string credit = ctx.Text("txtMinWage").empty() ? "0" : ctx.Text("txtMinWage");
    const std::string& job = F(8);
    const bool tipped =
        ctx.Checked("chkJob") && (job == "020" || job == "035" || job == "030" || job == "050");
    // A tipped job's rate is lowered by the tip credit, a value of the window.
    auto rate = [&](int n) {
        const std::string& r = F(n);
        if (!tipped) return Value(r);
        const double rate = NumberOf(Value(r), {"the pay rate", FieldNo(n)});
        double tipCredit = 0;
        try {
            tipCredit = NumberOf(Value(credit), "the Tip Credit Amt box");
        } catch (const RunFailure&) {
            throw RunFailure(Fault::WindowValue)
                .Subject("the Tip Credit Amt box")
                .Value(credit)
                .Expected("a number");
        }
        return Value(NumberText(rate - tipCredit));
    };
    if (AboveZero(Value(F(9)), {"the regular hours", FieldNo(9)})) {
        r.PayRate = rate(10);
        RouteHours(ctx, "Reg", Value(F(9)));
    }
    if (AboveZero(Value(F(11)), {"the overtime hours", FieldNo(11)})) {
        r.PayRate = rate(12);
        RouteHours(ctx, "OT", Value(F(11)));
    }
    r.PayRate = Value("");
    if (AboveZero(Value(F(13)), {"the tips", FieldNo(13)})) RouteAmount(ctx, "Tips", Value(F(13)));
    if (AboveZero(Value(F(16)), {"the special-pay amount", FieldNo(16)})) {
        r.DorE = Value("E");
        r.Earning_Code = Value(F(14));
        r.Hours = Value(F(15));
        r.Amount = Value(F(16));
        WriteOutputRec(ctx);
    }
    if (AboveZero(Value(F(18)), {"the one-time amount", FieldNo(18)})) {
        r.DorE = Value("E");
        r.Earning_Code = Value(F(17));
        r.Hours = Value("");
        r.Amount = Value(F(18));
        WriteOutputRec(ctx);
    }
}

void BranchSAILORPoll(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); }, [&] { SAILORPoll(ctx, st.inRec); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable SailorPollBranches() {
    static const BranchEntry kBranches[] = {
        {"SAILOR Poll", BranchSAILORPoll},
    };
    return kBranches;
}

}  // namespace zentio

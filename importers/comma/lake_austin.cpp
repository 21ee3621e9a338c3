// "Lake Austin": a tab-separated export, one line per employee and earning, after two heading lines. Field 1
// is the employee number (double quotes dropped), field 10 the earning code, field 19 the amount and field 31
// a rate number whose trimmed value gives the division and branch. Rows 15 and 16 of the window pair two
// earning codes with the E/D letter written for them; every other code is an earning. Every line is an
// amount line.
#include <array>
#include <string>
#include <string_view>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

constexpr int kLastField = 31;

// Fields 1 .. 31 of a line: field n is the text between the (n-1)-th and the n-th tab. A line that does not
// hold the 31 tabs ending those fields cannot be cut and stops the run at that line.
std::array<std::string_view, kLastField> CutAtTabs(RunContext& ctx, std::string_view line) {
    std::array<std::string_view, kLastField> fields;
    size_t start = 0;
    for (int n = 0; n < kLastField; ++n) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) throw ShortRecord(ctx, 1, n, kLastField, Unit::Fields);
        fields[n] = line.substr(start, tab - start);
        start = tab + 1;
    }
    return fields;
}

std::string WithoutQuotes(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

struct RateDivision {
    std::string_view rate, division, branch;
};
constexpr RateDivision kRateDivisions[] = {
    {"1", "752", "7521"},
    {"2", "752", "7522"},
    {"3", "752", "7523"},
    {"4", "752", "7524"},
};

void LakeAustinLine(RunContext& ctx, const std::string& line, const RowBoxes& row15, const RowBoxes& row16) {
    OutputRec& r = ctx.rec;
    const auto fields = CutAtTabs(ctx, line);
    ResetRecord(ctx);
    r.Employee_no = Value(WithoutQuotes(fields[0]));
    const std::string code(fields[9]);
    r.Earning_Code = Value(code);
    if (code == row15.code->text) r.DorE = Value(row15.ed->text);
    if (code == row16.code->text) r.DorE = Value(row16.ed->text);
    r.Amount = Value(std::string(fields[18]));
    r.RateNumber = Value(std::string(fields[30]));
    const std::string rate = Trim(std::string(fields[30]));
    for (const RateDivision& d : kRateDivisions) {
        if (rate == d.rate) {
            r.Division = Value(std::string(d.division));
            r.Branch = Value(std::string(d.branch));
        }
    }
    WriteOutputRec(ctx);
}

void BranchLakeAustin(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    std::string line;
    // The two heading lines are dropped whatever they hold; an input shorter than that converts nothing.
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        if (ReadLine(ctx, 1, line) == ReadResult::Record) ReadLine(ctx, 1, line);
    });
    st.TCcount = 0;
    const RowBoxes row15 = Row(ctx, "15"), row16 = Row(ctx, "16");
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); }, [&] { LakeAustinLine(ctx, line, row15, row16); });
}

}  // namespace

}  // namespace zentio

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable LakeAustinBranches() {
    static const BranchEntry kBranches[] = {
        {"Lake Austin", BranchLakeAustin},
    };
    return kBranches;
}

}  // namespace zentio

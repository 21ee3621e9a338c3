// "TimeTrax": tab-separated punches after one heading line. The hours are added up per employee and
// department (exact texts) and each group writes its Reg, OT and Dbl lines, in the order of its first line.
// The department is the whole rest of the line after the seventh tab, further tabs included. A line without
// its seven tabs, hours that are neither blank nor a number, an employee number holding a control character,
// and a last line of blanks without its line end (the start of a line the data lost) stop the run naming the
// line.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

struct Group {
    std::string empNo, dept;
    Currency sums[3];  // Reg, OT1, OT2, each hour value added as a number of four decimal places
};

// An hours column as a number of four decimal places; empty counts as 0.
Currency Hours4(const std::string& text, const ValueName& column) {
    const std::string t = Trim(text);
    if (t.empty()) return Currency();
    if (!IsNumeric(t)) throw NotANumber(column, text);
    if (const std::optional<Currency> c = Currency::Parse(t)) return *c;
    throw RunFailure(Fault::NotOfItsKind).Named(column).Value(text).Expected("hours the program can hold");
}

void TimeTraxBranch(RunContext& ctx) {
    OpenRunFiles(ctx);
    std::string line;
    if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return;  // not even a heading
    std::vector<Group> groups;
    std::unordered_map<std::string, size_t> index;
    static constexpr std::string_view kNames[] = {"RegHrs", "OT1Hrs", "OT2Hrs"};
    // Every line read is counted, blank ones included; a stop names the line it is on.
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            // Blank lines carry nothing (blanks that end the data without a line end are refused by the
            // read).
            if (Trim(line).empty()) return;
            std::string cols[8];
            size_t p = 0;
            for (int c = 0; c < 7; ++c) {
                const size_t tab = line.find('\t', p);
                if (tab == std::string::npos) throw ShortRecord(ctx, 1, c + 1, 8, Unit::Fields);
                cols[c] = line.substr(p, tab - p);
                p = tab + 1;
            }
            // The department is the rest of the line, tabs and all: nothing stands after it.
            cols[7] = line.substr(p);
            // The employee number is the key of the group its hours join, written once the input is read:
            // one holding a control character stops the run here, at its line.
            RequireCarriableKey(cols[0]);
            Currency v[3];
            for (int k = 0; k < 3; ++k) v[k] = Hours4(cols[4 + k], {kNames[k], FieldNo(5 + k)});
            std::string key = cols[0];
            key += '\n';
            key += cols[7];
            auto [it, added] = index.try_emplace(std::move(key), groups.size());
            if (added) groups.push_back(Group{cols[0], cols[7], {}});
            Group& g = groups[it->second];
            for (int k = 0; k < 3; ++k) g.sums[k] += v[k];
        });

    OutputRec& r = ctx.rec;
    static constexpr std::string_view kRows[] = {"Reg", "OT", "Dbl"};
    for (const Group& g : groups) {
        if (Trim(g.empNo).empty()) continue;
        ResetRecord(ctx);
        r.Employee_no = Value(g.empNo);
        r.Department = Value(g.dept);
        for (int k = 0; k < 3; ++k)
            if (!g.sums[k].IsZero()) RouteHours(ctx, kRows[k], Value(g.sums[k].Text()));
    }
}

}  // namespace

BranchTable TimeTraxBranches() {
    static const BranchEntry kBranches[] = {{"TimeTrax", TimeTraxBranch}};
    return kBranches;
}

}  // namespace zentio

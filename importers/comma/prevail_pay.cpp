// "Prevail Pay" and "Prevail Pay 2": lines already laid out as import lines. Each input line is copied to the
// import file field by field (fields are cut at every comma, quotes and all, and trimmed), with the
// department, division and branch emptied and the job's short name placed in the Team field of the layout
// the operator chose ("Old": position 23, and the line ends with the rest of the input from field 24;
// "New 'Tollwyn'": position 29). These lines bypass the category rows and the audit trail.
//
// Since these lines bypass the writers, the reader holds them to the writer's rule itself: a pay rate, hours
// or amount (positions 8, 9 and 15) that the import line cannot carry (a comma, a double quote, a control
// character: a quoted "1,250.00" is cut at its comma into "1 and 250.00") stops the run naming the record,
// the field and the value. A line whose double quotes do not pair up holds a quoted value that runs over the
// line end (a name holding a line break) or never closes: copied as it stands, it would split one record over
// two import lines with an open quote, so it stops the run too.
#include <algorithm>
#include <string>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

void CopyLines(RunContext& ctx, bool second) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    const bool newFormat = ctx.Checked("optNewFormat");
    // The layout reads fields 1 to 24 ("Old") or 1 to 28 ("New 'Tollwyn'").
    const size_t needed = newFormat ? 28 : 24;
    std::string line;
    std::vector<std::string_view> raw;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            raw.clear();
            std::vector<size_t> starts;
            size_t from = 0;
            for (;;) {
                starts.push_back(from);
                const size_t comma = line.find(',', from);
                raw.push_back(std::string_view(line).substr(
                    from, comma == std::string::npos ? std::string::npos : comma - from));
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
            // A line that ends before the fields the layout reads still gives its line, with the fields it
            // does not reach empty. Only the last line of the data, without its line end, can have been cut
            // short there: copying it would lose its values.
            if (raw.size() < needed && LastLineUnended(ctx, 1))
                throw RunFailure("the line has " + std::to_string(raw.size()) +
                                 " fields where the import layout needs " + std::to_string(needed));
            const auto field = [&](size_t n) { return n <= raw.size() ? Trim(raw[n - 1]) : std::string(); };
            if (const auto quotes = std::count(line.begin(), line.end(), '"'); quotes % 2 != 0)
                throw RunFailure("the line holds " + std::to_string(quotes) +
                                 " double quotes, an odd number: a quoted value runs over the line end (a "
                                 "name holding a line break) or is never closed, and the line is copied to "
                                 "the import file as it stands");
            RequireCarriable(Value(field(8)), NumberField::PayRate);
            RequireCarriable(Value(field(9)), NumberField::Hours);
            RequireCarriable(Value(field(15)), NumberField::Amount);
            const std::string job = field(4);
            const std::string job2 = second ? Replace(job, "-A", "") : job;
            const std::string shortName = Left(job2, 6);
            std::string& out = st.Build_String;
            out.clear();
            const auto put = [&](std::string_view text) {
                out += text;
                out += ',';
            };
            put(field(1));
            put(field(2));
            put(second ? job2 : std::string());
            put(job);
            for (size_t n = 5; n <= 16; ++n) put(field(n));
            put("");
            put("");
            for (size_t n = 19; n <= 22; ++n) put(field(n));
            if (newFormat) {
                for (size_t n = 23; n <= 28; ++n) put(field(n));
                out += second ? job2 : shortName;
            } else {
                put(shortName);
                if (starts.size() >= 24) out += std::string_view(line).substr(starts[23]);
            }
            st.A.WriteLine(out);
            st.RecCount += 1;
            out.clear();
        });
}

void PrevPayBranch(RunContext& ctx) {
    CopyLines(ctx, false);
}
void PrevPay2Branch(RunContext& ctx) {
    CopyLines(ctx, true);
}

void BranchPrevailPay(RunContext& ctx) {
    PrevPayBranch(ctx);
}
void BranchPrevailPay2(RunContext& ctx) {
    PrevPay2Branch(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable PrevailPayBranches() {
    static const BranchEntry kBranches[] = {
        {"Prevail Pay", BranchPrevailPay},
        {"Prevail Pay 2", BranchPrevailPay2},
    };
    return kBranches;
}

}  // namespace zentio

// "Cleaning Authority": a comma-separated export with one line per employee and one column per pay item,
// the pay items named in the heading line. The E/D listing beside the input (E/D code, description, kind)
// gives each pay item its E/D letter, earning code and kind (hours, or "Amount"); the category rows are not
// used.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/comma_cut.h"
#include "importers/common/cross_reference.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/side_entries.h"
#include "platform/files/files.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

constexpr int kListingFileNo = 2;
// The listing by the name the operator meets it under (the message when it is missing: "E/D
// Cross-reference File not found.").
constexpr std::string_view kListingRole = "E/D Cross-reference File";

struct EdEntry {
    std::string code;  // the E/D letter followed by the earning code; also the pay item's name
    bool amount = false;
};

// Cuts a line at every comma (quotes are ordinary characters in this export).
std::vector<std::string_view> CutAtCommas(std::string_view line) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// The listing's entries by E/D code; the first entry of a code wins.
std::unordered_map<std::string, EdEntry> LoadEdListing(RunContext& ctx, const std::string& path) {
    std::unordered_map<std::string, EdEntry> listing;
    ReadSideEntries(ctx, kListingFileNo, path, kListingRole,
                    {3, LineRest::Stops, "E/D code, description, kind"}, [&](const std::vector<Field>& f) {
                        listing.try_emplace(f[0].text, EdEntry{f[0].text, f[2].text == "Amount"});
                    });
    return listing;
}

// `headings`: the heading's columns as the file holds them, three leading ones, then one per pay item, whose
// code is its heading with every "-" removed (E-05 is E05), untrimmed.
void CleaningAuthorityLine(RunContext& ctx, const std::vector<std::string>& headings,
                           const std::unordered_map<std::string, EdEntry>& listing, std::string_view line) {
    OutputRec& r = ctx.rec;
    const size_t payItems = headings.size() > 3 ? headings.size() - 3 : 0;
    const std::vector<std::string_view> v = CutAtCommas(line);
    const size_t values = v.size() < 3 ? 0 : v.size() - 3;
    // A pay rate or value holding one quote is half of a quoted "1,250.00" cut at its comma (which also
    // shifts every value after it): it stops, named by its heading, before the values are counted.
    // So does an employee number or department holding one: a quoted value cut at a comma inside it.
    for (size_t k = 0; k < 2 && k < v.size(); ++k) RefuseCutQuotedText(v[k]);
    for (size_t k = 2; k < v.size(); ++k) {
        const int64_t field = static_cast<int64_t>(k + 1);
        const std::string name = k < headings.size() ? headings[k] : "the value";
        RefuseCutNumber(ctx, 1, line, k + 1, v[k], {name, FieldNo(field)});
    }
    // Values and pay items are matched by position: a line with more values than the heading has pay items
    // would put values under the wrong codes. A line in the middle with fewer values is read as far as it
    // goes (the pay items it does not reach write nothing); the last line without its line end that holds
    // fewer was cut short by the end of the data.
    const size_t fields = 3 + payItems;
    if (values > payItems) {
        const size_t after = static_cast<size_t>(v[fields].data() - line.data()) - 1;  // at its comma
        throw RunFailure(Fault::ValuesAfterLastField)
            .Holds(-1, static_cast<int64_t>(fields), Unit::Fields)
            .Value(std::string(line.substr(after)));
    }
    if (values < payItems && LastLineUnended(ctx, 1))
        throw ShortRecord(ctx, 1, static_cast<int64_t>(v.size()), static_cast<int64_t>(fields), Unit::Fields);
    if (v.size() < 3) return;  // no pay-item value: nothing to write
    r.Employee_no = Value(v[0]);
    r.Department = Value(v[1]);
    r.PayRate = Value(v[2]);
    for (size_t k = 0; k < values; ++k) {
        const std::string_view value = v[k + 3];
        if (value == "0") continue;
        const auto e = listing.find(Replace(headings[k + 3], "-", ""));
        if (e == listing.end()) continue;  // pay items without an entry are not exported
        if (e->second.amount) {
            r.Amount = Value(value);
            r.Hours = Value("");
        } else {
            r.Hours = Value(value);
            r.Amount = Value("");
        }
        r.DorE = Value(e->second.code.substr(0, 1));
        r.Earning_Code = Value(e->second.code.size() > 1 ? e->second.code.substr(1) : std::string());
        try {
            WriteOutputRec(ctx);
        } catch (RunFailure& failure) {
            // A value the import line refuses is named by its column's heading, as the stops above name it.
            const int64_t field = static_cast<int64_t>(k) + 4;
            NameRefused(failure, e->second.amount ? "the amount" : "the hours",
                        {headings[k + 3], FieldNo(field)});
            if (headings.size() > 2) NameRefused(failure, "the pay rate", {headings[2], FieldNo(3)});
            throw;
        }
    }
}

void BranchCleaningAuthority(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    const std::string path =
        AskCrossReferenceBesideInput(ctx, "ED listing.csv", "E/D Cross-reference", kListingRole);
    const std::unordered_map<std::string, EdEntry> listing = LoadEdListing(ctx, path);

    // Heading: three leading columns, then the pay items. A stop names a value by its column's heading as the
    // file holds it.
    if (!ReadNextLine(ctx, 1, st.inRec)) return;
    const std::vector<std::string_view> heading = CutAtCommas(st.inRec);
    const std::vector<std::string> headings(heading.begin(), heading.end());

    std::string& line = st.inRec;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            // A blank line carries nothing; the lines after it are still read.
            if (Trim(line).empty()) return;
            ++st.TCcount;
            CleaningAuthorityLine(ctx, headings, listing, line);
        },
        CountAt::Never);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable CdCleaningAuthorityBranches() {
    static const BranchEntry kBranches[] = {
        {"Cleaning Authority", BranchCleaningAuthority},
    };
    return kBranches;
}

}  // namespace zentio

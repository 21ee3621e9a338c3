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
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/side_entries.h"
#include "platform/files/files.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

constexpr int kListingFileNo = 2;
constexpr std::string_view kListingQuestion = "Please enter the name of cross reference file.";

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
    ReadSideEntries(ctx, kListingFileNo, path, "E/D listing",
                    {3, LineRest::Stops, "E/D code, description, kind"}, [&](const std::vector<Field>& f) {
                        listing.try_emplace(f[0].text, EdEntry{f[0].text, f[2].text == "Amount"});
                    });
    return listing;
}

// A number field of the line cut at every comma (the pay rate, a pay-item value), named `what`. A piece of a
// number in double quotes cut at a comma inside it ("1,250.00" cut into "1 and 250.00", which also shifts
// every value after it) stops the line, naming the number as the file holds it, whole; one whose quotes do
// not close on the line was split by a line break.
void RequireWholeNumber(RunContext& ctx, std::string_view line, std::string_view piece,
                        const ValueName& what) {
    if (std::count(piece.begin(), piece.end(), '"') % 2 == 0) return;
    const size_t open = piece.find('"');
    std::string whole;
    if (QuotedValue(line, static_cast<size_t>(piece.data() - line.data()) + open, &whole) > line.size())
        throw EndsEarly(ctx, 1).Named(what).Value(whole);
    RefuseCutQuotedNumber(piece, what, whole);
}

void CleaningAuthorityLine(RunContext& ctx, const std::vector<std::string>& payItems,
                           const std::vector<std::string>& headings,
                           const std::unordered_map<std::string, EdEntry>& listing, std::string_view line) {
    OutputRec& r = ctx.rec;
    const std::vector<std::string_view> v = CutAtCommas(line);
    const size_t values = v.size() < 3 ? 0 : v.size() - 3;
    // A pay rate or value holding one quote is half of a quoted "1,250.00" cut at its comma (which also
    // shifts every value after it): it stops, named by its heading, before the values are counted.
    // So does an employee number or department holding one: a quoted value cut at a comma inside it.
    for (size_t k = 0; k < 2 && k < v.size(); ++k) RefuseCutQuotedText(v[k]);
    for (size_t k = 2; k < v.size(); ++k) {
        const int64_t field = static_cast<int64_t>(k + 1);
        const std::string name = k < headings.size() ? headings[k] : "the value";
        RequireWholeNumber(ctx, line, v[k], {name, FieldNo(field)});
    }
    // Values and pay items are matched by position: a line with more values than the heading has pay items
    // would put values under the wrong codes. A line in the middle with fewer values is read as far as it
    // goes (the pay items it does not reach write nothing); the last line without its line end that holds
    // fewer was cut short by the end of the data.
    const size_t fields = 3 + payItems.size();
    if (values > payItems.size()) {
        const size_t after = static_cast<size_t>(v[fields].data() - line.data()) - 1;  // at its comma
        throw RunFailure(Fault::ValuesAfterLastField)
            .Holds(-1, static_cast<int64_t>(fields), Unit::Fields)
            .Value(std::string(line.substr(after)));
    }
    if (values < payItems.size() && LastLineUnended(ctx, 1))
        throw ShortRecord(ctx, 1, static_cast<int64_t>(v.size()), static_cast<int64_t>(fields), Unit::Fields);
    if (v.size() < 3) return;  // no pay-item value: nothing to write
    r.Employee_no = Value(v[0]);
    r.Department = Value(v[1]);
    r.PayRate = Value(v[2]);
    for (size_t k = 0; k < values; ++k) {
        const std::string_view value = v[k + 3];
        if (value == "0") continue;
        const auto e = listing.find(payItems[k]);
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
        WriteOutputRec(ctx);
    }
}

void BranchCleaningAuthority(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    const std::string path =
        AskSideFile(ctx, kListingQuestion, "", SideFileFolder(ctx, SideFolder::InputPath) + "ED listing.csv");
    if (Trim(path).empty() || !SideFileExists(ctx, path)) {
        ctx.prompts.MsgBox(
            "E/D Cross-reference File not found.\r\nFile: " + path +
                "\r\nPlease make sure cross-reference file is in the same location as the Input file.",
            Buttons::Ok);
        if (Trim(path).empty()) LeaveDispatch(ctx, NoFileName(kListingQuestion));
        LeaveDispatch(ctx, RunFailure(Fault::SideFileMissing).In(path, "E/D listing"));
    }
    const std::unordered_map<std::string, EdEntry> listing = LoadEdListing(ctx, path);

    // Heading: three leading columns, then the pay items with every "-" removed (E-05 is E05), untrimmed. A
    // stop names a value by its column's heading as the file holds it.
    std::vector<std::string> payItems, headings;
    if (!ReadNextLine(ctx, 1, st.inRec)) return;
    const std::vector<std::string_view> heading = CutAtCommas(st.inRec);
    for (size_t k = 0; k < heading.size(); ++k) headings.emplace_back(heading[k]);
    for (size_t k = 3; k < heading.size(); ++k) payItems.push_back(Replace(std::string(heading[k]), "-", ""));

    std::string& line = st.inRec;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            // A blank line carries nothing; the lines after it are still read.
            if (Trim(line).empty()) return;
            ++st.TCcount;
            CleaningAuthorityLine(ctx, payItems, headings, listing, line);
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

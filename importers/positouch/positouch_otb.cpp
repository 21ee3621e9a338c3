// "POSiTouch OTB": the POSiTouch labour report read line by line. An employee line (type 0) gives the name,
// number and tips; each job line (type 1) after it gives hours, pay type and rate and becomes one import line
// with a fixed earning code (pay type 1 is "01", 3 is "02"); the tips go with the employee's first job line.
// Job codes become divisions through "POSiTouch OTB_CrossRef.txt" in the input folder (its first line is a
// heading).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/comma_cut.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace {

constexpr int kXrefFileNo = 2;

struct OtbXref {
    std::string code, division;
};

struct PosiOtbFields {
    std::vector<OtbXref> xref;  // row 0 is the file's heading line
    std::string POSotbLName, POSotbFName;
    Value Tips, POSiAddTips;
};

// The tips of an employee line, by their fields.
const ValueName kDeclaredTips("the declared tips", FieldNo(11));
const ValueName kChargedTips("the charged tips", FieldNo(15));

std::string TwoDigits(const Value& v) {
    return Format(v, "00");
}

// The cross-reference pairs, emptied and reloaded each run. A missing file stops the run naming it.
void LoadOtbXref(RunContext& ctx, PosiOtbFields& f) {
    f.xref.clear();
    const std::string path = SideFileFolder(ctx, SideFolder::InputFolder) + "POSiTouch OTB_CrossRef.txt";
    constexpr std::string_view kRole = "cross-reference file";
    RequireSideFile(ctx, path, kRole);
    Value key, division;
    ReadSideRecords(ctx, kXrefFileNo, path, kRole, {&key, &division}, LineRest::Stops, [&] {
        f.xref.push_back({TwoDigits(key), TwoDigits(division)});
    });
}

// The line cut at every comma, quotes not honoured, each field trimmed; field k of the report exists only
// when a comma follows it. The report writes the employee's name as one quoted value, last name, a comma,
// first name ("SMITH, JOHN"): cut at its comma, it gives fields 3 and 4, and the employee number stays
// field 5.
std::vector<std::string> OtbFields(std::string_view line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        out.push_back(Trim(line.substr(start, comma - start)));
        start = comma + 1;
    }
    return out;
}

double Number(const std::string& text, const ValueName& what) {
    const auto n = ParseNumber(text);
    if (!n) RefuseNoNumber(Value(text), what);
    return *n;
}

void POSiTouchOTB(RunContext& ctx, PosiOtbFields& f) {
    OutputRec& r = ctx.rec;
    const std::string line = ctx.state.inRec;
    const std::vector<std::string> fields = OtbFields(line);
    // Lines that are neither employee nor job lines (headings, punches, totals, blank lines) carry nothing,
    // and so does a line in the middle of the report that ends before its record type. The last line of the
    // data, without its line end, that holds only the start of a store number (or only blanks) was cut off
    // before it could show its type: no heading or closing line looks like that.
    if (fields.size() < 2) {
        const std::string t = Trim(line);
        const size_t comma = t.find(',');
        const bool digits = t.find_first_not_of("0123456789,") == std::string::npos && comma != 0 &&
                            (comma == std::string::npos || t.find(',', comma + 1) == std::string::npos);
        if (digits && LastLineUnended(ctx, 1))
            throw RunFailure(Fault::CutShort).Value(line).OnLine(ctx.files.LastReadLine(1));
        return;
    }
    const std::string& type = fields[1];
    if (type != "0" && type != "1") return;
    // A field exists only when a comma follows it: a line of fewer fields than the rules read ends before
    // its record does. The message counts the values the line holds as the operator sees them (a value
    // after the last comma too), short of the field asked for.
    auto field = [&](size_t k) -> const std::string& {
        if (fields.size() < k) {
            const size_t lastComma = line.rfind(',');
            const bool valueAfter =
                !Trim(line.substr(lastComma == std::string::npos ? 0 : lastComma + 1)).empty();
            const size_t values = std::min(fields.size() + (valueAfter ? 1 : 0), k - 1);
            RequireFields(ctx, 1, values, k, type == "0" ? "an employee line" : "a job line");
        }
        return fields[k - 1];
    };

    if (type == "0") {
        const bool addTips = ctx.Checked("chkTeam");
        const size_t last = addTips ? 15 : 11;
        field(last);  // a line cut short stops before anything of it is taken
        // The name's comma is the one the layout counts; any other comma inside a quoted value would move
        // the employee number and the tips.
        RefuseUncountedQuotedComma(line, 3, last);
        // The names and the employee number lose their quotes; a doubled quote inside a quoted value is one.
        if (!QuotedPair(line, 3, f.POSotbLName, f.POSotbFName)) {
            f.POSotbLName = QuotesRemoved(field(3));
            f.POSotbFName = QuotesRemoved(field(4));
        }
        r.Employee_no = Value(QuotesRemoved(field(5)));
        // The tips are the employee line's own: tips that are no number stop the run at this line, not at
        // the job line that would write them.
        f.Tips = Value(field(11));
        if (addTips) f.POSiAddTips = Value(field(15));
        for (const auto& [tips, what] :
             {std::pair<const Value*, ValueName>{&f.Tips, kDeclaredTips}, {&f.POSiAddTips, kChargedTips}}) {
            const std::string text = Trim(TextOf(*tips));
            if (!text.empty()) Number(text, what);
        }
        return;
    }

    // A job line.
    field(7);
    RefuseUncountedQuotedComma(line, 0, 7);
    std::string division = field(3);
    if (Left(division, 1) == "0") division = Right(division, 2);
    for (size_t k = 1; k < f.xref.size(); ++k)
        if (f.xref[k].code == division) {
            division = f.xref[k].division;
            break;
        }
    std::string code = field(5);
    if (code == "1")
        code = "01";
    else if (code == "3")
        code = "02";
    const std::string& hoursText = field(6);
    const std::string& rateText = field(7);

    // The rate of a regular line is the line's own; an overtime line of an employee paid above the minimum
    // wage (or whose rate is not known) gives its rate divided by 1.5, a tipped employee keeps the rate of
    // the line before.
    Value rate = r.PayRate;
    if (ctx.Checked("chkPayRate") || code == "01") {
        rate = Value(rateText);
    } else if (code == "02") {
        const auto current = ParseNumber(TextOf(r.PayRate));
        const auto minWage = ParseNumber(ctx.Text("txtMinWage"));
        const bool keep = current && minWage && *current <= *minWage;
        if (!keep) rate = Value(Number(rateText, {"the pay rate", FieldNo(7)}) / 1.5);
    }
    r.PayRate = Value(Format(rate, "#.000"));
    r.Division = Value(division);
    r.Employee_Name = Value(f.POSotbLName + ", " + f.POSotbFName);

    // A job line with blank hours writes nothing, its employee's tips included (they go with a later job
    // line); hours that are no number cannot be tested and stop the run.
    if (hoursText.empty()) return;
    const double hours = Number(hoursText, {"the hours", FieldNo(6)});
    if (hours != 0) {
        r.Hours = Value(hoursText);
        r.Amount = Value("");
        if (code == "02" && IsTipped(ctx, r.PayRate)) {
            r.DorE = Value(ctx.Text("txtWaitOTDE"));
            r.Earning_Code = Value(ctx.Text("txtWaitOT"));
        } else {
            r.DorE = Value("E");
            r.Earning_Code = Value(code);
        }
        WriteOutputRec(ctx);
    }
    for (const auto& [tips, what] :
         {std::pair<Value*, ValueName>{&f.Tips, kDeclaredTips}, {&f.POSiAddTips, kChargedTips}}) {
        const std::string text = Trim(TextOf(*tips));
        if (text.empty() || Number(text, what) == 0) continue;
        r.DorE = Value("E");
        r.Earning_Code = Value("15");
        r.Amount = Value(text);
        r.Hours = Value("");
        WriteOutputRec(ctx);
        *tips = Value("");
    }
}

void BranchPosiOtb(RunContext& ctx) {
    RunState& st = ctx.state;
    PosiOtbFields& f = st.Fields<PosiOtbFields>();
    f.Tips = Value("");
    f.POSiAddTips = Value("");
    f.POSotbLName.clear();
    f.POSotbFName.clear();
    OpenRunFiles(ctx);
    LoadOtbXref(ctx, f);
    st.TCcount = 0;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); }, [&] { POSiTouchOTB(ctx, f); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable PositouchOtbBranches() {
    static const BranchEntry kBranches[] = {
        {"POSiTouch OTB", BranchPosiOtb},
    };
    return kBranches;
}

}  // namespace zentio

// "Aloha v5.3.20": the per-job Aloha labour report as a plain text file whose columns are separated by runs
// of blanks. Per employee a header line ("*** E"), per job a job total line ("Total ...") followed by the
// line of the job's figures. The cross-reference file beside the input has a fixed name and gives each job a
// division: the first entry whose text contains the job name. Earning codes that are numbers are written
// with at least two digits ("7" becomes "07").
//
// A figures line in the middle of the report is read as it stands: words it does not hold are empty and
// give no line. Only the end of the data can cut it short: the last line, without its line end, must hold
// all eight figures, and a report that ends after a job total without its figures stops the run.
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/aloha/aloha_labor_text.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace {

using namespace aloha::labor_text;

constexpr std::string_view kXRefName = "Vanterlow_XRef.txt";

// The words of a figures line: trimmed, split at runs of blanks. Word 1 rate, 2 regular hours, 4 overtime
// hours, 7 declared tips.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    const std::string s = Trim(line);
    size_t pos = 0;
    while (pos < s.size()) {
        const size_t blank = s.find(' ', pos);
        const size_t end = blank == std::string::npos ? s.size() : blank;
        words.push_back(s.substr(pos, end - pos));
        pos = s.find_first_not_of(' ', end);
        if (pos == std::string::npos) break;
    }
    return words;
}

// Every line of the fixed-name file, in file order. A missing file is reported, never created.
std::vector<std::string> LoadXRef(RunContext& ctx) {
    const std::string path = SideFileFolder(ctx, SideFolder::InputFileText) + std::string(kXRefName);
    std::vector<std::string> entries;
    RequireSideFile(ctx, path, "cross-reference file");
    ReadSideLines(ctx, 2, path, "cross-reference file",
                  [&](const std::string& line, int64_t) { entries.push_back(line); });
    return entries;
}

// The first entry that holds an "=" and contains the job name anywhere (capitals count) gives its text
// after the first "=", trimmed; "" when none does.
std::string DivisionOf(const std::vector<std::string>& entries, const std::string& jobName) {
    for (const std::string& e : entries) {
        const int64_t eq = InStr(e, "=");
        if (eq > 0 && InStr(e, jobName) > 0) return Trim(Mid(e, eq + 1));
    }
    return {};
}

// A value is written unless it is empty or exactly "0.00".
bool Written(const std::string& v) {
    return !v.empty() && v != "0.00";
}

// A category line whose earning code is the box's text through the pattern "00". A figure the import line
// refuses is named by the characters it holds in the figures line `line`: the pay rate word 0, the value
// written word `k`.
void CodeLine(RunContext& ctx, const RowBoxes& row, std::string_view line, size_t k, const char* label) {
    ctx.rec.DorE = Value(row.ed->text);
    ctx.rec.Earning_Code = Value(Format(Value(row.code->text), "00"));
    try {
        WriteOutputRec(ctx);
    } catch (RunFailure& failure) {
        NameRefusedWord(failure, label, line, k);
        NameRefusedWord(failure, "the pay rate", line, 0);
        throw;
    }
}

struct Rows {
    RowBoxes reg, ot, waitOT, tips;
};

void WriteJobLines(RunContext& ctx, const Rows& rows, std::string_view line) {
    const std::vector<std::string> words = Words(line);
    // The report prints all eight figures of a job (the last, tippable sales, is not used): the last line
    // with fewer (blanks alone included) was cut short by the end of the data. In the middle of the report a
    // line of blanks carries no figures, and a shorter line gives the figures it holds.
    if (words.size() < 8 && LastLineUnended(ctx, 1))
        throw ShortRecord(ctx, 1, static_cast<int64_t>(words.size()), 8, Unit::Values,
                          "the job's figures line");
    auto word = [&](size_t n) { return n <= words.size() ? words[n - 1] : std::string(); };
    const std::string rate = word(1), reg = word(2), ot = word(4), tips = word(7);
    OutputRec& r = ctx.rec;
    if (Written(reg)) {
        r.PayRate = Value(rate);
        r.Hours = Value(reg);
        r.Amount = Value();
        CodeLine(ctx, rows.reg, line, 1, "the hours");
    }
    if (Written(ot)) {
        r.PayRate = Value(rate);
        r.Hours = Value(ot);
        r.Amount = Value();
        CodeLine(ctx, IsTipped(ctx, r.PayRate) ? rows.waitOT : rows.ot, line, 3, "the hours");
    }
    if (Written(tips)) {
        r.PayRate = Value();
        r.Hours = Value();
        r.Amount = Value(tips);
        CodeLine(ctx, rows.tips, line, 6, "the amount");
    }
}

void BranchAlohaV5320(RunContext& ctx) {
    OpenRunFiles(ctx);
    const Rows rows{Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "WaitOT"), Row(ctx, "Tips")};
    const std::vector<std::string> xref = LoadXRef(ctx);

    OutputRec& r = ctx.rec;
    bool jobTotalPending = false;
    std::string pendingJob;
    std::string& line = ctx.state.inRec;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            if (line.empty()) return;  // counted, then passed over; a line of blanks is not empty
            const std::string_view head = std::string_view(line).substr(0, 5);
            if (head == "*** E") {
                ReadEmployeeHeader(r, line, true);
            } else if (head == "Total") {
                // A second job total before the figures changes nothing.
                if (!jobTotalPending) {
                    pendingJob = JobName(line, true);
                    r.Division = Value(DivisionOf(xref, pendingJob));
                    jobTotalPending = true;
                }
            } else if (jobTotalPending) {
                WriteJobLines(ctx, rows, line);
                jobTotalPending = false;
            }
        },
        CountAt::BeforeImport);
    if (jobTotalPending) StopJobTotalWithoutTotals(ctx, pendingJob);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaV5320Branches() {
    static const BranchEntry kBranches[] = {
        {"Aloha v5.3.20", BranchAlohaV5320},
    };
    return kBranches;
}

}  // namespace zentio

// "Aloha v6.1.1.3": the per-job Aloha labour report (comma-separated), whose E/D letters and earning codes
// come from a cross-reference workbook beside the input instead of the category rows. Per job name the
// workbook gives a regular-hours code and an overtime code; two special rows give the code of both kinds of
// tips and the code of tippable sales. A code is an E/D letter followed by the earning code in its last two
// characters ("E101" is E and 01). Every line carries division 1 and branch 1 and no pay rate.
//
// A totals line in the middle of the report is read as it stands (fields it does not reach are empty); the
// last line, when the end of the data cut it, must reach the tippable sales, and a report that ends after
// a job total without its totals stops the run. Hours and amounts that are no number stop it too.
#include <optional>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/aloha/aloha_labor_text.h"
#include "importers/common/comma_cut.h"
#include "importers/common/frame.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/workbook.h"

namespace zentio {
namespace {

using namespace aloha::labor_text;

constexpr std::string_view kSystem = "Aloha v6.1.1.3";
constexpr std::string_view kDefaultAnswer = "*.xls";
constexpr std::string_view kQuestion = "What is the name of the cross reference file you will use?";
constexpr std::string_view kRole = "cross-reference workbook";

// A job row of the workbook: column A (code), B (description), E (job name), each trimmed.
struct JobCodeRow {
    std::string code, description, job;
};

struct CodeBook {
    std::vector<JobCodeRow> jobs;
    std::optional<std::string> tips, sales;  // the last special row of each kind
};

// The workbook's name from the operator. Cancel, no name or the offered "*.xls" left as it stands give no
// workbook to read, and the run stops: the report would otherwise be passed over with a summary saying the
// import file is ready.
std::string AskWorkbookPath(RunContext& ctx) {
    const std::string folder = SideFileFolder(ctx, SideFolder::InputFileText);
    const std::string answer = AskFileNameRequired(ctx, kQuestion, kSystem, kDefaultAnswer);
    if (answer == kDefaultAnswer)
        StopRun(ctx, Unanswered(kQuestion, "The answer was left at \"" + std::string(kDefaultAnswer) +
                                               "\", which names no workbook."));
    return SideFilePath(folder, answer);
}

// Rows 2 down to the first row whose column A is blank (the sheet's last used row at the latest). Every job
// row is kept, however far down it stands.
CodeBook ReadCodeBook(RunContext& ctx, const std::string& path) {
    CodeBook book;
    RequireSideFile(ctx, path, kRole);
    // A file that is no workbook, or a damaged one, stops the run naming this workbook by its role.
    const InputSheet in = OpenSheet(ctx, path, kRole);
    const Worksheet& sheet = *in.sheet;
    // A cell that cannot be read (a formula saved without its result, an error value) stops the run naming
    // the cell of this workbook.
    StopFacts at;
    at.file = path;
    at.role = kRole;
    StopOnFailure(ctx, at, [&] {
        const int64_t last = sheet.LastRow();
        for (int64_t row = 2; row <= last; ++row) {
            std::string code = ReadTrimmed(ctx, sheet, "A", row);
            if (code.empty()) break;
            std::string job = ReadTrimmed(ctx, sheet, "E", row);
            if (job == "CC Tips and Decl Tips") {
                book.tips = std::move(code);
            } else if (job == "Emp Tippable Sales") {
                book.sales = std::move(code);
            } else {
                book.jobs.push_back({std::move(code), ReadTrimmed(ctx, sheet, "B", row), std::move(job)});
            }
        }
    });
    return book;
}

// E/D letter and earning code of a line. A code the workbook does not give (a job it lacks, no tips or
// sales row) gives "E" and "?", never the code of an earlier job.
void WriteWithCode(RunContext& ctx, const std::optional<std::string>& code) {
    OutputRec& r = ctx.rec;
    if (code) {
        r.DorE = Value(Left(*code, 1));
        r.Earning_Code = Value(Right(*code, 2));
    } else {
        r.DorE = Value("E");
        r.Earning_Code = Value("?");
    }
    WriteOutputRec(ctx);
}

void WriteJobLines(RunContext& ctx, const CodeBook& book, const std::optional<std::string>& regCode,
                   const std::optional<std::string>& otCode, const std::string& line) {
    RequireTotalsFields(ctx, line, 12);
    // The line is cut at every comma: a value holding one quote of a quoted "1,250.00" stops, naming the
    // quoted number as the file holds it.
    auto value = [&](int n, std::string_view what) {
        const ValueName name{what, FieldNo(n)};
        const std::string field = FieldOf(line, n);
        RefuseCutQuotedNumber(field, name, QuotedValueAtField(line, static_cast<size_t>(n)));
        return Tested(Replace(field, "\"", ""), name);
    };
    const std::string reg = value(7, "the regular hours"), ot = value(8, "the overtime hours"),
                      ccTips = value(10, "the CC tips"), declTips = value(11, "the declared tips");
    std::string sales;
    if (const size_t start = FieldStart(line, 12); start != std::string::npos) {
        // The sales run to the end of the line, cut at every comma: the commas of empty fields after them
        // go, and of their own commas only thousands separators ("1,200.50" is 1200.50); "7,5" keeps its
        // comma, is no number and stops, never 75.
        std::string rest = Trim(Replace(std::string_view(line).substr(start), "\"", ""));
        while (!rest.empty() && (rest.back() == ',' || rest.back() == ' ')) rest.pop_back();
        sales = Tested(ThousandsSeparatorsRemoved(rest), {"the tippable sales", FieldNo(12)});
    }

    OutputRec& r = ctx.rec;
    auto hours = [&](const std::string& v, const std::optional<std::string>& code) {
        if (!Usable(v)) return;
        r.Hours = Value(v);
        r.Amount = Value();
        WriteWithCode(ctx, code);
    };
    auto amount = [&](const std::string& v, const std::optional<std::string>& code) {
        if (!Usable(v)) return;
        r.Hours = Value();
        r.Amount = Value(v);
        WriteWithCode(ctx, code);
    };
    hours(reg, regCode);
    hours(ot, otCode);
    amount(ccTips, book.tips);
    amount(declTips, book.tips);
    amount(sales, book.sales);
}

void BranchAlohaV6113(RunContext& ctx) {
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    r.Division = Value("1");
    r.Branch = Value("1");

    const std::string path = AskWorkbookPath(ctx);
    StatusText(ctx, "Reading Excel Workbook...");
    const CodeBook book = ReadCodeBook(ctx, path);
    StatusText(ctx, "Processing Input File");

    bool jobTotalPending = false;
    std::string pendingJob;
    std::optional<std::string> regCode, otCode;
    std::string& line = ctx.state.inRec;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            if (IsBlankLine(line)) return;
            ctx.state.TCcount += 1;
            const std::string_view head = std::string_view(line).substr(0, 5);
            if (head == "*** E") {
                ReadEmployeeHeader(r, line, false);
            } else if (head == "Total") {
                // A second job total before the totals changes nothing.
                if (!jobTotalPending) {
                    pendingJob = JobName(line);
                    regCode.reset();
                    otCode.reset();
                    for (const JobCodeRow& row : book.jobs) {
                        if (row.job != pendingJob) continue;
                        (InStr(row.description, "Overtime") > 0 ? otCode : regCode) = row.code;
                    }
                    jobTotalPending = true;
                }
            } else if (jobTotalPending) {
                WriteJobLines(ctx, book, regCode, otCode, line);
                jobTotalPending = false;
            }
        },
        CountAt::Never);
    if (jobTotalPending) StopJobTotalWithoutTotals(ctx, pendingJob);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaV6113Branches() {
    static const BranchEntry kBranches[] = {
        {"Aloha v6.1.1.3", BranchAlohaV6113},
    };
    return kBranches;
}

}  // namespace zentio

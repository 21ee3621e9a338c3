// "Davadevidez": a printed labour report saved as text. Per employee a heading ("*** Emp 573   Marlowe, Tessa
// ***"), the time punches, and per job a total line ("Total SERVER:") followed by a line of figures cut at
// blanks: regular rate, regular hours, overtime rate, overtime hours, total hours, total pay, declared tips,
// tippable sales. The heading gives the employee, the job name the department through the cross-reference
// "DavadEvidez_XRef.txt" beside the input (lines label=department, SERVER=10), and the figures the regular
// hours (row Reg), the overtime hours (row OT, or WaitOT for an employee paid below the minimum wage) and the
// declared tips (row Tips). Division and branch are 1 on every line.
//
// Every line of the report is read and counted, the last one included. The cross-reference must be there
// (it is never created) and is read whole. A job without an entry has no department rather than the one
// before it, and a figures line whose pay rate is no number stops the run naming the line. A figures line in
// the middle of the report is read as it stands (a figure without a blank after it is not read). Only the
// end of the data can cut the report short: a report that ends after a job total, before its figures line,
// or inside that line (a last line without its line end that holds fewer than the 8 figures), or with a
// fragment too short to tell a heading or a job total from an ordinary line, stops the run.
#include <string>
#include <string_view>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/stop_words.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace {

constexpr std::string_view kXrefName = "DavadEvidez_XRef.txt";

struct DavadevidezRun {
    std::vector<std::string> xref;  // the cross-reference's lines, as they stand
    bool empRecord = false;         // a job total was read; the next ordinary line holds its figures
    RowBoxes reg, ot, waitOT, tips;
};

// "*** Emp 573   Marlowe, Tessa    ***": the number, then two or more blanks, then the name. Every "Emp"
// goes, also one inside the name, as the report's own export always cut it.
void EmployeeHeading(RunContext& ctx, const std::string& line) {
    const std::string text = Trim(Replace(Trim(Replace(line, "*", "")), "Emp", ""));
    const int64_t p = InStr(text, "  ");
    if (p == 0)
        throw RunFailure(Fault::UnexpectedLine)
            .Subject("the employee heading")
            .Value(line)
            .Detail("holds no two blanks between the employee number and the name");
    ctx.rec.Employee_no = Value(Trim(Left(text, p)));
    ctx.rec.Employee_Name = Value(Trim(Mid(text, p)));
}

// "Total SERVER:": the department of the first cross-reference line that holds the job name (the text after
// its first "="), none when no line holds it.
void JobTotal(RunContext& ctx, DavadevidezRun& run, const std::string& line) {
    if (run.empRecord) return;  // a second total before the figures of the first
    const std::string job = Trim(Replace(Replace(line, ":", ""), "Total", ""));
    ctx.rec.Department = Value("");
    for (const std::string& entry : run.xref)
        if (InStr(entry, job) > 0) {
            ctx.rec.Department = Value(Trim(Mid(entry, InStr(entry, "=") + 1)));
            break;
        }
    run.empRecord = true;
}

// The line trimmed and cut at its runs of blanks.
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> out;
    const std::string t = Trim(line);
    for (size_t at = 0;;) {
        const size_t blank = t.find(' ', at);
        out.push_back(t.substr(at, blank == std::string::npos ? std::string::npos : blank - at));
        if (blank == std::string::npos) return out;
        at = t.find_first_not_of(' ', blank);
    }
}

// The figures after a job total. A token is read only when a blank follows it, so the last number of the
// line (the tippable sales) is never read, and a line of seven numbers gives no tips.
void Figures(RunContext& ctx, DavadevidezRun& run, const std::string& line, bool unended) {
    const std::vector<std::string> tokens = Tokens(line);
    // The last line of the data without its line end may have been cut short: its figures must all be there.
    const size_t figures = Trim(line).empty() ? 0 : tokens.size();
    if (unended && figures < 8)
        throw RunFailure(Fault::CutShort)
            .Holds(static_cast<int64_t>(figures), 8, Unit::Values)
            .Subject("the figures line of a job");
    const auto token = [&](size_t k) { return k + 1 < tokens.size() ? tokens[k] : std::string(); };
    const auto written = [](const std::string& v) { return !v.empty() && v != "0.00"; };

    OutputRec& r = ctx.rec;
    const std::string rate = token(0);
    if (!rate.empty() && !IsNumeric(rate)) {
        // The first figure, where it stands in the line.
        const int64_t at = static_cast<int64_t>(line.find_first_not_of(' ')) + 1;
        throw NotANumber({"the pay rate", CharactersFrom(at, static_cast<int64_t>(rate.size()))}, rate);
    }
    r.PayRate = Value(rate);
    // A figure the import line refuses is named where it stands in the line, as a pay rate that is no number
    // is.
    const auto named = [&](size_t k, const char* label, const auto& route) {
        try {
            route();
        } catch (RunFailure& failure) {
            NameRefusedWord(failure, label, line, k);
            NameRefusedWord(failure, "the pay rate", line, 0);
            throw;
        }
    };
    if (const std::string hours = token(1); written(hours))
        named(1, "the hours", [&] { RouteHours(ctx, run.reg, Value(hours)); });
    // Only the overtime follows the minimum-wage rule; a rate equal to the minimum wage is not below it.
    if (const std::string hours = token(3); written(hours))
        named(3, "the hours",
              [&] { RouteHours(ctx, IsTipped(ctx, r.PayRate) ? run.waitOT : run.ot, Value(hours)); });
    r.PayRate = Value("");
    if (const std::string tips = token(6); written(tips))
        named(6, "the amount", [&] { RouteAmount(ctx, run.tips, Value(tips)); });
    run.empRecord = false;
}

void Davadevidez(RunContext& ctx, DavadevidezRun& run, const std::string& line, bool unended) {
    const std::string_view head = std::string_view(line).substr(0, 5);
    // A fragment at the very end too short to show whether it began a heading or a job total.
    RejectMarkerFragment(ctx, 1, line, {"*** E", "Total"});
    if (head == "*** E") return EmployeeHeading(ctx, line);
    if (head == "Total") return JobTotal(ctx, run, line);
    if (run.empRecord) Figures(ctx, run, line, unended);
}

void BranchDavadevidez(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    ctx.rec.Division = Value(1);
    ctx.rec.Branch = Value(1);

    DavadevidezRun run{{}, false, Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "WaitOT"), Row(ctx, "Tips")};
    const std::string xref = SideFileFolder(ctx, SideFolder::InputFileText) + std::string(kXrefName);
    RequireSideFile(ctx, xref, "cross-reference file");
    ReadSideLines(ctx, 2, xref, "cross-reference file",
                  [&](const std::string& line, int64_t) { run.xref.push_back(line); });

    std::string line, total;  // total: the job total waiting for its figures
    while (ReadNextLine(ctx, 1, line)) {
        st.TCcount += 1;
        if (line.empty()) continue;
        const bool unended = LastLineUnended(ctx, 1), afterTotal = run.empRecord;
        StopOnFailure(ctx, LastLinePlace(ctx, 1), [&] { Davadevidez(ctx, run, line, unended); });
        if (run.empRecord && !afterTotal) total = line;
    }
    // A job total is always followed by its line of figures.
    if (run.empRecord)
        StopRun(ctx, EndsAfter(ctx, 1, "the job total " + Quoted(total), "its line of figures"));
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable DavadevidezBranches() {
    static constexpr BranchEntry kBranches[] = {
        {"Davadevidez", BranchDavadevidez},
    };
    return kBranches;
}

}  // namespace zentio

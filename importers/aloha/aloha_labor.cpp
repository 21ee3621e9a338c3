// The Aloha labour report as a comma-separated file: "Aloha v6.2", "Aloha v6.2.12" and "Aloha v6.2.27".
// The report is a printed layout: per employee a header line, the clock-in lines grouped by job, a job total
// line ("Total SERVER:") followed by the job's totals, and an employee total line. Only the headers, the job
// total lines and the totals after them are read. Each job's totals give lines for regular hours, overtime
// (tipped employees to W-OT), CC tips and tips; a cross-reference file assigns each job name a division.
//
// "Aloha v6.2" and "Aloha v6.2.12" write a job's lines as soon as its totals are read (per job);
// "Aloha v6.2.27" collects an employee's jobs and writes them at the employee's social security number,
// the second line after the employee total (per employee).
//
// A line in the middle of the report is read as it stands: fields a short totals line does not reach are
// empty and give no line. Only the end of the data can cut a line short: the last line, without its line end,
// must hold every field up to the tips (a totals line) or the whole social security number (a number line),
// and a report that ends after a job total without its totals, or with jobs of an employee not yet written,
// stops the run. Hours and amounts that are no number stop the run naming the line.
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/stop_words.h"
#include "conversion/writers.h"
#include "importers/aloha/aloha_labor_text.h"
#include "importers/common/comma_cut.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

// The cutting of a report line, the job name, the employee header, the usable-value test and the job
// cross-reference file are the ones the labour text reports share.
using aloha::labor_text::DivisionOf;
using aloha::labor_text::FieldOf;
using aloha::labor_text::FieldStart;
using aloha::labor_text::HeaderText;
using aloha::labor_text::IsBlankLine;
using aloha::labor_text::JobDivision;
using aloha::labor_text::JobName;
using aloha::labor_text::LoadJobDivisions;
using aloha::labor_text::ReadEmployeeHeader;
using aloha::labor_text::RefuseValuesAfter;
using aloha::labor_text::RequireNumberLine;
using aloha::labor_text::RequireTotalsFields;
using aloha::labor_text::StopJobTotalWithoutTotals;
using aloha::labor_text::StopUnwrittenJobs;
using aloha::labor_text::Tested;
using aloha::labor_text::Usable;

// What sets the three reports apart.
struct LaborLayout {
    std::string_view system;
    std::string_view xrefDefault;
    int rate, reg, ot, ccTips, tips;  // field numbers of a totals line (ccTips 0: none); tips is the last
    bool tipsToEndOfLine;             // tips: the rest of the line from its field on (else 8 characters)
    bool zeroRateUnpaid;              // a rate of exactly "0": no pay rate, overtime to OT without the test
    bool removeQuotes;                // double quotes removed from the values of a totals line
};

constexpr LaborLayout kV62{"Aloha v6.2", "Alohav62_XRef.txt", 4, 5, 8, 0, 12, true, false, false};
constexpr LaborLayout kV6212{"Aloha v6.2.12", "Alohav6212_XRef.txt", 6, 7, 10, 14, 15, false, true, false};
constexpr LaborLayout kV6227{"Aloha v6.2.27", "Alohav6227_XRef.txt", 6, 7, 10, 14, 15, false, true, true};

// A job's values from its totals line, trimmed, as the file has them.
struct JobTotals {
    std::string division, rate, reg, ot, ccTips, tips;
    int64_t line = 0;  // the totals line's number
};

struct LaborRows {
    RowBoxes reg, ot, waitOT, ccTip, tips;
};

JobTotals SplitTotals(RunContext& ctx, const LaborLayout& layout, std::string_view line) {
    RequireTotalsFields(ctx, line, layout.tips);
    // The tips are read to the end of the line (or by their width): the empty fields a spreadsheet program
    // pads after them are no part of them.
    RefuseValuesAfter(line, layout.tips);
    // The line is cut at every comma: a number field holding one quote of a quoted "1,250.00" stops, naming
    // the quoted number as the file holds it.
    auto value = [&](int n, std::string_view what) {
        std::string v = FieldOf(line, n);
        RefuseCutQuotedNumber(v, {what, FieldNo(n)}, QuotedValueAtField(line, static_cast<size_t>(n)));
        return layout.removeQuotes ? Replace(v, "\"", "") : v;
    };
    auto tested = [&](int n, std::string_view what) { return Tested(value(n, what), {what, FieldNo(n)}); };
    JobTotals j;
    j.line = ctx.files.LastReadLine(1);
    j.rate = value(layout.rate, "the pay rate");
    j.reg = tested(layout.reg, "the regular hours");
    j.ot = tested(layout.ot, "the overtime hours");
    if (layout.ccTips) j.ccTips = tested(layout.ccTips, "the CC tips");
    // The tips are the last value of the line: taken from where their field begins.
    const size_t start = FieldStart(line, layout.tips);
    if (start != std::string_view::npos) {
        std::string_view t = line.substr(start);
        if (!layout.tipsToEndOfLine) t = t.substr(0, 8);
        const ValueName tips{"the tips", FieldNo(layout.tips)};
        RefuseCutQuotedNumber(t, tips, QuotedValueAtField(line, static_cast<size_t>(layout.tips)));
        // Quoted tips lose their quotes as the other values do; a quoted number is still the number.
        j.tips = Tested(layout.removeQuotes ? Trim(Replace(t, "\"", "")) : Trim(t), tips);
    }
    return j;
}

void WriteJobLines(RunContext& ctx, const LaborLayout& layout, const LaborRows& rows, const JobTotals& j) {
    OutputRec& r = ctx.rec;
    // A value the import line refuses is named as the reader's own stops name it, on its totals line (an
    // employee's jobs may be written at a later line).
    const auto write = [&](const char* label, const ValueName& name, const auto& route) {
        try {
            route();
        } catch (RunFailure& failure) {
            NameRefused(failure, label, name, j.line);
            NameRefused(failure, "the pay rate", {"the pay rate", FieldNo(layout.rate)}, j.line);
            throw;
        }
    };
    const bool unpaid = layout.zeroRateUnpaid && j.rate == "0";
    if (Usable(j.reg)) {
        r.PayRate = unpaid ? Value() : Value(j.rate);
        write("the hours", {"the regular hours", FieldNo(layout.reg)},
              [&] { RouteHours(ctx, rows.reg, Value(j.reg)); });
    }
    if (Usable(j.ot)) {
        const ValueName name{"the overtime hours", FieldNo(layout.ot)};
        if (unpaid) {
            r.PayRate = Value();
            write("the hours", name, [&] { RouteHours(ctx, rows.ot, Value(j.ot)); });
        } else {
            r.PayRate = Value(j.rate);
            write("the hours", name,
                  [&] { RouteHours(ctx, IsTipped(ctx, r.PayRate) ? rows.waitOT : rows.ot, Value(j.ot)); });
        }
    }
    if (layout.ccTips && Usable(j.ccTips)) {
        r.PayRate = Value();
        write("the amount", {"the CC tips", FieldNo(layout.ccTips)},
              [&] { RouteAmount(ctx, rows.ccTip, Value(j.ccTips)); });
    }
    if (Usable(j.tips)) {
        r.PayRate = Value();
        write("the amount", {"the tips", FieldNo(layout.tips)},
              [&] { RouteAmount(ctx, rows.tips, Value(j.tips)); });
    }
}

struct LaborRun {
    RunContext& ctx;
    const LaborLayout& layout;
    LaborRows rows;
    std::vector<JobDivision> xref;
};

LaborRun StartReport(RunContext& ctx, const LaborLayout& layout) {
    OpenRunFiles(ctx);
    ctx.rec.Branch = ctx.Checked("chkBr") ? Value("1") : Value();
    LaborRun run{ctx,
                 layout,
                 {Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "WaitOT"), Row(ctx, "CCtip"), Row(ctx, "Tips")},
                 {}};
    run.xref = LoadJobDivisions(ctx, 3, layout.system, layout.xrefDefault);
    return run;
}

// "Aloha v6.2" and "Aloha v6.2.12": every non-blank line counts.
void PerJobReport(RunContext& ctx, const LaborLayout& layout) {
    LaborRun run = StartReport(ctx, layout);
    OutputRec& r = ctx.rec;
    bool jobTotalPending = false;
    std::string pendingJob;  // the name of the pending job total, for the message of a report cut after it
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
                    r.Division = Value(DivisionOf(run.xref, pendingJob));
                    jobTotalPending = true;
                }
            } else if (jobTotalPending) {
                WriteJobLines(ctx, layout, run.rows, SplitTotals(ctx, layout, line));
                jobTotalPending = false;
            }
        },
        CountAt::Never);
    // Blank lines may stand between a job total and its totals line, but the report must not end there.
    if (jobTotalPending) StopJobTotalWithoutTotals(ctx, pendingJob);
}

// "Aloha v6.2.27": each job total line counts; an employee's jobs are written at the number line.
void PerEmployeeReport(RunContext& ctx, const LaborLayout& layout) {
    LaborRun run = StartReport(ctx, layout);
    OutputRec& r = ctx.rec;
    std::vector<JobTotals> jobs;
    bool totalsPending = false, employeeTotalSeen = false, numberPending = false;
    std::string headerName, pendingJob;
    std::string& line = ctx.state.inRec;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            if (totalsPending) {  // the line right after a job total, whatever it holds (blank too)
                JobTotals t = SplitTotals(ctx, layout, line);
                t.division = std::move(jobs.back().division);
                jobs.back() = std::move(t);
                totalsPending = false;
                return;
            }
            if (employeeTotalSeen) {
                employeeTotalSeen = false;
                numberPending = true;
                return;
            }
            if (numberPending) {
                RequireNumberLine(ctx, line, 4);
                r.Employee_Name = Value(headerName);
                r.Employee_no = Value();
                r.SSN = Value(Replace(FieldOf(line, 4), "-", ""));
                for (const JobTotals& job : jobs) {
                    r.Division = Value(job.division);
                    WriteJobLines(ctx, layout, run.rows, job);
                }
                jobs.clear();
                numberPending = false;
                return;
            }
            if (IsBlankLine(line)) return;
            const std::string_view head = std::string_view(line).substr(0, 3);
            if (head == "Emp") {
                jobs.clear();  // the jobs collected so far are dropped
            } else if (head == "***") {
                const std::string s = HeaderText(line);
                const int64_t p = InStr(s, "  ");
                headerName = p > 0 ? Trim(Left(s, p - 1)) : std::string();
            } else if (head == "Tot") {
                ctx.state.TCcount += 1;
                pendingJob = JobName(line);
                JobTotals job;
                job.division = DivisionOf(run.xref, pendingJob);
                jobs.push_back(std::move(job));
                totalsPending = true;
            } else if (head == "TTL") {
                employeeTotalSeen = true;
            }
        },
        CountAt::Never);
    // An employee's jobs are written at the number line: a report that ends before it would lose them.
    if (totalsPending) StopJobTotalWithoutTotals(ctx, pendingJob);
    if (!jobs.empty())
        StopUnwrittenJobs(ctx, jobs.size(), headerName, "the line with the social security number");
}

void BranchAlohaV62(RunContext& ctx) {
    PerJobReport(ctx, kV62);
}
void BranchAlohaV6212(RunContext& ctx) {
    PerJobReport(ctx, kV6212);
}
void BranchAlohaV6227(RunContext& ctx) {
    PerEmployeeReport(ctx, kV6227);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaLaborBranches() {
    static const BranchEntry kBranches[] = {
        {"Aloha v6.2", BranchAlohaV62},
        {"Aloha v6.2.12", BranchAlohaV6212},
        {"Aloha v6.2.27", BranchAlohaV6227},
    };
    return kBranches;
}

}  // namespace zentio

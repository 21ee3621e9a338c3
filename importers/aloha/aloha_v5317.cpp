// "Aloha v5.3.17" and "Aloha v6.7.38": the Aloha labour report per employee (comma-separated). Per employee:
// a header line ("***"), a job total line ("Tot...") per job followed by the job's totals line, the employee
// total line ("TTL"), one line passed over, and the employee's number line. An employee's jobs are collected
// and written at the number line, one job after the other. The line right after a job total is its totals
// line, blank or short (the fields it does not reach are empty). Only the end of the data can cut a line
// short: the last line, without its line end, must hold every field up to the tips (a totals line) or the
// whole social security number (a number line), and a report that ends after a job total or before the
// number line of an employee with jobs stops the run. Hours and amounts that are no number stop it too.
//
// "Aloha v5.3.17" gives each job the division a cross-reference file assigns to its name and takes the
// social security number from the number line; the employee number stays empty. "Aloha v6.7.38" has no
// cross-reference: the job name itself is the department, the employee number comes from the header, no
// credit-card tips are written, and tipped employees' regular hours go to W-Reg as their overtime to W-OT.
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/stop_words.h"
#include "conversion/writers.h"
#include "importers/aloha/aloha_labor_text.h"
#include "importers/common/comma_cut.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

using namespace aloha::labor_text;

struct EmployeeLayout {
    std::string_view system;
    std::string_view xrefDefault;     // "" : no cross-reference, the job name is the department
    int rate, reg, ot, ccTips, tips;  // field numbers of a totals line (ccTips 0: never written)
    bool removeQuotes;                // double quotes removed from the values of a totals line
    bool tippedRegular;               // regular hours of a tipped employee go to W-Reg
    int ssnField;                     // field of the number line with the social security number (0: none)
};

constexpr EmployeeLayout kV5317{"Aloha v5.3.17", "Alohav5317_XRef.txt", 5, 6, 9, 13, 14, false, false, 3};
constexpr EmployeeLayout kV6738{"Aloha v6.7.38", "", 5, 6, 9, 0, 14, true, true, 0};

// The job's values from its totals line, trimmed, as the file has them; `job` is its division code
// ("Aloha v5.3.17") or its name ("Aloha v6.7.38").
struct Job {
    std::string job, rate, reg, ot, ccTips, tips;
};

struct Rows {
    RowBoxes reg, waitReg, ot, waitOT, ccTip, tips;
};

void ReadTotals(RunContext& ctx, const EmployeeLayout& layout, std::string_view line, Job& job) {
    RequireTotalsFields(ctx, line, layout.tips);
    // The line is cut at every comma: a piece of a quoted value cut at its comma stops the line, naming the
    // quoted value as the file holds it. Values that lose their quotes lose them after that test.
    auto value = [&](int n, std::string_view what) {
        const ValueName name{what, FieldNo(n)};
        std::string v = FieldOf(line, n);
        const std::string whole = QuotedValueAtField(line, static_cast<size_t>(n));
        if (layout.removeQuotes) return UnquotedNumberField(v, name, whole);
        RefuseCutQuotedNumber(v, name, whole);
        return v;
    };
    auto tested = [&](int n, std::string_view what) { return Tested(value(n, what), {what, FieldNo(n)}); };
    job.rate = value(layout.rate, "the rate");
    job.reg = tested(layout.reg, "the regular hours");
    job.ot = tested(layout.ot, "the overtime hours");
    if (layout.ccTips) job.ccTips = tested(layout.ccTips, "the CC tips");
    job.tips = tested(layout.tips, "the tips");
}

// "Aloha v6.7.38": the employee number of a header ("***  Quill, Mara  Emp # 1234 ***"): the header text
// without its name and "#", up to its first blank or comma, so that a number of any length arrives whole.
std::string HeaderNumber(std::string_view line) {
    const std::string name = HeaderName(line);
    const std::string s = Trim(Replace(Replace(HeaderText(line), name, ""), "#", ""));
    return s.substr(0, s.find_first_of(" ,"));
}

void WriteJobLines(RunContext& ctx, const EmployeeLayout& layout, const Rows& rows, const Job& j) {
    OutputRec& r = ctx.rec;
    const bool zeroRate = j.rate == "0";  // no pay rate, and no tipped-wage test
    if (Usable(j.reg)) {
        r.PayRate = zeroRate ? Value() : Value(j.rate);
        const bool tipped = layout.tippedRegular && !zeroRate && IsTipped(ctx, r.PayRate);
        RouteHours(ctx, tipped ? rows.waitReg : rows.reg, Value(j.reg));
    }
    if (Usable(j.ot)) {
        r.PayRate = zeroRate ? Value() : Value(j.rate);
        const bool tipped = !zeroRate && IsTipped(ctx, r.PayRate);
        RouteHours(ctx, tipped ? rows.waitOT : rows.ot, Value(j.ot));
    }
    if (layout.ccTips && Usable(j.ccTips)) {
        r.PayRate = Value();
        RouteAmount(ctx, rows.ccTip, Value(j.ccTips));
    }
    if (Usable(j.tips)) {
        r.PayRate = Value();
        RouteAmount(ctx, rows.tips, Value(j.tips));
    }
}

void PerEmployeeReport(RunContext& ctx, const EmployeeLayout& layout) {
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    r.Branch = ctx.Checked("chkBr") ? Value("1") : Value();
    const Rows rows{Row(ctx, "Reg"),    Row(ctx, "WaitReg"), Row(ctx, "OT"),
                    Row(ctx, "WaitOT"), Row(ctx, "CCtip"),   Row(ctx, "Tips")};
    const bool jobIsDepartment = layout.xrefDefault.empty();
    std::vector<JobDivision> xref;
    if (!jobIsDepartment) xref = LoadJobDivisions(ctx, 2, layout.system, layout.xrefDefault);

    std::vector<Job> jobs;  // the current employee's jobs, in report order (as many as the report has)
    bool totalsPending = false, employeeTotalSeen = false, numberPending = false;
    std::string headerName, headerNumber, pendingJob;
    std::string& line = ctx.state.inRec;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            if (totalsPending) {  // the line right after a job total, whatever it holds (blank too)
                ReadTotals(ctx, layout, line, jobs.back());
                totalsPending = false;
                return;
            }
            if (employeeTotalSeen) {
                employeeTotalSeen = false;
                numberPending = true;
                return;
            }
            if (numberPending) {
                r.Employee_Name = Value(headerName);
                if (layout.ssnField) {
                    RequireNumberLine(ctx, line, layout.ssnField);
                    r.Employee_no = Value();
                    r.SSN = Value(Replace(FieldOf(line, layout.ssnField), "-", ""));
                } else {
                    r.Employee_no = Value(headerNumber);
                    r.SSN = Value();
                }
                for (const Job& job : jobs) {
                    (jobIsDepartment ? r.Department : r.Division) = Value(job.job);
                    WriteJobLines(ctx, layout, rows, job);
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
                headerName = HeaderName(line);
                if (jobIsDepartment) headerNumber = HeaderNumber(line);
            } else if (head == "Tot") {
                ctx.state.TCcount += 1;
                pendingJob = JobName(line);
                jobs.push_back(
                    {jobIsDepartment ? pendingJob : DivisionOf(xref, pendingJob), {}, {}, {}, {}, {}});
                totalsPending = true;
            } else if (head == "TTL") {
                employeeTotalSeen = true;
            }
        },
        CountAt::Never);
    // Jobs collected for an employee whose number line never came would be lost without a word.
    if (totalsPending) StopJobTotalWithoutTotals(ctx, pendingJob);
    if (!jobs.empty())
        StopUnwrittenJobs(ctx, jobs.size(), headerName,
                          layout.ssnField ? "the line with the social security number"
                                          : "the second line after the employee total");
}

void BranchAlohaV5317(RunContext& ctx) {
    PerEmployeeReport(ctx, kV5317);
}
void BranchAlohaV6738(RunContext& ctx) {
    PerEmployeeReport(ctx, kV6738);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaV5317Branches() {
    static const BranchEntry kBranches[] = {
        {"Aloha v5.3.17", BranchAlohaV5317},
        {"Aloha v6.7.38", BranchAlohaV6738},
    };
    return kBranches;
}

}  // namespace zentio

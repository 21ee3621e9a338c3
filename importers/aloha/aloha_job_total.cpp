// Aloha labour reports in which each job of an employee ends with a total line ("Total SERVER:") followed by
// the job's totals line: "Aloha v6.5.42" (comma-separated) and "Aloha WGL" (fixed columns). The regular and
// overtime hours of a job whose rate is below the minimum wage go to the wait-staff rows 15 and 16.
// "Aloha v6.5.42" also adds up each employee's overtime and writes the sum as one line on row 17 when the
// next employee (or the closing "TOTALS:" line) begins.
//
// Regular hours, overtime and tips are written when they are numbers above zero; a value that is no number
// ("n/a") stops the run naming the value and the line it stands on (the totals line, not the job total line
// before it), as does a WGL job whose rate is empty or no number (its tipped rows cannot be judged). A job
// total must be followed by its totals line. A v6.5.42 name in quotes that holds a line break is read on into
// the next line, so the employee keeps the name (its line break written as blanks) and the lines after it
// keep their meaning.
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/aloha/aloha_labor_text.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

using aloha::labor_text::JobName;
using aloha::labor_text::JobTotalWithoutTotals;

constexpr TippedRows kWaitRows{"15", "16"};

// Field k of a report line: the text between its (k-1)-th and k-th comma (the report quotes only names,
// which lie outside the fields taken); empty when the line has fewer fields.
std::string CommaField(std::string_view line, int k) {
    size_t start = 0;
    for (int i = 1; i < k; ++i) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) return {};
        start = comma + 1;
    }
    const size_t end = line.find(',', start);
    return std::string(
        line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// The next line of the report, which must be there: only the "TOTALS:" line ends the report.
constexpr ClosingLine kTotalsLine{"closing line \"TOTALS:\""};
void NextLine(RunContext& ctx, std::string& line) {
    ReadLineBefore(ctx, 1, line, kTotalsLine);
}

// ---- "Aloha v6.5.42" ----

struct V6542Run {
    RunContext& ctx;
    double overtimeSum = 0;

    // The employee's overtime as one line on row 17, with the number, name and department of the employee's
    // last job.
    void WriteOvertimeSum() {
        if (overtimeSum <= 0) return;
        OutputRec& r = ctx.rec;
        r.PayRate = Value();
        r.Hours = Value(NumberText(overtimeSum));
        r.Amount = Value();
        CategoryLine(ctx, "17");
        overtimeSum = 0;
    }

    // "1234,"Quill, Mara",...": the employee's first detail line.
    void TakeEmployee(const std::string& line) {
        OutputRec& r = ctx.rec;
        r.Employee_no = Value(CommaField(line, 1));
        const int64_t open = InStr(line, "\"");
        const int64_t close = open > 0 ? InStr(line, "\"", open + 1) : 0;
        // A detail line without a quoted name gives the employee no name.
        r.Employee_Name = Value(close > 0 ? Mid(line, open + 1, close - open - 1) : std::string());
    }

    void TakeJobTotals(const std::string& totalLine, const std::string& totals) {
        OutputRec& r = ctx.rec;
        const int64_t colon = InStr(totalLine, ":");
        r.Department = Value(colon > 0 ? Mid(totalLine, 7, colon - 7) : Mid(totalLine, 7));
        r.PayRate = Value(CommaField(totals, 8));

        r.Amount = Value();
        r.Hours = Value(CommaField(totals, 9));
        if (AboveZero(r.Hours, {"the regular hours", FieldNo(9)}))
            CategoryLine(ctx, RegRowFor(ctx, r.PayRate, kWaitRows));

        r.Amount = Value();
        r.Hours = Value(CommaField(totals, 10));
        if (AboveZero(r.Hours, {"the overtime hours", FieldNo(10)})) {
            overtimeSum += CDbl(r.Hours);
            CategoryLine(ctx, OtRowFor(ctx, r.PayRate, kWaitRows));
        }

        r.Hours = Value();
        r.Amount = Value(CommaField(totals, 13));
        if (AboveZero(r.Amount, {"the CC tips", FieldNo(13)})) {
            r.PayRate = Value();
            CategoryLine(ctx, "CCtip");
        }
        r.Hours = Value();
        r.Amount = Value(CommaField(totals, 14));
        if (AboveZero(r.Amount, {"the declared tips", FieldNo(14)})) {
            r.PayRate = Value();
            CategoryLine(ctx, "Tips");
        }
    }
};

void AlohaV6542(RunContext& ctx) {
    OpenRunFiles(ctx);
    V6542Run run{ctx};
    std::string& line = ctx.state.inRec;
    std::string next;
    // The first line is only looked at for the closing line.
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { NextLine(ctx, line); });
    bool closed = line.starts_with("TOTALS:");
    // Each line read counts as a record of the loop; the job totals are what the summary counts.
    ReadThenImport(
        ctx, 1,
        [&] {
            if (closed) return ReadResult::EndOfData;
            NextLine(ctx, line);
            return ReadResult::Record;
        },
        [&] {
            if (line.starts_with("TOTALS:")) {
                run.WriteOvertimeSum();
                closed = true;
            } else if (line.starts_with("***  ")) {
                run.WriteOvertimeSum();
                // The detail line's quoted name may hold a line break: it is read on into the next line.
                if (ReadLineKeepingQuotes(ctx, 1, line) == ReadResult::EndOfData)
                    throw EndsWithout(ctx, 1, kTotalsLine);
                run.TakeEmployee(line);
            } else if (line.starts_with("Total")) {
                ctx.state.TCcount += 1;
                const std::string totalLine = line;
                NextLine(ctx, line);
                // A fault in the job's totals lies on their own line, the one just read.
                StopOnFailure(ctx, LastLinePlace(ctx, 1), [&] { run.TakeJobTotals(totalLine, line); });
            }
        },
        CountAt::Never);
}

// ---- "Aloha WGL" ----

// The values of the report, kept from line to line as the program always kept them.
struct WGLFields {
    std::string WGLEmpNum, WGLName, WGLJob, WGLRate, WGLReg, WGLOT, WGLDeclTips;
};

// The employee heading ("*** ...") and the job totals line after a "Total" line.
constexpr FixedField kWGLEmpNo{"employee number", 9, 6};
constexpr FixedField kWGLRate{"the rate", 115, 12};
constexpr FixedField kWGLReg{"the regular hours", 134, 12};
constexpr FixedField kWGLOT{"the overtime hours", 172, 12};
constexpr FixedField kWGLDeclTips{"the declared tips", 229, 12};

// A figure of the totals line by its name and positions, for the messages.
ValueName Figure(const FixedField& field) {
    return {field.name, CharactersFrom(field.start, field.width)};
}

struct WGLRows {
    RowBoxes reg, ot, waitReg, waitOT, tips;
};

// The job's totals line, just read after its "Total" line.
void WGLJobTotals(RunContext& ctx, WGLFields& f, const WGLRows& rows, const std::string& line) {
    OutputRec& r = ctx.rec;
    // The figures are right-aligned in their columns. A line in the middle of the report is read as it stands
    // (the columns after its last figure may be left off: they are blank). The last line, when the end of the
    // data cut it, must not end inside a figure and must reach the declared tips.
    if (LastLineUnended(ctx, 1)) {
        RequireNumbersFinished(ctx, 1, line, {kWGLRate, kWGLReg, kWGLOT, kWGLDeclTips});
        for (const FixedField& figure : {kWGLRate, kWGLReg, kWGLOT, kWGLDeclTips})
            RequireReaches(ctx, 1, line, figure, true);
    }
    f.WGLRate = TakeTrimmed(line, kWGLRate);
    f.WGLReg = TakeTrimmed(line, kWGLReg);
    f.WGLOT = TakeTrimmed(line, kWGLOT);
    f.WGLDeclTips = TakeTrimmed(line, kWGLDeclTips);
    r.Employee_no = Value(f.WGLEmpNum);
    // A job whose rate is empty or no number cannot be judged for the tipped rows: the run stops here rather
    // than end as if the report ended at this job.
    if (f.WGLRate.empty() || !IsNumeric(f.WGLRate)) throw NotANumber(Figure(kWGLRate), f.WGLRate);
    const bool paid = CDbl(f.WGLRate) != 0;  // by its exact value: a rate of 0.40 is a rate
    r.PayRate = paid ? Value(f.WGLRate) : Value();
    const bool tipped = paid && IsTipped(ctx, Value(f.WGLRate));
    if (AboveZero(Value(f.WGLReg), Figure(kWGLReg)))
        RouteHours(ctx, tipped ? rows.waitReg : rows.reg, Value(f.WGLReg));
    if (AboveZero(Value(f.WGLOT), Figure(kWGLOT)))
        RouteHours(ctx, tipped ? rows.waitOT : rows.ot, Value(f.WGLOT));
    if (AboveZero(Value(f.WGLDeclTips), Figure(kWGLDeclTips))) {
        r.PayRate = Value();
        RouteAmount(ctx, rows.tips, Value(f.WGLDeclTips));
    }
}

void AlohaWGL(RunContext& ctx) {
    WGLFields& f = ctx.state.Fields<WGLFields>();
    const WGLRows rows{Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "15"), Row(ctx, "16"), Row(ctx, "Tips")};
    std::string& line = ctx.state.inRec;
    bool ended = false;
    ReadThenImport(
        ctx, 1,
        [&] {
            if (ended || ReadLine(ctx, 1, line) == ReadResult::EndOfData) return ReadResult::EndOfData;
            return ReadResult::Record;
        },
        [&] {
            if (line.empty()) return;
            if (InStr(line, "End of Report") > 0) {
                ended = true;
            } else if (line.starts_with("***")) {
                ctx.state.TCcount += 1;
                f.WGLEmpNum = TakeTrimmed(line, kWGLEmpNo);
                f.WGLName.clear();
                f.WGLJob.clear();
            } else if (line.starts_with("Total")) {
                const std::string job = JobName(line);
                if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) throw JobTotalWithoutTotals(ctx, job);
                // A fault in the job's totals lies on their own line, the one just read.
                StopOnFailure(ctx, LastLinePlace(ctx, 1), [&] { WGLJobTotals(ctx, f, rows, line); });
            }
        },
        CountAt::Never);
}

void BranchAlohaV6542(RunContext& ctx) {
    AlohaV6542(ctx);
}

void BranchAlohaWGL(RunContext& ctx) {
    OpenRunFiles(ctx);
    AlohaWGL(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaJobTotalBranches() {
    static const BranchEntry kBranches[] = {
        {"Aloha v6.5.42", BranchAlohaV6542},
        {"Aloha WGL", BranchAlohaWGL},
    };
    return kBranches;
}

}  // namespace zentio

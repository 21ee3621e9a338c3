// "SEI" and "Wextan": values at fixed character positions, at most a regular and an overtime line per employee.
//
// "SEI": a printed pay-period report. An employee line (a number in characters 3 to 5) gives the employee
// number, the first 7 characters of the name and the REG and OVT hours; the employee's SSN line ("SSN" in
// characters 64 to 66) follows some lines below. Heading lines before an employee line are passed over and
// counted. "Wextan": fixed records of 117 characters identified by the SSN.
#include <array>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/s_systems.h"
#include "runtime/legacy.h"

namespace zentio::s_systems {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "SEI"

bool IsEmployeeLine(const std::string& line) {
    return IsNumeric(Mid(line, 3, 3));
}

// One employee, from the line the run read up to the employee's SSN line. Returns false when the report
// ended while looking for the next employee line (trailing headings: the normal end of the report).
bool SEI(RunContext& ctx, const RowBoxes& reg, const RowBoxes& ot) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    for (Value* v : {&r.PayRate, &r.Hours, &r.Amount, &r.Branch, &r.Shift, &r.Team, &r.SSN}) *v = Value();
    r.DorE = Value("E");
    r.Seq = Value("1");
    while (!IsEmployeeLine(st.inRec)) {
        if (ReadLine(ctx, 1, st.inRec) == ReadResult::EndOfData) return false;
        st.TCcount += 1;
    }
    const std::string employeeLine = st.inRec;
    r.Employee_no = Value(Trim(Mid(employeeLine, 1, 5)));
    r.Employee_Name = Value(Trim(Mid(employeeLine, 8, 7)));
    const std::string regular = Trim(Mid(employeeLine, 30, 7));
    const std::string overtime = Trim(Mid(employeeLine, 39, 7));
    // An employee whose SSN line never comes would lose its hours: that stops the run naming the employee.
    while (Mid(st.inRec, 64, 3) != "SSN") {
        if (ReadLine(ctx, 1, st.inRec) == ReadResult::EndOfData)
            throw RunFailure("the employee " + Trim(Mid(employeeLine, 1, 5)) +
                             " has no SSN line before the end of the report");
    }
    r.SSN = Value(Replace(Mid(st.inRec, 69, 11), "-", ""));
    // The SSN line ends with the number (nine digits, with or without its dashes): a line that ends before
    // the number is whole was cut short.
    if (st.inRec.size() < 79 && Trim(r.SSN.Text()).size() < 9)
        throw RunFailure("the line ends at position " + std::to_string(st.inRec.size()) +
                         ", inside the SSN (positions 69-79)");
    if (IsNumeric(regular) && !regular.empty()) {
        r.Hours = Value(regular);
        CategoryLine(ctx, reg);
    }
    if (!overtime.empty() && IsNumeric(overtime)) {
        r.Hours = Value(overtime);
        CategoryLine(ctx, ot);
    }
    return true;
}

// Every line is passed on, the first included; the count starts at 1 with the first line read.
void ReadSEI(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    bool first = true;
    bool ended = false;
    ImportThenRead(
        ctx, 1,
        [&] {
            if (ended) return ReadResult::EndOfData;
            const ReadResult got = ReadLine(ctx, 1, st.inRec);
            if (first && got == ReadResult::Record) st.TCcount = 1;
            first = false;
            return got;
        },
        [&] { ended = !SEI(ctx, reg, ot); });
}

// ---------------------------------------------------------------------------------------------------------
// "Wextan"

constexpr std::array<int, 12> kWextanWidths = {7, 14, 34, 11, 10, 6, 10, 6, 10, 6, 1, 2};

struct WextanFields {
    std::array<std::string, 12> WextanRec;
};

void Wextan(RunContext& ctx, const WextanFields& f, const RowBoxes& reg, const RowBoxes& ot) {
    OutputRec& r = ctx.rec;
    const auto& w = f.WextanRec;
    r.Employee_no = Value();
    r.Employee_Name = Value(Trim(w[2]));
    r.SSN = Value(Replace(Trim(w[3]), "-", ""));
    for (Value* v : {&r.PayRate, &r.Amount, &r.Branch, &r.Shift, &r.Team}) *v = Value();
    r.DorE = Value("E");
    r.Seq = Value("1");
    r.Hours = Value(Trim(w[5]));
    if (r.Hours.Text() != "0.00") CategoryLine(ctx, reg);
    r.Hours = Value(Trim(w[7]));
    if (r.Hours.Text() != "0.00") CategoryLine(ctx, ot);
}

void ReadWextan(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    WextanFields& f = st.Fields<WextanFields>();
    std::array<std::string*, 12> fields;
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = &f.WextanRec[i];
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    ReadThenImport(
        ctx, 1, [&] { return ReadRecord(ctx, 1, kWextanWidths, fields); }, [&] { Wextan(ctx, f, reg, ot); });
}

}  // namespace

void BranchSEI(RunContext& ctx) {
    ReadSEI(ctx);
}
void BranchWextan(RunContext& ctx) {
    ReadWextan(ctx);
}

}  // namespace zentio::s_systems

// "SEI" and "Wextan": values at fixed character positions, at most a regular and an overtime line per
// employee.
//
// "SEI": a printed pay-period report. An employee line (a number in characters 3 to 5) gives the employee
// number, the first 7 characters of the name and the REG and OVT hours; the employee's SSN line ("SSN" in
// characters 64 to 66) follows some lines below. Heading lines before an employee line are passed over and
// counted. Hours are written as the report prints them; hours that are neither blank nor a number stop the
// run naming the employee and the value. Only the last line of the data, when it lacks its line end, may have
// been cut short: an SSN line that ends inside the number, or a fragment too short to show what kind of line
// it is, stops the run. "Wextan": fixed records of 117 characters identified by the SSN.
#include <array>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "SEI"

// The employee line, and the SSN line that closes the employee.
constexpr FixedField kEmpNo{"employee number", 1, 5};
constexpr FixedField kEmpNoDigits{"employee number digits", 3, 3};
constexpr FixedField kName{"name", 8, 7};
constexpr FixedField kRegular{"regular hours", 30, 7};
constexpr FixedField kOvertime{"overtime hours", 39, 7};
constexpr FixedField kSsnCaption{"SSN caption", 64, 3};
constexpr FixedField kSsn{"SSN", 69, 11};

bool IsEmployeeLine(const std::string& line) {
    return NumericKey(Take(line, kEmpNoDigits));
}

// One employee, from the line the run read up to the employee's SSN line. Returns false when the report
// ended while looking for the next employee line (trailing headings: the normal end of the report).
bool SEI(RunContext& ctx, const RowBoxes& reg, const RowBoxes& ot) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    while (!IsEmployeeLine(st.inRec)) {
        // A last line without its line end that ends before the employee number's digits.
        RejectEndFragment(ctx, 1, st.inRec, 5);
        if (ReadLine(ctx, 1, st.inRec) == ReadResult::EndOfData) return false;
        st.TCcount += 1;
    }
    const std::string employeeLine = st.inRec;
    const int64_t employeeLineNo = ctx.files.LastReadLine(1);
    const std::string employee = TakeTrimmed(employeeLine, kEmpNo);
    r.Employee_no = Value(employee);
    r.Employee_Name = Value(TakeTrimmed(employeeLine, kName));
    const std::string regular = TakeTrimmed(employeeLine, kRegular);
    const std::string overtime = TakeTrimmed(employeeLine, kOvertime);
    // An employee whose SSN line never comes would lose its hours: that stops the run naming the employee.
    // So does the next employee's line met before it: passed over, its hours would be lost and its SSN taken
    // for the employee before.
    while (Take(st.inRec, kSsnCaption) != "SSN") {
        if (ReadLine(ctx, 1, st.inRec) == ReadResult::EndOfData)
            throw RunFailure(Fault::ClosingLineMissing)
                .Expected("the SSN line of employee " + employee)
                .AtEnd(ctx.files.LastReadLine(1));
        if (Take(st.inRec, kSsnCaption) != "SSN" && IsEmployeeLine(st.inRec))
            throw RunFailure(Fault::UnexpectedLine)
                .Subject("the line of employee " + TakeTrimmed(st.inRec, kEmpNo))
                .Expected("the SSN line of employee " + employee)
                .OnLine(ctx.files.LastReadLine(1));
    }
    r.SSN = Value(Replace(Take(st.inRec, kSsn), "-", ""));
    // The SSN line ends with the number (nine digits, with or without its dashes): the last line of the data
    // that ends before the number is whole was cut short.
    if (LastLineUnended(ctx, 1) && st.inRec.size() < 79 && Trim(r.SSN.Text()).size() < 9)
        throw RunFailure(Fault::CutShort)
            .Named({"the SSN", CharactersFrom(kSsn.start, kSsn.width)})
            .Holds(static_cast<int64_t>(st.inRec.size()), kSsn.Last(), Unit::Characters)
            .OnLine(ctx.files.LastReadLine(1));
    // The hours stand on the employee line, some lines above the SSN line just read.
    OnItsLine(employeeLineNo, [&] {
        RequireNumberOrBlank(Value(regular), NameOf(kRegular, "the REG hours"));
        RequireNumberOrBlank(Value(overtime), NameOf(kOvertime, "the OVT hours"));
    });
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

// Every line is passed on, the first included; the summary counts the lines passed on and the heading lines
// the importer passes over, not the lines it reads up to an employee's SSN line.
void ReadSEI(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    bool ended = false;
    ImportThenRead(
        ctx, 1,
        [&] {
            if (ended) return ReadResult::EndOfData;
            return ReadLine(ctx, 1, st.inRec);
        },
        [&] { ended = !SEI(ctx, reg, ot); });
}

// ---------------------------------------------------------------------------------------------------------
// "Wextan"

// Records of 115 characters and the line end.
constexpr int kWextanLength = 115;
constexpr FixedField kWextanName{"name", 22, 34};
constexpr FixedField kWextanSsn{"SSN", 56, 11};
constexpr FixedField kWextanRegular{"regular hours", 77, 6};
constexpr FixedField kWextanOvertime{"overtime hours", 93, 6};
constexpr FixedField kWextanFields[] = {kWextanName, kWextanSsn, kWextanRegular, kWextanOvertime};
constexpr RecordLayout kWextanLayout{kWextanFields};

struct WextanFields {
    std::string WextanRec;
};

void Wextan(RunContext& ctx, const WextanFields& f, const RowBoxes& reg, const RowBoxes& ot) {
    OutputRec& r = ctx.rec;
    const std::string& w = f.WextanRec;
    ResetRecord(ctx);
    r.Employee_Name = Value(TakeTrimmed(w, kWextanName));
    r.SSN = Value(Replace(TakeTrimmed(w, kWextanSsn), "-", ""));
    r.Hours = Value(TakeTrimmed(w, kWextanRegular));
    if (r.Hours.Text() != "0.00") CategoryLine(ctx, reg);
    r.Hours = Value(TakeTrimmed(w, kWextanOvertime));
    if (r.Hours.Text() != "0.00") CategoryLine(ctx, ot);
}

void ReadWextan(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    WextanFields& f = st.Fields<WextanFields>();
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    ReadThenImport(
        ctx, 1, [&] { return ReadFixedRecord(ctx, 1, kWextanLength, f.WextanRec, kWextanLayout); },
        [&] { Wextan(ctx, f, reg, ot); });
}

void BranchSEI(RunContext& ctx) {
    ReadSEI(ctx);
}
void BranchWextan(RunContext& ctx) {
    ReadWextan(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable SeiWextanBranches() {
    static const BranchEntry kBranches[] = {
        {"SEI", BranchSEI},
        {"Wextan", BranchWextan, nullptr, &kWextanLayout},
    };
    return kBranches;
}

}  // namespace zentio

// Two fixed-width layouts whose records carry their own E/D letter and earning code (no category row is
// read):
//  - "Quillon": fixed-length records of 222 characters (line end included) written by the companion
//    program Quillon; one line per record, and a second line under code "02" for code "03".
//  - "Vivuder Ozud": a fixed-width text file read line by line; an employee's block of lines is exported
//    until a line equal (department, code, hours) to the employee's first line comes back, after which the
//    rest of that employee's lines are a repeat of the block and are dropped.
#include <array>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Quillon": employee number (right-aligned), -, department, -, E/D letter, earning code, -, a number,
// hours (right-aligned), -, line end.
constexpr std::array<int, 11> kQuillonWidths = {6, 28, 3, 13, 1, 2, 1, 8, 8, 150, 2};
enum QuillonField { kEmpNo = 0, kDept = 2, kDorE = 4, kCode = 5, kHours = 8 };
constexpr FixedField kQuillonFields[] = {
    FieldOfWidths(kQuillonWidths, kEmpNo, "employee number"),
    FieldOfWidths(kQuillonWidths, kDept, "department"), FieldOfWidths(kQuillonWidths, kDorE, "E/D letter"),
    FieldOfWidths(kQuillonWidths, kCode, "earning code"), FieldOfWidths(kQuillonWidths, kHours, "hours")};
constexpr RecordLayout kQuillonLayout{kQuillonFields};

struct QuillonRec {
    std::array<std::string, kQuillonWidths.size()> field;
};

void Quillon(RunContext& ctx, const QuillonRec& in) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(in.field[kEmpNo]));
    r.Department = Value(Trim(in.field[kDept]));
    r.DorE = Value(in.field[kDorE]);
    r.Earning_Code = Value(in.field[kCode]);  // not trimmed
    r.Hours = Value(Trim(in.field[kHours]));
    WriteOutputRec(ctx);
    // Code 03 hours are also paid under code 02.
    if (in.field[kCode] == "03") {
        r.Earning_Code = Value("02");
        WriteOutputRec(ctx);
    }
}

void BranchQuillon(RunContext& ctx) {
    OpenRunFiles(ctx);
    QuillonRec& in = ctx.state.Fields<QuillonRec>();
    std::array<std::string*, kQuillonWidths.size()> targets{};
    for (size_t i = 0; i < targets.size(); ++i) targets[i] = &in.field[i];
    ReadThenImport(
        ctx, 1, [&] { return ReadRecord(ctx, 1, kQuillonWidths, targets, kQuillonLayout); },
        [&] { Quillon(ctx, in); });
}

// ---------------------------------------------------------------------------------------------------------
// "Vivuder Ozud": positions 1-6 employee number (zero-filled), 34-37 department, 51 E/D letter, 52-53 earning
// code (right-aligned), 65-70 hours (zero-filled, 080.00). Positions after 70 are not used. A line that ends
// sooner gives the positions it does not reach empty; a last line without its line end that ends before
// position 70 was cut short.
struct ArchaicBeefFields {
    std::string ABempno, ABdept, ABecode, ABhours;  // the employee's first line (hours unformatted)
    bool ABrepeat = false;                          // the employee's block has come round again
};

constexpr FixedField kABEmpNo{"employee number", 1, 6};
constexpr FixedField kABDept{"department", 34, 4};
constexpr FixedField kABDorE{"E/D letter", 51, 1};
constexpr FixedField kABCode{"earning code", 52, 2};
constexpr FixedField kABHours{"hours", 65, 6};

void ArchaicBeef(RunContext& ctx, ArchaicBeefFields& ab) {
    OutputRec& r = ctx.rec;
    const std::string& line = ctx.state.inRec;
    if (LastLineUnended(ctx, 1) && !Trim(line).empty()) RequireReaches(ctx, 1, line, {"the hours", 65, 6});
    ResetRecord(ctx);
    const std::string empNo = Take(line, kABEmpNo);
    const std::string dept = Take(line, kABDept);
    const std::string code = TakeTrimmed(line, kABCode);
    const std::string hours = TakeTrimmed(line, kABHours);
    r.Employee_no = Value(empNo);
    r.Department = Value(dept);
    r.DorE = Value(Take(line, kABDorE));
    r.Earning_Code = Value(code);

    // The comparisons are exact, on the cut texts before the hours are formatted.
    if (empNo != ab.ABempno) {
        ab.ABempno = empNo;
        ab.ABdept = dept;
        ab.ABecode = code;
        ab.ABhours = hours;
        ab.ABrepeat = false;
    } else if (dept == ab.ABdept && code == ab.ABecode && hours == ab.ABhours) {
        ab.ABrepeat = true;
        return;
    } else if (ab.ABrepeat) {
        return;
    }
    r.Hours = Value(Format(Value(hours), "#.00"));
    WriteOutputRec(ctx);
}

void BranchVivuderOzud(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    ArchaicBeefFields& ab = st.Fields<ArchaicBeefFields>();
    ab = ArchaicBeefFields{};
    st.TCcount = 0;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); }, [&] { ArchaicBeef(ctx, ab); });
}

constexpr BranchEntry kBranches[] = {
    {"Quillon", BranchQuillon, nullptr, &kQuillonLayout},
    {"Vivuder Ozud", BranchVivuderOzud},
};

}  // namespace

BranchTable QuillonBranches() {
    return kBranches;
}

}  // namespace zentio

// Two comma-delimited time-clock exports with one hours value per record and a pay code choosing the row:
//  - "Time Guardian": 19 fields, no heading line. Pay codes 0, 4, 6 and 8 go to rows Reg, OT, Dbl and Tips;
//    any other code is written with the code itself as earning code (letter E), after a message.
//  - "Time-in-a-Box": 28 fields, the first record is a heading. Pay codes REGHR, OTHR, VACHR, SICHR, HOLHR
//    and PERHR go to rows Reg, OT, Dbl, Tips, Sales and Misc; any other code is written with earning code
//    "?" after a message.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Time Guardian" fields used (1-based): 4 employee number, 5 SSN, 6 last name, 7 first name, 10 pay code,
// 11 hours, 16 department.
struct GuardianRecord {
    Value empNo, ssn, lastName, firstName, hours, dept;
    std::string payCode;
};

void TimeGuardian(RunContext& ctx, const GuardianRecord& g) {
    OutputRec& r = ctx.rec;
    for (Value* v : {&r.PayRate, &r.Division, &r.Branch, &r.Shift, &r.Job, &r.Team}) *v = Value("");
    r.DorE = Value("E");
    r.Seq = Value("1");
    r.Employee_no = Value(Trim(TextOf(g.empNo)));
    r.Employee_Name = Value(Trim(TextOf(g.lastName)) + ", " + Trim(TextOf(g.firstName)));
    r.SSN = Value(TextOf(g.ssn));
    r.Department = ctx.window["chkDept"].value != 0 ? g.dept : Value("");
    r.Hours = Value(Format(g.hours, "#.#"));
    r.Amount = Value("");

    static constexpr std::pair<std::string_view, std::string_view> kRows[] = {
        {"0", "Reg"}, {"4", "OT"}, {"6", "Dbl"}, {"8", "Tips"}};
    for (const auto& [code, row] : kRows)
        if (g.payCode == code) return CategoryLine(ctx, row);
    ctx.prompts.MsgBox("Unexpected TimeGuardian PayCode: " + g.payCode + "\r\rCorvantis Earning Code set to E" +
                           g.payCode,
                       Buttons::Ok, kProgramTitle);
    r.DorE = Value("E");
    r.Earning_Code = Value(g.payCode);
    WriteOutputRec(ctx);
}

void BranchTimeGuardian(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    st.TCcount = 0;
    GuardianRecord g;
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadFields(ctx, 1,
                              {Skip, Skip, Skip, &g.empNo, &g.ssn, &g.lastName, &g.firstName, Skip, Skip,
                               &g.payCode, &g.hours, Skip, Skip, Skip, Skip, &g.dept, Skip, Skip, Skip});
        },
        [&] { TimeGuardian(ctx, g); });
}

// ---------------------------------------------------------------------------------------------------------
// "Time-in-a-Box" fields used (1-based): 3 employee number, 5 pay code, 9 hours, 10 pay rate, 17 department
// (written as the division).
constexpr size_t kBoxFields = 28;

struct BoxRecord {
    Value empNo, payCode, hours, payRate, dept;
};

void TimeInABox(RunContext& ctx, const BoxRecord& b) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Value(Format(b.empNo, "0000"));
    for (Value* v : {&r.Employee_Name, &r.Amount, &r.PayRate, &r.Department, &r.Branch, &r.Job, &r.Shift, &r.Team})
        *v = Value("");
    r.DorE = Value("E");
    r.Earning_Code = Value("?");
    r.Seq = Value("1");
    r.Division = b.dept;
    r.Hours = b.hours;
    if (IsNumeric(TextOf(b.payRate)) && CDbl(TextOf(b.payRate)) > 0) r.PayRate = b.payRate;

    static constexpr std::pair<std::string_view, std::string_view> kRows[] = {
        {"REGHR", "Reg"}, {"OTHR", "OT"}, {"VACHR", "Dbl"}, {"SICHR", "Tips"}, {"HOLHR", "Sales"}, {"PERHR", "Misc"}};
    const std::string code = TextOf(b.payCode);
    for (const auto& [listed, row] : kRows)
        if (code == listed) return CategoryLine(ctx, row);
    ctx.prompts.MsgBox("Unknown Earning Code: " + code, Buttons::Ok, "Zentio: Time-in-a-Box");
    r.DorE = Value("E");
    r.Earning_Code = Value("?");
    WriteOutputRec(ctx);
}

void BranchTimeInABox(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    BoxRecord b;
    std::array<Into, kBoxFields> targets{};
    targets[2] = &b.empNo;
    targets[4] = &b.payCode;
    targets[8] = &b.hours;
    targets[9] = &b.payRate;
    targets[16] = &b.dept;
    // The heading record; a file holding the heading alone (or nothing) converts nothing.
    const std::array<Into, kBoxFields> heading{};
    bool any = false;
    StopOnFailure(ctx, ReadPosition(ctx, 1), [&] { any = ReadFields(ctx, 1, heading) == ReadResult::Record; });
    if (!any) return;
    ImportThenRead(
        ctx, 1, [&] { return ReadFields(ctx, 1, targets); }, [&] { TimeInABox(ctx, b); });
}

constexpr BranchEntry kBranches[] = {
    {"Time Guardian", BranchTimeGuardian},
    {"Time-in-a-Box", BranchTimeInABox},
};

}  // namespace

BranchTable TimeGuardianBoxBranches() {
    return kBranches;
}

}  // namespace zentio

// Also "KEV" and "Kinnser": comma-separated exports with one heading line, one category line per hours
// column that is not zero.
//
// "Konetix v4.1": fixed records of 117 characters, one output line each, the earning code taken from the
// record itself ("E012" -> "12", "E12" -> "02"). Each record also writes a line of its own to the audit
// trail, before the output line's audit lines, whether or not an output line follows.
#include <array>
#include <string>
#include <string_view>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {

namespace {

constexpr std::array<int, 11> kWidths = {6, 25, 6, 13, 4, 8, 8, 10, 10, 25, 2};

struct KonetixRec {
    std::array<std::string, 11> f;  // employee, name, department, -, code, -, hours, -, -, -, -
};

void Konetix(RunContext& ctx, const KonetixRec& k) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    const std::string& emp = k.f[0];
    const std::string& name = k.f[1];
    const std::string& code = k.f[4];
    const std::string& hours = k.f[6];
    st.Build_String =
        "Employee_num: " + emp + ", Employee_Name: " + name + ", EEcode: " + code + ", Hours: " + hours;
    st.B.WriteLine(st.Build_String);
    r.DorE = Value("E");
    for (Value* v : {&r.Amount, &r.Division, &r.Branch, &r.Job, &r.Shift, &r.Team, &r.SSN}) *v = Value("");
    r.Seq = Value("1");
    r.Employee_no = Value(Trim(emp));
    r.Employee_Name = Value(Trim(name));
    r.Department = Value(Trim(k.f[2]));
    if (!IsNumeric(hours))
        throw RunFailure("the hours '" + Trim(hours) + "' of employee " + Trim(emp) + " are not a number");
    r.Hours = Value(Format(CDbl(hours), "#####.00"));
    std::string ec = Trim(code);
    ec = ec.size() > 2 ? ec.substr(2) : std::string();
    if (ec.size() == 1) ec = "0" + ec;
    // A code field too short to hold a code gives a line the operator must place: "?".
    r.Earning_Code = Value(ec.empty() ? std::string("?") : ec);
    WriteOutputRec(ctx);
}

// The reset both comma-separated importers make once per run.
void ResetOnce(RunContext& ctx) {
    OutputRec& r = ctx.rec;
    for (Value* v : {&r.Employee_no, &r.Employee_Name, &r.Earning_Code, &r.PayRate, &r.Division, &r.Branch,
                     &r.Department, &r.Job, &r.Team, &r.Shift, &r.RateNumber, &r.Amount})
        *v = Value("");
    r.DorE = Value("E");
    r.Seq = Value("1");
    ctx.state.TCcount = 0;
}

void HoursUnless(RunContext& ctx, std::string_view row, const std::string& field, std::string_view zero) {
    const std::string h = Trim(field);
    if (h == zero) return;
    RouteHours(ctx, row, Value(h));
}

void KevBranch(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    if (!st.Ready) return;
    ResetOnce(ctx);
    OutputRec& r = ctx.rec;
    if (ReadLine(ctx, 1, st.Build_String) == ReadResult::EndOfData) return;
    std::string last, first, ssn, account, reg, ot, vac, fixedRate, variableRate;
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadFields(
                ctx, 1, {&last, &first, &ssn, Skip, Skip, &account,   &reg,          &ot,  Skip, Skip, &vac,
                         Skip,  Skip,   Skip, Skip, Skip, &fixedRate, &variableRate, Skip, Skip, Skip});
        },
        [&] {
            r.SSN = Value(Trim(ssn));
            r.Employee_no = Value("");
            r.Employee_Name = Value(Trim(last) + ", " + Trim(first));
            if (!IsNumeric(Trim(ssn))) return;  // a totals or blank line
            st.TCcount += 1;
            std::string rate = Trim(account) == "Teaching" ? variableRate : fixedRate;
            std::erase(rate, '$');
            r.PayRate = Value(rate);
            HoursUnless(ctx, "Reg", reg, "0.00");
            HoursUnless(ctx, "OT", ot, "0.00");
            HoursUnless(ctx, "Hol", vac, "0.00");
        },
        CountAt::Never);
}

void KinnserBranch(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    if (!st.Ready) return;
    ResetOnce(ctx);
    OutputRec& r = ctx.rec;
    if (ReadLine(ctx, 1, st.Build_String) == ReadResult::EndOfData) return;
    std::string empNo, name, reg, ot, rest;
    const Into targets[] = {Skip, Skip, &empNo, Skip, Skip, &name, &reg, &ot};
    ReadThenImport(
        ctx, 1, [&] { return ReadFieldsDropRest(ctx, 1, targets, rest); },
        [&] {
            if (name.empty()) return;
            r.Employee_no = Value(empNo);
            r.Employee_Name = Value(name);
            st.TCcount += 1;
            HoursUnless(ctx, "Reg", reg, "0");
            HoursUnless(ctx, "OT", ot, "0");
        },
        CountAt::Never);
}

}  // namespace

void KonetixBranch(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    if (!st.Ready) return;
    st.TCcount = 0;
    KonetixRec k;
    std::array<std::string*, 11> targets;
    for (size_t i = 0; i < targets.size(); ++i) targets[i] = &k.f[i];
    ReadThenImport(
        ctx, 1, [&] { return ReadRecord(ctx, 1, kWidths, targets); }, [&] { Konetix(ctx, k); },
        CountAt::BeforeImport);
}

}  // namespace zentio

namespace zentio {
void KevBranchEntry(RunContext& ctx) {
    KevBranch(ctx);
}
void KinnserBranchEntry(RunContext& ctx) {
    KinnserBranch(ctx);
}
}  // namespace zentio

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable KevKonetixBranches() {
    static const BranchEntry kBranches[] = {
        {"Konetix v4.1", KonetixBranch},
        {"KEV", KevBranchEntry},
        {"Kinnser", KinnserBranchEntry},
    };
    return kBranches;
}

}  // namespace zentio

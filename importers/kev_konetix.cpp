// "Konetix v4.1": fixed records of 117 characters, one output line each, the earning code taken from the
// record itself ("E012" -> "12", "E12" -> "02"). Each record also writes a line of its own to the audit
// trail, before the output line's audit lines, whether or not an output line follows.
#include <array>
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"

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
    st.Build_String = "Employee_num: " + emp + ", Employee_Name: " + name + ", EEcode: " + code + ", Hours: " + hours;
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

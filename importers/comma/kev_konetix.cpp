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
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// "Konetix v4.1": records of 115 characters and the line end.
constexpr int kKonetixLength = 115;
constexpr FixedField kEmpNo{"employee number", 1, 6};
constexpr FixedField kName{"name", 7, 25};
constexpr FixedField kDept{"department", 32, 6};
constexpr FixedField kCode{"EE code", 51, 4};
constexpr FixedField kHours{"hours", 63, 8};
constexpr FixedField kKonetixFields[] = {kEmpNo, kName, kDept, kCode, kHours};
constexpr RecordLayout kKonetixLayout{kKonetixFields};

void Konetix(RunContext& ctx, const std::string& rec) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    const std::string emp = Take(rec, kEmpNo);
    const std::string name = Take(rec, kName);
    const std::string code = Take(rec, kCode);
    const std::string hours = Take(rec, kHours);
    st.Build_String =
        "Employee_num: " + emp + ", Employee_Name: " + name + ", EEcode: " + code + ", Hours: " + hours;
    st.B.WriteLine(st.Build_String);
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(emp));
    r.Employee_Name = Value(Trim(name));
    r.Department = Value(TakeTrimmed(rec, kDept));
    if (!IsNumeric(hours))
        throw NotANumber({"the hours", CharactersFrom(kHours.start, kHours.width)}, Trim(hours));
    r.Hours = Value(Format(CDbl(hours), "#####.00"));
    std::string ec = Trim(code);
    ec = ec.size() > 2 ? ec.substr(2) : std::string();
    if (ec.size() == 1) ec = "0" + ec;
    // A code field too short to hold a code gives a line the operator must place: "?".
    r.Earning_Code = Value(ec.empty() ? std::string("?") : ec);
    WriteOutputRec(ctx);
}

// The reset both comma-separated importers make once per run (the record starts as InitFiles left it).
void ResetOnce(RunContext& ctx) {
    ctx.state.TCcount = 0;
}

void HoursUnless(RunContext& ctx, std::string_view row, const std::string& field, std::string_view zero) {
    const std::string h = Trim(field);
    if (h == zero) return;
    RouteHours(ctx, row, Value(h));
}

void KevBranch(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    ResetOnce(ctx);
    OutputRec& r = ctx.rec;
    if (ReadLine(ctx, 1, st.Build_String) == ReadResult::EndOfData) return;
    std::string last, first, ssn, account, reg, ot, vac, fixedRate, variableRate;
    // A record is the next 21 fields wherever the lines break; a blank line between records carries nothing
    // and is passed over, so the records after it keep their fields.
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadRecordOverLines(
                ctx, 1, {&last, &first, &ssn, Skip, Skip, &account,   &reg,          &ot,  Skip, Skip, &vac,
                         Skip,  Skip,   Skip, Skip, Skip, &fixedRate, &variableRate, Skip, Skip, Skip});
        },
        [&] {
            r.SSN = Value(Trim(ssn));
            r.Employee_no = Value("");
            r.Employee_Name = Value(Trim(last) + ", " + Trim(first));
            // A key holding a control character is no totals line: it stops the record, never passed over.
            if (!NumericKey(Value(Trim(ssn)), ValueName("the social security number")))
                return;  // a totals line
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
    OpenRunFiles(ctx);
    ResetOnce(ctx);
    OutputRec& r = ctx.rec;
    if (ReadLine(ctx, 1, st.Build_String) == ReadResult::EndOfData) return;
    std::string empNo, name, reg, ot, rest;
    const Into targets[] = {Skip, Skip, &empNo, Skip, Skip, &name, &reg, &ot};
    ReadThenImport(
        ctx, 1, [&] { return ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest); },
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

void KonetixBranch(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadFixedRecord(ctx, 1, kKonetixLength, rec, kKonetixLayout); },
        [&] { Konetix(ctx, rec); }, CountAt::BeforeImport);
}

void KevBranchEntry(RunContext& ctx) {
    KevBranch(ctx);
}
void KinnserBranchEntry(RunContext& ctx) {
    KinnserBranch(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable KevKonetixBranches() {
    static const BranchEntry kBranches[] = {
        {"Konetix v4.1", KonetixBranch, nullptr, &kKonetixLayout},
        {"KEV", KevBranchEntry},
        {"Kinnser", KinnserBranchEntry},
    };
    return kBranches;
}

}  // namespace zentio

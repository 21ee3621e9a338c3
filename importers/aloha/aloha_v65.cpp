// Two Aloha exports that are tables rather than printed reports. "Aloha v6.5.44": a payroll batch
// (Co Code, Batch ID, File #, Temp Dept, Reg Hours, O/T Hours, Earnings 3 Code, Earnings 3 Amount, Memo Code,
// Memo Amount, Temp Rate), one record per employee and department, every line with division "1".
// "Aloha v6.7.22": fixed records of 129 characters, one per employee, job and pay type.
#include <string>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/aloha/aloha_reports.h"
#include "importers/common/frame.h"

namespace zentio::aloha_reports {
namespace {

// ---- "Aloha v6.5.44" ----

void AlohaV6544(RunContext& ctx) {
    RunState& st = ctx.state;
    InitFiles(ctx);
    OutputRec& r = ctx.rec;
    r.Division = Value("1");
    for (Value* v : {&r.Branch, &r.Shift, &r.Team, &r.Job, &r.SSN, &r.Employee_Name}) *v = Value();
    r.Seq = Value("1");
    r.DorE = Value("E");
    st.TCcount = 0;
    Value fileNo, dept, reg, ot, e3Amount;
    std::string rate, e3AmountText;
    const auto read = [&] {
        return ReadFields(ctx, 1,
                          {Skip, Skip, &fileNo, &dept, &reg, &ot, Skip, &e3AmountText, Skip, Skip, &rate});
    };
    bool heading = false;
    StopOnFailure(ctx, ReadPosition(ctx, 1), [&] { heading = read() == ReadResult::Record; });
    if (!heading) return;
    st.TCcount += 1;  // the heading record counts too
    const RowBoxes tips = Row(ctx, "Tips");
    ReadThenImport(ctx, 1, read, [&] {
        r.Amount = Value();
        r.Employee_no = fileNo;
        r.Department = dept;
        r.Hours = reg;
        r.PayRate = Value(rate);
        if (!r.Hours.IsEmpty()) CategoryLine(ctx, RegRowFor(ctx, r.PayRate));
        r.Hours = ot;
        r.PayRate = Value(rate);
        if (!r.Hours.IsEmpty()) CategoryLine(ctx, OtRowFor(ctx, r.PayRate));
        r.Hours = Value();
        r.Amount = Value(e3AmountText);
        if (!e3AmountText.empty()) CategoryLine(ctx, tips);
    });
}

// ---- "Aloha v6.7.22" ----

// Aloha6722Rec: employee number 6, name 25, job 6, unused 13, E/D letter and blank 2, pay type 1, rate 9,
// hours 8, unused 10, amount 9, unused 38, line end 2.
constexpr int kWidths[] = {6, 25, 6, 13, 2, 1, 9, 8, 10, 9, 38, 2};

// Rate, hours and amount: empty when blank, else the number with two decimals ("0007.2500" gives "7.25");
// a field that is no number is used as it stands.
Value FixedNumber(const std::string& field) {
    if (Trim(field).empty()) return Value();
    return Value(Trim(Format(Value(field), "0.00")));
}

void AlohaV6722(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    OutputRec& r = ctx.rec;
    std::string f[std::size(kWidths)];
    std::string* fields[std::size(kWidths)];
    for (size_t i = 0; i < std::size(kWidths); ++i) fields[i] = &f[i];
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), tips = Row(ctx, "Tips");
    ReadThenImport(
        ctx, 1, [&] { return ReadRecord(ctx, 1, kWidths, fields); },
        [&] {
            r.Employee_no = Value(f[0]);  // as it stands: a short number keeps its blanks
            r.Branch = Value(f[2]);
            for (Value* v : {&r.Division, &r.Shift, &r.Team, &r.Job, &r.SSN, &r.Employee_Name}) *v = Value();
            r.Seq = Value("1");
            r.PayRate = FixedNumber(f[6]);
            r.Hours = FixedNumber(f[7]);
            r.Amount = FixedNumber(f[9]);
            const std::string& type = f[5];
            if (type == "1")
                CategoryLine(ctx, reg);
            else if (type == "2")
                CategoryLine(ctx, ot);
            else if (type == "T")
                CategoryLine(ctx, tips);
        });
}

}  // namespace

void BranchAlohaV6544(RunContext& ctx) {
    AlohaV6544(ctx);
}
void BranchAlohaV6722(RunContext& ctx) {
    AlohaV6722(ctx);
}

}  // namespace zentio::aloha_reports

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AlohaV65Branches() {
    static const BranchEntry kBranches[] = {
        {"Aloha v6.5.44", aloha_reports::BranchAlohaV6544},
        {"Aloha v6.7.22", aloha_reports::BranchAlohaV6722},
    };
    return kBranches;
}

}  // namespace zentio

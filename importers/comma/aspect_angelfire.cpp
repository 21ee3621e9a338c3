// Two small comma-separated layouts whose branches read the first record before the loop:
//  - "Aspect": a point-of-sale labour export, one record per employee and day (13 fields, no heading):
//    regular hours, overtime hours and tips go to rows Reg, OT and Tips.
//  - "Angel Fire": a payroll-import file (heading line, then 5 fields per record) with one regular-earnings
//    amount per record, written on row Reg as an amount with the record's department.
#include <array>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Aspect": work date, employee number, name, a number, job title, pay rate (text), regular hours, overtime
// hours, tips, gross sales, cash tips, charged tips, net amount (text).
struct AspectFields {
    Value asp_Date, asp_Num, asp_Name, asp_Blank, asp_Job;
    std::string asp_Rate;
    Value asp_REG, asp_OT, asp_TTip, asp_gross, asp_cashTip, asp_chgTip;
    std::string asp_net;
};

void ASP(RunContext& ctx, const AspectFields& f, const RowBoxes& reg, const RowBoxes& ot,
         const RowBoxes& tips) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Trim(TextOf(f.asp_Num)));
    r.PayRate = Value(f.asp_Rate);
    static const ValueName kReg{"the regular hours", FieldNo(7)}, kOT{"the overtime hours", FieldNo(8)},
        kTips{"the tips", FieldNo(9)};
    if (NonZero(f.asp_REG, kReg)) RouteHours(ctx, reg, f.asp_REG, kReg);
    if (NonZero(f.asp_OT, kOT)) RouteHours(ctx, ot, f.asp_OT, kOT);
    if (NonZero(f.asp_TTip, kTips)) RouteAmount(ctx, tips, Value(TextOf(f.asp_TTip)), kTips);
}

void BranchAspect(RunContext& ctx) {
    OpenRunFiles(ctx);
    AspectFields& f = ctx.state.Fields<AspectFields>();
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), tips = Row(ctx, "Tips");
    const std::array<Into, 13> record = {
        &f.asp_Date, &f.asp_Num,  &f.asp_Name,  &f.asp_Blank,   &f.asp_Job,    &f.asp_Rate, &f.asp_REG,
        &f.asp_OT,   &f.asp_TTip, &f.asp_gross, &f.asp_cashTip, &f.asp_chgTip, &f.asp_net};
    ImportThenRead(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); }, [&] { ASP(ctx, f, reg, ot, tips); });
}

// ---------------------------------------------------------------------------------------------------------
// "Angel Fire": Co Code, Batch ID, File #, Temp Dept, Reg Earnings (text).
struct AngelFireFields {
    Value AF_CoNum, AF_Batch, AF_EmpNo, AF_Dept;
    std::string AF_Amt;
};

// No test of its own: the writer drops an amount line that carries nothing.
void AngelFire(RunContext& ctx, const AngelFireFields& f, const RowBoxes& reg) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = f.AF_EmpNo;
    r.Department = f.AF_Dept;
    r.Amount = Value(f.AF_Amt);
    CategoryLine(ctx, reg);
}

void BranchAngelFire(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    AngelFireFields& f = st.Fields<AngelFireFields>();
    const RowBoxes reg = Row(ctx, "Reg");
    // The heading line names the columns.
    bool heading = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1),
                  [&] { heading = ReadLine(ctx, 1, st.Build_String) == ReadResult::Record; });
    st.TCcount = 0;
    if (!heading) return;
    ImportThenRead(
        ctx, 1,
        [&] {
            const ReadResult got =
                ReadFields(ctx, 1, {&f.AF_CoNum, &f.AF_Batch, &f.AF_EmpNo, &f.AF_Dept, &f.AF_Amt});
            // The amount is the record's one value: data that ends right before it, without a line end, was
            // cut short there.
            if (got == ReadResult::Record && f.AF_Amt.empty() && LastLineUnended(ctx, 1))
                throw ShortRecord(ctx, 1, 4, 5, Unit::Fields).Expected("its amount, Reg Earnings");
            return got;
        },
        [&] { AngelFire(ctx, f, reg); });
}

constexpr BranchEntry kBranches[] = {
    {"Aspect", BranchAspect},
    {"Angel Fire", BranchAngelFire},
};

}  // namespace

BranchTable AspectAngelFireBranches() {
    return kBranches;
}

}  // namespace zentio

// "ADP/Aspect": the comma-delimited pay batch of 11 fields per record (Co Code, Batch ID, File #, Temp Dept,
// Earnings 3 Code, Earnings 3 Amount, Temp Rate, Reg Hours, O/T Hours, Memo Code, Memo Amount) after a
// heading record. Regular and overtime hours go to Reg and OT, an Earnings 3 amount with code "T" to row 15;
// any other Earnings 3 code is reported on screen and in the run's exception file, and its amount is not
// written.
#include <array>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/reader_tables.h"

namespace zentio {
namespace {

// The employee number, the Earnings 3 amount and the two hours columns are written as read (000156 stays
// 000156, 189.00 stays 189.00); the others are held as the reader delivers them.
struct AspectFields {
    Value Aspect_Co, Aspect_Batch, Aspect_EmpNum, Aspect_Dept, Aspect_E3Code, Aspect_E3Amount, Aspect_Rate,
        Aspect_Reg, Aspect_OT, Aspect_MemoC;
    std::string Aspect_MemoA;
};

struct AspectRows {
    RowBoxes reg, ot, t;
    bool payRate, dept;
};

// The hours by the export's headings and their fields (made once, not per record).
const ValueName kAspectReg{"Reg Hours", FieldNo(8)}, kAspectOT{"O/T Hours", FieldNo(9)};

void ADPAspect(RunContext& ctx, const AspectFields& f, const AspectRows& rows) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = f.Aspect_EmpNum;
    if (rows.payRate) r.PayRate = f.Aspect_Rate;
    if (rows.dept) r.Department = f.Aspect_Dept;

    if (NumberOf(f.Aspect_Reg, kAspectReg) > 0) RouteHours(ctx, rows.reg, f.Aspect_Reg, kAspectReg);
    if (NumberOf(f.Aspect_OT, kAspectOT) > 0) RouteHours(ctx, rows.ot, f.Aspect_OT, kAspectOT);

    const std::string code = TextOf(f.Aspect_E3Code);
    if (code == "T") {
        RouteAmount(ctx, rows.t, f.Aspect_E3Amount);
    } else if (!code.empty()) {
        ctx.prompts.MsgBox("Unrecognized Earnings 3 Code '" + code + "' from ADP/Aspect", Buttons::Ok,
                           kProgramTitle);
        WriteExceptionRec(ctx, f.Aspect_E3Code, f.Aspect_EmpNum, f.Aspect_E3Amount);
    }
}

void BranchADPAspect(RunContext& ctx) {
    OpenRunFiles(ctx);
    AspectFields& f = ctx.state.Fields<AspectFields>();
    const AspectRows rows{Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "15"), ctx.Checked("chkPayRate"),
                          ctx.Checked("chkDept")};
    const std::array<Into, 11> record = {&f.Aspect_Co,
                                         &f.Aspect_Batch,
                                         Into::Text(&f.Aspect_EmpNum),
                                         &f.Aspect_Dept,
                                         &f.Aspect_E3Code,
                                         Into::Text(&f.Aspect_E3Amount),
                                         &f.Aspect_Rate,
                                         Into::Text(&f.Aspect_Reg),
                                         Into::Text(&f.Aspect_OT),
                                         &f.Aspect_MemoC,
                                         &f.Aspect_MemoA};
    // The heading record names the columns.
    if (ReadFields(ctx, 1, record) == ReadResult::EndOfData) return;
    ReadThenImport(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); }, [&] { ADPAspect(ctx, f, rows); });
}

constexpr BranchEntry kBranches[] = {
    {"ADP/Aspect", BranchADPAspect},
};

}  // namespace

BranchTable AdpAspectBranches() {
    return kBranches;
}

void AdpAspectExceptionLine(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                            const Value& aspectE3Amount, std::string& fileName, std::string& line) {
    fileName = "Zentio_Exception_" + Trim(ctx.Text("CoNum")) + ".txt";
    line = "ADP/Aspect code '" + value.Text() + "' unrecognized.\tEmp_no: " + aspectEmpNum.Text() + " - " +
           aspectE3Amount.Text() + " dollars not written.";
}

}  // namespace zentio

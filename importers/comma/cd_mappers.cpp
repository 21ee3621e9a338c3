// Comma-separated exports read record by record into each system's fields:
//  - "ChronoTek", "CLI", "CTuit Radar": one column per category; a record writes a line per non-zero column.
//  - "Darwin", "dataSIGN": one pay code per record; a record writes at most one line.
// A record is the next fields of the file wherever the lines break, so a record written over two lines is
// one record; columns after a record on its own line are dropped, and a record read on from a short line
// that ends inside the next line (which then holds a record of its own) stops the run naming that line.
// Fields read straight into the output record keep their text as written (000123, 08.50).
#include <string>
#include <string_view>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/job_xref.h"
#include "importers/common/line_records.h"
#include "platform/files/files.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "ChronoTek": name, employee number, regular hours, overtime hours, three columns not used.
struct ChronoTekFields {
    Value Reg, OT;
};

void ChronoTek(RunContext& ctx, const ChronoTekFields& f) {
    ResetRecord(ctx, Keep::EmployeeNo | Keep::Name);  // read straight into the record, as written
    static const ValueName kReg{"the regular hours", FieldNo(3)}, kOT{"the overtime hours", FieldNo(4)};
    if (NonZero(f.Reg, kReg)) RouteHours(ctx, "Reg", f.Reg, kReg);
    if (NonZero(f.OT, kOT)) RouteHours(ctx, "OT", f.OT, kOT);
}

// ---------------------------------------------------------------------------------------------------------
// "CLI": name, employee number, -, regular, overtime, vacation, holiday, -, bereavement hours, bonus.
struct CLIFields {
    Value name, empno, reg, ot, vac, hol, bereav, bonus;
};

void CLI(RunContext& ctx, const CLIFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = f.empno;
    r.Employee_Name = Value(Trim(TextOf(f.name)));
    const struct {
        const Value& value;
        std::string_view row, what;
        int64_t field;
    } hours[] = {{f.reg, "Reg", "the regular hours", 4},
                 {f.ot, "OT", "the overtime hours", 5},
                 {f.vac, "Dbl", "the vacation hours", 6},
                 {f.hol, "Hol", "the holiday hours", 7},
                 {f.bereav, "Disb", "the bereavement hours", 9}};
    for (const auto& h : hours)
        if (const ValueName what{h.what, FieldNo(h.field)}; NonZero(h.value, what))
            RouteHours(ctx, h.row, h.value, what);
    // "$25.00" keeps its decimals once the "$" goes; an unquoted 12.50 was read as 12.5, as the hours are. A
    // bonus that is then no number is named as the file holds it, "$" and all.
    const ValueName bonusName{"the bonus", FieldNo(10)};
    const Value bonus = DollarAmount(f.bonus, bonusName);
    if (NonZero(bonus, bonusName)) RouteAmount(ctx, "Tips", bonus, bonusName);
}

// ---------------------------------------------------------------------------------------------------------
// "CTuit Radar": the department comes from the job cross-reference "RBIjobXref.csv" (shared with "RBI").
struct CTuitFields {
    Value first, last, alohaID, peID, compNum, deptCode, deptName, pdBegin, pdEnd, reg, ot, dbl, payRate,
        regPay, otPay, dblPay, totPay, declTips, brk, split;
    JobXrefTable xref;  // loaded anew by every run
};

void CTuitRadar(RunContext& ctx, const CTuitFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_Name = Value(Trim(TextOf(f.first)) + " " + Trim(TextOf(f.last)));
    r.Employee_no = f.peID;
    r.PayRate = TextOf(f.payRate) == "0" ? Value("") : f.payRate;

    // The department of the job for this company, from the cross-reference (first entry wins).
    r.Department = Value(JobDepartment(ctx, f.xref, TextOf(f.deptCode)));

    const struct {
        const Value& value;
        std::string_view row;
    } hours[] = {{f.reg, "Reg"}, {f.ot, "OT"}, {f.dbl, "Dbl"}},
      amounts[] = {{f.brk, "15"}, {f.split, "16"}, {f.declTips, "Tips"}};
    for (const auto& h : hours)
        if (TextOf(h.value) != "0") RouteHours(ctx, h.row, h.value);
    r.Hours = Value("");
    for (const auto& a : amounts)
        if (TextOf(a.value) != "0") RouteAmount(ctx, a.row, Value(TextOf(a.value)));
}

// ---------------------------------------------------------------------------------------------------------
// "Darwin": 28 columns, of which the employee, pay code, hours, rate, department and job title are used.
struct DarwinFields {
    Value payCode;
};

std::string_view DarwinRow(std::string_view code) {
    if (code == "REG") return "Reg";
    if (code == "OT") return "OT";
    if (code == "V") return "Dbl";
    if (code == "P") return "Tips";
    if (code == "F") return "Sales";
    if (code == "M") return "Misc";
    if (code == "H") return "Hol";
    return {};
}

void Darwin(RunContext& ctx, const DarwinFields& f) {
    // Employee_no, PayRate, Department, Job and Hours were read straight into the output record.
    ResetRecord(ctx, Keep::EmployeeNo | Keep::PayRate | Keep::Department | Keep::Job | Keep::Hours);
    const std::string_view row = DarwinRow(TextOf(f.payCode));
    if (row.empty())
        UnknownCodeLine(ctx, UnknownCode::QuestionSilently, TextOf(f.payCode));
    else
        CategoryLine(ctx, row);
}

// ---------------------------------------------------------------------------------------------------------
// "dataSIGN": -, employee number, name, branch, department, hours-type letter, hours (read straight into the
// output record). An "O" record's overtime is taken off the same employee's next "R" record.
struct DataSignFields {
    double Iot = 0;
    std::string IotEmployee;  // whose overtime Iot holds
};

void DataSign(RunContext& ctx, DataSignFields& f) {
    OutputRec& r = ctx.rec;
    // Number, name, branch, department, hours-type letter and hours were read straight into the record.
    ResetRecord(ctx, Keep::EmployeeNo | Keep::Name | Keep::Branch | Keep::Department | Keep::EarningCode |
                         Keep::Hours);
    r.DorE = Value(" ");  // the lines go out without an E/D letter
    r.Division = Value("1");
    const std::string letter = TextOf(r.Earning_Code);
    const std::string employee = TextOf(r.Employee_no);
    // Overtime never carries over to another employee's regular hours.
    if (employee != f.IotEmployee) f.Iot = 0;
    std::string_view box;
    if (letter == "R") {
        if (f.Iot > 0) {
            r.Hours = Value(NumberOf(r.Hours, {"the hours", FieldNo(7)}) - f.Iot);
            f.Iot = 0;
        }
        box = "txtReg";
    } else if (letter == "O") {
        f.Iot = NumberOf(r.Hours, {"the hours", FieldNo(7)});
        f.IotEmployee = employee;
        box = "txtOT";
    } else if (letter == "M") {
        box = "txtMisc";
    } else if (letter == "H") {
        box = "txtHol";
    } else if (letter == "V") {
        box = "txtTips";
    } else if (letter == "S") {
        box = "txtSales";
    } else {
        ctx.prompts.MsgBox("Unexpected Earning Code: " + letter + " for " + TextOf(r.Employee_Name),
                           Buttons::Ok, "Zentio - dataSIGN module");
        return;
    }
    r.Earning_Code = Value(ctx.Text(box));
    WriteOutputRec(ctx);
}

void BranchChronoTek(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    if (!ReadNextLine(ctx, 1, st.inRec)) return;  // the heading line
    ChronoTekFields& f = st.Fields<ChronoTekFields>();
    const Into record[] = {
        Into::Text(&r.Employee_Name), Into::Text(&r.Employee_no), &f.Reg, &f.OT, Skip, Skip, Skip};
    ReadThenImport(
        ctx, 1, [&] { return ReadRecordOverLines(ctx, 1, record); }, [&] { ChronoTek(ctx, f); });
}

void BranchCLI(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    CLIFields& f = st.Fields<CLIFields>();
    const Into record[] = {&f.name, &f.empno, Skip, &f.reg, &f.ot, &f.vac, &f.hol, Skip, &f.bereav, &f.bonus};
    ReadThenImport(
        ctx, 1, [&] { return ReadRecordOverLines(ctx, 1, record); }, [&] { CLI(ctx, f); });
}

void BranchCTuitRadar(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    CTuitFields& f = st.Fields<CTuitFields>();
    st.xRefFile = JobXrefPath(ctx);
    LoadJobXref(ctx, f.xref);
    st.TCcount = 0;
    if (!ReadNextLine(ctx, 1, st.inRec)) return;  // the heading line
    const Into record[] = {&f.first,    &f.last,     &f.alohaID,  &f.peID,   &f.compNum,
                           &f.deptCode, &f.deptName, &f.pdBegin,  &f.pdEnd,  &f.reg,
                           &f.ot,       &f.dbl,      &f.payRate,  &f.regPay, &f.otPay,
                           &f.dblPay,   &f.totPay,   &f.declTips, &f.brk,    &f.split};
    ReadThenImport(
        ctx, 1, [&] { return ReadRecordOverLines(ctx, 1, record); }, [&] { CTuitRadar(ctx, f); });
}

void BranchDarwin(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    if (!ReadNextLine(ctx, 1, st.inRec)) return;  // the heading line
    DarwinFields& f = st.Fields<DarwinFields>();
    const Into record[] = {Skip, Skip,     &r.Employee_no, Skip,   &f.payCode, Skip, Skip,
                           Skip, &r.Hours, &r.PayRate,     Skip,   Skip,       Skip, Skip,
                           Skip, Skip,     &r.Department,  &r.Job, Skip,       Skip, Skip,
                           Skip, Skip,     Skip,           Skip,   Skip,       Skip, Skip};
    ReadThenImport(
        ctx, 1, [&] { return ReadRecordOverLines(ctx, 1, record); }, [&] { Darwin(ctx, f); });
}

void BranchDataSign(RunContext& ctx) {
    RunState& st = ctx.state;
    OutputRec& r = ctx.rec;
    OpenRunFiles(ctx);
    if (!ReadNextLine(ctx, 1, st.inRec)) return;  // the heading line
    DataSignFields& f = st.Fields<DataSignFields>();
    f = DataSignFields{};  // no overtime left from an earlier run
    const Into record[] = {Skip,
                           Into::Text(&r.Employee_no),
                           Into::Text(&r.Employee_Name),
                           Into::Text(&r.Branch),
                           Into::Text(&r.Department),
                           Into::Text(&r.Earning_Code),
                           Into::Text(&r.Hours)};
    ReadThenImport(
        ctx, 1, [&] { return ReadRecordOverLines(ctx, 1, record); }, [&] { DataSign(ctx, f); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable CdMappersBranches() {
    static const BranchEntry kBranches[] = {
        {"ChronoTek", BranchChronoTek}, {"CLI", BranchCLI},           {"CTuit Radar", BranchCTuitRadar},
        {"Darwin", BranchDarwin},       {"dataSIGN", BranchDataSign},
    };
    return kBranches;
}

}  // namespace zentio

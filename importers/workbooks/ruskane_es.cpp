// "Ruskane ES": a workbook of one row per employee and type of earnings (no heading row). The earning-type
// code of column E chooses the category row through a fixed table; every row is an hours line. An unknown
// code is shown to the operator and its hours still go out, with earning code "?".
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/workbook.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// The columns of a row; the department ID (C) and the week-ending date (I) are not used, and not read.
struct RuskaneFields {
    Value Rusk_CoNum, Rusk_EmpName, Rusk_SSN, Rusk_ECode;
    std::string Rusk_Hours;
    Value Rusk_PayRate, Rusk_Seq, Rusk_BRdept;
    std::string Rusk_Job;
};

// Earning-type code (upper-cased, trimmed) to category row.
constexpr std::pair<std::string_view, std::string_view> kEarningTypes[] = {
    {"REG", "Reg"},  {"OT1", "OT"},         {"OT2", "Dbl"},    {"DTH", "Tips"},   {"SCK", "Sales"},
    {"HOL", "Hol"},  {"VAC", "Misc"},       {"BON", "Disb"},   {"HW", "Abs"},     {"JRY", "AdjH"},
    {"4KD", "AdjD"}, {"REFUND", "WaitReg"}, {"PPY", "WaitOT"}, {"TRVL", "CCtip"}, {"REGS", "15"},
    {"PRKG", "16"},  {"ADV", "17"},         {"CAR", "18"},     {"BER", "19"},     {"VAU", "20"}};

void RuskaneES(RunContext& ctx, const RuskaneFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.PayRate = Value(Format(f.Rusk_PayRate, ".00"));
    r.Job = Value(f.Rusk_Job);
    const std::string brDept = f.Rusk_BRdept.Text();
    r.Department = Value(Mid(brDept, 3, 3));
    r.Branch = Value(Left(brDept, 2));
    r.Seq = Value(Trim(f.Rusk_Seq.Text()));  // the record's own sequence
    r.SSN = Value(f.Rusk_SSN.Text());
    r.Employee_Name = Value(Trim(f.Rusk_EmpName.Text()));
    r.Hours = Value(f.Rusk_Hours);
    const std::string code = UCase(Trim(f.Rusk_ECode.Text()));
    for (const auto& [c, row] : kEarningTypes) {
        if (c == code) {
            CategoryLine(ctx, row);
            return;
        }
    }
    UnknownCodeLine(ctx, UnknownCode::MessageThenQuestion, f.Rusk_ECode.Text(),
                    "Unexpected EarnCode: " + f.Rusk_ECode.Text() + "\r\rEmployee: " + f.Rusk_EmpName.Text() +
                        "\r\r" + f.Rusk_Hours + " hours",
                    "Zentio - Ruskane ES issue with Type of Earnings");
}

// Adds `text` to `to` without the blanks around it.
void AddTrimmed(std::string& to, std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first != std::string_view::npos)
        to.append(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Rows from 1 up to the first whose column A is blank, or the sheet's last used row.
void ReadRuskaneES(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    StatusText(ctx, "Opening Excel Workbook...");
    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;
    RuskaneFields& f = st.Fields<RuskaneFields>();
    std::string status;  // the row's status text, made in the same room for every row
    WalkRows(ctx, *sheet, RowWalk(1).UntilBlank("A").Counting(RowCount::BeforeImport), [&](int64_t row) {
        const auto cell = [&](std::string_view column) { return ReadCell(ctx, *sheet, column, row); };
        f.Rusk_CoNum = cell("A");
        f.Rusk_EmpName = cell("B");
        f.Rusk_SSN = cell("D");
        f.Rusk_ECode = cell("E");
        f.Rusk_Hours = cell("F").Text();
        f.Rusk_PayRate = cell("G");
        f.Rusk_Seq = cell("H");
        f.Rusk_BRdept = cell("J");
        f.Rusk_Job = cell("K").Text();
        status.assign(std::to_string(st.TCcount)).append(". ");
        AddTrimmed(status, f.Rusk_EmpName.Text());
        status += ' ';
        AddTrimmed(status, f.Rusk_Hours);
        status.append(" ").append(f.Rusk_ECode.Text());
        StatusText(ctx, status);
        RuskaneES(ctx, f);
    });
    StatusText(ctx, "Process Complete");
}

void BranchRuskaneES(RunContext& ctx) {
    ReadRuskaneES(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable RuskaneEsBranches() {
    static const BranchEntry kBranches[] = {
        {"Ruskane ES", BranchRuskaneES},
    };
    return kBranches;
}

}  // namespace zentio

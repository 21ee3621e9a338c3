// Two payroll batch exports mapped one comma-separated record at a time:
//  - "ESI": one record of 28 values per employee and pay code with one hours value; a fixed table turns the
//    pay code into the Corvantis earning code (no category row). A record whose first value is blank ends
//    the input.
//  - "eWorks": one record of 16 values per employee (heading line first) with regular and overtime hours, a
//    double-time slot and one coded hours/amount slot, each going to a category row. For this system the
//    writer also exports lines whose earning code is "X".
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "ESI". Values used (1-based): 3 employee (every "SDESI" removed), 5 pay code, 9 hours, 17 division (every
// "ESI" removed).
struct EsiFields {
    Value ESI_SeqNo, ESI_EmpNo, ESI_PayCode, ESI_Value, ESI_Division;
};

constexpr std::pair<std::string_view, std::string_view> kEsiCodes[] = {
    {"REGHR", "01"}, {"OTHR", "02"},  {"VACHR", "04"}, {"SCKHR", "05"}, {"PRSHR", "06"},
    {"HOLHR", "07"}, {"BRVHR", "08"}, {"WCHR", "11"},  {"JRYHR", "12"},
};

void ESI(RunContext& ctx, const EsiFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Replace(f.ESI_EmpNo.Text(), "SDESI", ""));
    r.Division = Value(Replace(f.ESI_Division.Text(), "ESI", ""));
    r.Hours = Value(Format(f.ESI_Value, ".00"));
    const std::string code = f.ESI_PayCode.Text();
    for (const auto& [payCode, earningCode] : kEsiCodes) {
        if (payCode == code) {
            r.Earning_Code = Value(earningCode);
            WriteOutputRec(ctx);
            return;
        }
    }
    UnknownCodeLine(ctx, UnknownCode::MessageThenQuestion, code,
                    "Unexpected ESI PayCode: " + code + "\r\rCorvantis Earning Code set to ?");
}

void BranchESI(RunContext& ctx) {
    OpenRunFiles(ctx);
    EsiFields& f = ctx.state.Fields<EsiFields>();
    const std::array<Into, 27> rest = {
        Skip, &f.ESI_EmpNo, Skip, &f.ESI_PayCode,  Skip, Skip, Skip, &f.ESI_Value, Skip, Skip, Skip, Skip,
        Skip, Skip,         Skip, &f.ESI_Division, Skip, Skip, Skip, Skip,         Skip, Skip, Skip, Skip,
        Skip, Skip,         Skip};
    bool first = true;
    ImportThenRead(
        ctx, 1,
        [&] {
            // The first value alone tells whether another record follows: blank ends the input.
            if (ReadRecordPart(ctx, 1, {&f.ESI_SeqNo}) == ReadResult::EndOfData) return ReadResult::EndOfData;
            if (!first && Trim(f.ESI_SeqNo.Text()).empty()) return ReadResult::EndOfData;
            first = false;
            ReadRestOfRecord(ctx, 1, rest);
            return ReadResult::Record;
        },
        [&] { ESI(ctx, f); });
}

// ---------------------------------------------------------------------------------------------------------
// "eWorks". Values used (1-based): 3 file number, 4 regular hours, 5 temporary rate, 6 overtime hours,
// 7/8 double-time code and hours, 9/10 code and hours of the coded slot, 12 amount of the coded slot,
// 13 pay number.
// Read as text: rates, hours and amounts go to the line as written (18.0, 600.00).
struct EWorksFields {
    std::string ewEmpNo, ewReg, ewPayRate, ewOT, ew2Code, ew2Amt, ew3Code, ew3Amt, ew4Amt, ewPayNum;
};

struct SlotRow {
    std::string_view code;
    std::string_view row;
    bool hours;  // the slot's hours go with the amount
};
constexpr SlotRow kSlotRows[] = {
    {"SA", "Sales", false}, {"20", "AdjD", false},   {"V", "Tips", true},   {"S", "Misc", true},
    {"A", "Disb", true},    {"11", "WaitReg", true}, {"H", "Hol", true},    {"R", "AdjH", true},
    {"J", "Abs", true},     {"C", "15", true},       {"X", "16", true},     {"E", "17", true},
    {"P", "18", true},      {"12", "WaitOT", true},  {"95", "CCtip", true},
};

void EWorks(RunContext& ctx, const EWorksFields& f) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Seq = Value(f.ewPayNum);  // the record's pay number is its sequence
    r.Employee_no = Value(Trim(f.ewEmpNo));
    r.PayRate = Value(Trim(f.ewPayRate));
    const std::string regular = Trim(f.ewReg), overtime = Trim(f.ewOT);
    if (!regular.empty()) RouteHours(ctx, "Reg", Value(regular));
    if (!overtime.empty()) RouteHours(ctx, "OT", Value(overtime));
    r.Hours = Value();
    if (UCase(Trim(f.ew2Code)) == "D") RouteHours(ctx, "Dbl", Value(Trim(f.ew2Amt)));
    const std::string code = UCase(Trim(f.ew3Code));
    if (code.empty()) return;
    for (const SlotRow& slot : kSlotRows) {
        if (slot.code != code) continue;
        r.Hours = slot.hours ? Value(Trim(f.ew3Amt)) : Value();
        r.Amount = Value(Trim(f.ew4Amt));
        CategoryLine(ctx, slot.row);
        return;
    }
}

void BranchEWorks(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    if (!ReadNextLine(ctx, 1, st.Build_String)) return;
    EWorksFields& f = st.Fields<EWorksFields>();
    const std::array<Into, 16> record = {
        Skip,       Skip,      &f.ewEmpNo, &f.ewReg,  &f.ewPayRate, &f.ewOT, &f.ew2Code, &f.ew2Amt,
        &f.ew3Code, &f.ew3Amt, Skip,       &f.ew4Amt, &f.ewPayNum,  Skip,    Skip,       Skip};
    ImportThenRead(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); }, [&] { EWorks(ctx, f); });
}

}  // namespace

namespace {}  // namespace
}  // namespace zentio

namespace zentio {}  // namespace zentio

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable EsiEworksBranches() {
    static const BranchEntry kBranches[] = {
        {"ESI", BranchESI},
        {"eWorks", BranchEWorks},
    };
    return kBranches;
}

}  // namespace zentio

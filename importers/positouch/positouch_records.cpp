// Two record exports of the POSiTouch point-of-sale system:
//  - "POSiTouch (.csv)": one comma-separated record of 21 fields per employee after a heading record; the pay
//    rate, department and job come from the pay-rate file "PAYRJOBD.csv" beside the input.
//  - "POSiTouch (.flt)": fixed records of 122 characters (numbers in hundredths, thousandths or cents); eight
//    audit lines per record besides the lines of the import.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/first_row.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"
#include "importers/common/side_entries.h"

namespace zentio {
namespace {

constexpr int kSideFileNo = 2;

// ---------------------------------------------------------------------------------------------------------
// "POSiTouch (.csv)"
struct PosiCsvFields {
    std::string PosiEmpNo, PosiEmpAlt, PosiEmpName, PosiSSN;
    Value PosiWageType, PosiReg, PosiOTd;
    std::string PosiOTw;
    Value PosiHol, PosiDiff, PosiAdjH, PosiTotPay, PosiTipsDec;
    std::string PosiTipsAdj;
    Value PosiTipsChrg, PosiTipsPool, PosiSales, PosiOTd2, PosiOTw2, PosiOTsv;
    std::string PosiOTsv2;
};

// One entry of the pay-rate file: employee number, hours and the three values the import takes from it.
struct PayRateEntry {
    std::string empNo, job, dept, hours, payRate;
};

struct PosiPayRates {
    std::vector<PayRateEntry> table;
};

// The key of an entry of the pay-rate table, found by employee number and regular hours: two numbers are the
// same when they are equal as numbers ("0085" and 85, "40" and 40.00), any other text when it is the same.
std::string EntryKey(const std::string& empNo, const std::string& hours) {
    return PairKey(NumberOrTextKey(empNo), NumberOrTextKey(hours));
}

// The pay-rate table, emptied and loaded from "PAYRJOBD.csv" in the input folder: a heading record, then
// records of ten fields. A missing file or a record cut short stops the run naming the file.
void FilPosiPayRates(RunContext& ctx, PosiPayRates& rates) {
    rates.table.clear();
    const std::string path = SideFileFolder(ctx, SideFolder::InputFolder) + "PAYRJOBD.csv";
    constexpr std::string_view kRole = "pay-rate file";
    RequireSideFile(ctx, path, kRole);
    std::array<Value, 10> v;
    std::array<Into, 10> into;
    for (size_t i = 0; i < v.size(); ++i) into[i] = &v[i];
    bool heading = true;
    ReadSideRecords(ctx, kSideFileNo, path, kRole, into, LineRest::Stops, [&] {
        if (std::exchange(heading, false)) return;
        rates.table.push_back({Trim(TextOf(v[1])), Trim(TextOf(v[2])), Trim(TextOf(v[3])), Trim(TextOf(v[5])),
                               Trim(TextOf(v[6]))});
    });
}

// `byKey`: the first entry of the pay-rate table of an employee number and hours (EntryKey).
void POSiTouchCSV(RunContext& ctx, PosiCsvFields& f, const PosiPayRates& rates, auto& byKey) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Format(Value(Trim(f.PosiEmpNo)), "0000"));
    r.Employee_Name = Value(Trim(f.PosiEmpName));
    // The social security number field is eleven characters wide.
    r.SSN = Value(Left(f.PosiSSN + Space(11), 11));

    Value matchedRate;  // the pay rate of the matching entry; empty when none (never tipped)
    if (AboveZero(f.PosiReg, {"the regular hours", FieldNo(6)})) {
        if (const auto at = byKey.Find(EntryKey(Trim(f.PosiEmpNo), TextOf(f.PosiReg)))) {
            const PayRateEntry& e = rates.table[*at];
            r.PayRate = Value(e.payRate);
            r.Department = Value(e.job);
            r.Job = Value(e.dept);
            matchedRate = Value(e.payRate);
        }
        RouteHours(ctx, RegRowFor(ctx, matchedRate), f.PosiReg);
    }
    if (AboveZero(Value(f.PosiOTw), {"the weekly overtime hours", FieldNo(8)}))
        RouteHours(ctx, OtRowFor(ctx, matchedRate), Value(f.PosiOTw));
    if (AboveZero(f.PosiHol, {"the holiday hours", FieldNo(9)})) RouteHours(ctx, "Hol", f.PosiHol);
    r.Hours = Value("");
    if (AboveZero(f.PosiTipsDec, {"the declared tips", FieldNo(13)}))
        RouteAmount(ctx, "Tips", Value(TextOf(f.PosiTipsDec)));
}

// A record: its first field, and when that is not blank the other 20, read wherever the lines break. A blank
// first field ends the records (the export's closing line); a record cut short, or one that ends inside a
// line (which would shift every record after it), stops the run.
ReadResult ReadPosiCsv(RunContext& ctx, PosiCsvFields& f) {
    if (ReadRecordPart(ctx, 1, {&f.PosiEmpNo}) == ReadResult::EndOfData) return ReadResult::EndOfData;
    if (Trim(f.PosiEmpNo).empty()) return ReadResult::EndOfData;
    const Into others[] = {&f.PosiEmpAlt, &f.PosiEmpName, &f.PosiSSN,     &f.PosiWageType, &f.PosiReg,
                           &f.PosiOTd,    &f.PosiOTw,     &f.PosiHol,     &f.PosiDiff,     &f.PosiAdjH,
                           &f.PosiTotPay, &f.PosiTipsDec, &f.PosiTipsAdj, &f.PosiTipsChrg, &f.PosiTipsPool,
                           &f.PosiSales,  &f.PosiOTd2,    &f.PosiOTw2,    &f.PosiOTsv,     &f.PosiOTsv2};
    const ReadResult rest = ReadRecordOverLines(ctx, 1, others);
    if (rest == ReadResult::EndOfData)
        throw ShortRecord(ctx, 1, 1, 21, Unit::Fields, "the record of employee " + Trim(f.PosiEmpNo));
    return ReadResult::Record;
}

void BranchPosiCsv(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    PosiPayRates& rates = st.Fields<PosiPayRates>();
    FilPosiPayRates(ctx, rates);
    FirstRow byKey(rates.table.size(), [&](size_t i) -> std::optional<std::string> {
        return EntryKey(rates.table[i].empNo, rates.table[i].hours);
    });
    PosiCsvFields& f = st.Fields<PosiCsvFields>();
    f = PosiCsvFields{};
    // The heading record is read as a record and dropped, before the loop: the loop names each record by
    // the line it read it from.
    bool heading = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] { heading = ReadPosiCsv(ctx, f) == ReadResult::Record; });
    if (!heading) return;
    ReadThenImport(
        ctx, 1, [&] { return ReadPosiCsv(ctx, f); }, [&] { POSiTouchCSV(ctx, f, rates, byKey); });
}

// ---------------------------------------------------------------------------------------------------------
// "POSiTouch (.flt)": record type, employee number, start and end dates, job code, then amounts each
// followed by its sign character, then the rest of the record.
constexpr std::array<int, 20> kFltWidths = {2, 10, 6, 6, 5, 6, 1, 6, 1, 6, 1, 6, 1, 8, 1, 8, 1, 8, 1, 38};
// The fields the importer takes (the sign characters and the rest of the record are not read).
constexpr FixedField kFltFields[] = {
    FieldOfWidths(kFltWidths, 0, "the record type"),    FieldOfWidths(kFltWidths, 1, "the employee number"),
    FieldOfWidths(kFltWidths, 2, "the start date"),     FieldOfWidths(kFltWidths, 3, "the end date"),
    FieldOfWidths(kFltWidths, 4, "the job code"),       FieldOfWidths(kFltWidths, 5, "the regular hours"),
    FieldOfWidths(kFltWidths, 7, "the regular rate"),   FieldOfWidths(kFltWidths, 9, "the overtime hours"),
    FieldOfWidths(kFltWidths, 11, "the overtime rate"), FieldOfWidths(kFltWidths, 13, "the tips"),
    FieldOfWidths(kFltWidths, 15, "the sales"),         FieldOfWidths(kFltWidths, 17, "the other pay")};
constexpr RecordLayout kFltLayout{kFltFields};

struct PosiFltFields {
    std::array<std::string, 20> PosiFltRec;
};

// A number field of the record (`layout` says which and where) taken as a whole number ("0046.5" is 46) and
// divided into its unit. A blank field holds no number and gives no line (its audit line shows it as zero);
// a field that is no number stops the run naming it and its characters.
double FltNumber(const std::string& field, const FixedField& layout, double divisor) {
    if (Trim(field).empty()) return 0;
    const int64_t n = WholeNumberOf(field, {layout.name, CharactersFrom(layout.start, layout.width)},
                                    "a number payroll can hold");
    return static_cast<double>(n) / divisor;
}

void POSiTouch(RunContext& ctx, const PosiFltFields& f) {
    OutputRec& r = ctx.rec;
    const auto& rec = f.PosiFltRec;
    // Every number is checked before anything of the record is written.
    const double regHours = FltNumber(rec[5], kFltFields[5], 100),
                 regRate = FltNumber(rec[7], kFltFields[6], 1000),
                 otHours = FltNumber(rec[9], kFltFields[7], 100),
                 otRate = FltNumber(rec[11], kFltFields[8], 1000),
                 tips = FltNumber(rec[13], kFltFields[9], 100),
                 sales = FltNumber(rec[15], kFltFields[10], 100),
                 misc = FltNumber(rec[17], kFltFields[11], 100);

    ResetRecord(ctx);
    r.Employee_no = Value(rec[1]);
    r.Job = Value(rec[4]);

    TextStream& b = ctx.state.B;
    std::string& s = ctx.state.Build_String;
    auto audit = [&](std::string line) {
        s = std::move(line);
        b.WriteLine(s);
    };
    audit("RecType: " + rec[0] + ", employee_num: " + rec[1] + ", start_date: " + rec[2] +
          ", end_date: " + rec[3] + ", job_code: " + rec[4]);
    audit("reg_hours: " + Format(regHours, "####.00"));
    audit("reg_rate: " + Format(regRate, "###.000"));
    audit("ot_hours: " + Format(otHours, "####.00"));
    audit("ot_rate: " + Format(otRate, "###.000"));
    audit("Tips: " + Format(tips, "######.00"));
    audit("Sales: " + Format(sales, "######.00"));
    audit("Misc_pay: " + Format(misc, "######.00"));

    auto hours = [&](std::string_view row, double h, double rate) {
        if (h <= 0) return;
        r.PayRate = Value(Format(rate, "###.00#"));
        RouteHours(ctx, row, Value(Format(h, "####.##")));
    };
    hours("Reg", regHours, regRate);
    hours("OT", otHours, otRate);
    for (const auto& [row, amount] :
         {std::pair<std::string_view, double>{"Tips", tips}, {"Sales", sales}, {"Misc", misc}}) {
        if (amount <= 0) continue;
        r.PayRate = Value("");
        RouteAmount(ctx, row, Value(Format(amount, "#####0.00")));
    }
}

void BranchPosiFlt(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    PosiFltFields& f = st.Fields<PosiFltFields>();
    std::array<std::string*, 20> fields{};
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = &f.PosiFltRec[i];
    ReadThenImport(
        ctx, 1, [&] { return ReadRecord(ctx, 1, kFltWidths, fields, kFltLayout); },
        [&] { POSiTouch(ctx, f); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable PositouchRecordsBranches() {
    static const BranchEntry kBranches[] = {
        {"POSiTouch (.csv)", BranchPosiCsv},
        {"POSiTouch (.flt)", BranchPosiFlt, nullptr, &kFltLayout},
    };
    return kBranches;
}

}  // namespace zentio

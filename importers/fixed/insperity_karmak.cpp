// Seven small exports, each converted by its reader branch and importer in one:
//  - "Insperity": fixed records of 83 characters, one pay item each; a two-letter pay code picks the row,
//    overtime and double time are written once more as regular hours.
//  - "Jantek v9.0": fixed records of 259 characters; the earning codes are fixed (no category rows).
//  - "Interlink": a staffing export, 20 comma-separated values per worker and shift.
//  - "Infor Factory": 5 values per employee and hours code; the code carries the E/D letter and earning code.
//  - "KanTime": fixed columns cut from each line; the pay type (or service code "TR") picks the row.
//  - "Karmak": a time report, five heading lines, then ten fields per employee and "Total" lines.
//  - "Job Source": a workbook, one row per employee from row 2 down to the first row without a number.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/keys.h"
#include "importers/common/line_records.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/workbook.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Insperity": records of 81 characters and the line end; hours written "00049.30".
constexpr int kInsperityLength = 81;
constexpr FixedField kInsEmpNo{"employee number", 1, 9};
constexpr FixedField kInsName{"name", 10, 25};
constexpr FixedField kInsDept{"department", 35, 2};
constexpr FixedField kInsCode{"pay code", 55, 2};
constexpr FixedField kInsHours{"hours", 66, 8};
constexpr FixedField kInsDate{"date", 74, 8};
// The fields the importer takes (the date is not read).
constexpr FixedField kInsperityFields[] = {kInsEmpNo, kInsName, kInsDept, kInsCode, kInsHours};
constexpr RecordLayout kInsperityLayout{kInsperityFields};

constexpr std::pair<std::string_view, std::string_view> kInsperityCodes[] = {
    {"RE", "Reg"}, {"OT", "OT"}, {"DT", "Dbl"}, {"HO", "Hol"}, {"JU", "Tips"}, {"VA", "Sales"},
    {"15", "15"},  {"18", "16"}, {"BE", "17"},  {"PT", "18"},  {"SV", "19"}};

void Insperity(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Seq = Value();  // the export's lines go out without a sequence number
    r.Employee_no = Value(TakeTrimmed(rec, kInsEmpNo));
    r.Employee_Name = Value(TakeTrimmed(rec, kInsName));
    r.Department = Value(TakeTrimmed(rec, kInsDept));
    r.Hours = Value(Trim(Format(Value(Take(rec, kInsHours)), "0.00")));
    const std::string code = TakeTrimmed(rec, kInsCode);
    for (const auto& [c, row] : kInsperityCodes)
        if (c == code) {
            CategoryLine(ctx, row);
            // Overtime and double time are paid once more at the regular rate.
            if (code == "OT" || code == "DT") CategoryLine(ctx, "Reg");
            return;
        }
    // Any other pay code writes nothing.
}

void BranchInsperityImpl(RunContext& ctx) {
    OpenRunFiles(ctx);
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadFixedRecord(ctx, 1, kInsperityLength, rec, kInsperityLayout); },
        [&] { Insperity(ctx, rec); });
}

// ---------------------------------------------------------------------------------------------------------
// "Jantek v9.0": records of 257 characters and the line end; the overtime hours are "0.00" when there are
// none.
constexpr int kJantekLength = 257;
constexpr FixedField kJanEmpNo{"employee number", 33, 6};
constexpr FixedField kJanLastName{"last name", 54, 25};
constexpr FixedField kJanFirstName{"first name", 79, 25};
constexpr FixedField kJanPayType{"pay type", 109, 2};
constexpr FixedField kJanHours{"hours", 122, 8};
constexpr FixedField kJanOvertime{"overtime hours", 131, 8};
constexpr FixedField kJantekFields[] = {kJanEmpNo,   kJanLastName, kJanFirstName,
                                        kJanPayType, kJanHours,    kJanOvertime};
constexpr RecordLayout kJantekLayout{kJantekFields};

constexpr std::pair<std::string_view, std::string_view> kJantekCodes[] = {
    {"0", "1"}, {"1", "4"}, {"2", "5"}, {"5", "6"}, {"9", "7"}, {"10", "1"}};

void Jantek(RunContext& ctx, const std::string& rec) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = Value(Format(Value(Take(rec, kJanEmpNo)), "#"));
    r.Employee_Name = Value(TakeTrimmed(rec, kJanLastName) + ", " + TakeTrimmed(rec, kJanFirstName));
    r.Hours = Value(TakeTrimmed(rec, kJanHours));
    // A pay type outside the table is written with "?" for the operator to place, never with the code of
    // the line before.
    const std::string type = TakeTrimmed(rec, kJanPayType);
    r.Earning_Code = Value("?");
    for (const auto& [t, code] : kJantekCodes)
        if (t == type) r.Earning_Code = Value(code);
    WriteOutputRec(ctx);
    const std::string overtime = TakeTrimmed(rec, kJanOvertime);
    if (overtime != "0.00") {
        r.Earning_Code = Value("2");
        r.Hours = Value(overtime);
        WriteOutputRec(ctx);
    }
}

void BranchJantekImpl(RunContext& ctx) {
    OpenRunFiles(ctx);
    std::string rec;
    ReadThenImport(
        ctx, 1, [&] { return ReadFixedRecord(ctx, 1, kJantekLength, rec, kJantekLayout); },
        [&] { Jantek(ctx, rec); });
}

// ---------------------------------------------------------------------------------------------------------
// "Interlink": 20 values after one heading line: 3 "File #" (SSN), 5 regular hours, 6 pay rate, 7 overtime
// hours, 11 deduction adjustment, 17 worker name, 18 workers' compensation code, 20 state.
void BranchInterlinkImpl(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    if (!ReadNextLine(ctx, 1, st.inRec) || !st.Ready) return;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), misc = Row(ctx, "Misc");
    std::string ssn, regular, overtime, adjustment, name, state;
    // A record cut short by the end of the file stops the run naming it.
    ReadThenImport(
        ctx, 1,
        [&] {
            // Pay rate and workers' compensation code go straight into the output record, as written.
            return ReadFields(ctx, 1, {Skip,      Skip,  &ssn, Skip, &regular,    Into::Text(&r.PayRate),
                                       &overtime, Skip,  Skip, Skip, &adjustment, Skip,
                                       Skip,      Skip,  Skip, Skip, &name,       Into::Text(&r.WorkersComp),
                                       Skip,      &state});
        },
        [&] {
            r.SSN = Value(ssn);
            r.Employee_Name = Value(name);
            // The state goes with a workers' compensation code only.
            r.State = Trim(TextOf(r.WorkersComp)).empty() ? Value() : Value(state);
            r.Amount = Value();
            if (!regular.empty()) RouteHours(ctx, reg, Value(regular));
            if (!overtime.empty()) RouteHours(ctx, ot, Value(overtime));
            if (!adjustment.empty()) RouteAmount(ctx, misc, Value(Replace(adjustment, "-", "")));
        });
}

// ---------------------------------------------------------------------------------------------------------
// "Infor Factory": 1 employee number (the heading's "Emp#" is skipped), 2-3 pay period (not used), 4 hours
// code ("E01": E/D letter, then the earning code in its last two characters), 5 hours.
void BranchInforFactoryImpl(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    std::string empNo, code, hours;
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadFields(ctx, 1, {&empNo, Skip, Skip, &code, &hours});
        },
        [&] {
            r.Employee_no = Value(Trim(empNo));
            if (!NumericKey(Trim(empNo))) return;  // the heading
            st.TCcount += 1;
            const std::string c = Trim(code);
            // An empty hours code cannot be placed: the line carries E and "?".
            r.DorE = Value(c.empty() ? std::string("E") : c.substr(0, 1));
            r.Earning_Code = Value(c.empty() ? std::string("?") : Right(c, 2));
            r.Hours = Value(Trim(hours));
            WriteOutputRec(ctx);
        },
        CountAt::Never);
}

// ---------------------------------------------------------------------------------------------------------
// "KanTime": columns (position, width), every one trimmed: employee number (1, 6), department (32, 6),
// service code (38, 12), pay type (52, 2), pay rate (54, 9), hours (63, 8), amount (83, 9), division (93, 6),
// branch (99, 6).
struct KanTimeRows {
    RowBoxes tr, reg, ot, hol, r15, r16;
};

void KanTimeLine(RunContext& ctx, const std::string& line, const KanTimeRows& rows) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    auto col = [&](int pos, int width) { return Trim(Mid(line, pos, width)); };
    RejectEndFragment(ctx, 1, line, 6);  // the employee-number column tells a heading from an employee line
    const std::string empNo = col(1, 6);
    if (empNo.empty()) return;  // headings and totals
    r.Employee_no = Value(empNo);
    r.PayRate = Value(Trim(Format(Value(col(54, 9)), "0.00")));
    if (ctx.Checked("chkDiv")) r.Division = Value(col(93, 6));
    if (ctx.Checked("chkBr")) r.Branch = Value(col(99, 6));
    if (ctx.Checked("chkDept")) r.Department = Value(col(32, 6));
    ctx.state.TCcount += 1;
    // An employee line always carries its pay type: a line that ends before it was cut short, or split by a
    // line break.
    RequireReaches(ctx, 1, line, {"the pay type", 52, 2}, true);

    const std::string service = col(38, 12), type = col(52, 2);
    const RowBoxes* row = nullptr;
    bool amount = false;
    if (service == "TR")
        row = &rows.tr;
    else if (type == "1")
        row = &rows.reg;
    else if (type == "2")
        row = &rows.ot;
    else if (type == "3" || type == "H")
        row = &rows.hol;
    else if (type == "4" || type == "5") {
        row = type == "4" ? &rows.r15 : &rows.r16;
        amount = true;
    }
    if (row == nullptr) return;  // any other pay type: counted, nothing written
    // A line cut off before the column its value comes from would lose that value: it stops the run.
    static constexpr FixedField kHours{"the hours", 63, 8}, kAmount{"the amount", 83, 9},
        kRate{"the pay rate", 54, 9};
    RequireReaches(ctx, 1, line, amount ? kAmount : kHours);
    // With branches taken, the branch is the last column a line fills: a line that ends before it was cut
    // short (inside the division, or after it).
    if (ctx.Checked("chkBr")) RequireReaches(ctx, 1, line, {"the branch", 99, 6}, true);
    if (amount) {
        r.Amount = Value(Format(Value(col(83, 9)), "#####.00"));
        r.PayRate = Value();
    } else {
        r.Hours = Value(Format(Value(col(63, 8)), "#####.00"));
    }
    // A value the import line refuses is named by its characters, as a line cut before it is.
    static const ValueName kHoursName = NameOf(kHours), kAmountName = NameOf(kAmount),
                           kRateName = NameOf(kRate);
    const NamedValues named(ctx, &kHoursName, &kAmountName, &kRateName);
    CategoryLine(ctx, *row);
}

void BranchKanTimeImpl(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    const KanTimeRows rows{Row(ctx, "17"),  Row(ctx, "Reg"), Row(ctx, "OT"),
                           Row(ctx, "Hol"), Row(ctx, "15"),  Row(ctx, "16")};
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); }, [&] { KanTimeLine(ctx, st.inRec, rows); },
        CountAt::Never);
}

// ---------------------------------------------------------------------------------------------------------
// "Karmak": 1 employee number ("Total" lines skipped), 2 name (not written), 3 regular, 4 overtime,
// 5 vacation, 6 sick, 7 holiday, 8 bereavement/jury, 9 training hours, 10 not used. An employee line is the
// next ten fields wherever the lines break, so a line an export wrapped is one employee; a line that is
// short because a field is missing leaves the next line's fields after the record's tenth, which stops the
// run there. Columns after the tenth on a line of its own are not read.
constexpr std::string_view kKarmakRows[] = {"Reg", "OT", "Misc", "Sales", "Hol", "Disb", "Abs"};
constexpr size_t kKarmakFields = 10;

void BranchKarmakImpl(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    bool headed = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        for (int i = 0; i < 5; ++i)
            if (ReadLine(ctx, 1, st.inRec) != ReadResult::Record) return;
        headed = true;
    });
    st.TCcount = 0;
    if (!headed || !st.Ready) return;
    std::array<RowBoxes, 7> rows;
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = Row(ctx, kKarmakRows[i]);
    std::vector<Field> fields;
    ReadThenImport(
        ctx, 1, [&] { return ReadRecordOverLines(ctx, 1, kKarmakFields, fields); },
        [&] {
            if (fields[0].text == "Total") return;
            // The employee number keeps its digits as written (0011 is padded, not read as 11).
            std::string empNo = Trim(fields[0].text);
            while (empNo.size() < 5) empNo = "0" + empNo;
            r.Employee_no = Value(empNo);
            st.TCcount += 1;
            r.Employee_Name = Value();
            for (size_t i = 0; i < rows.size(); ++i)
                if (fields[2 + i].text != "0") RouteHours(ctx, rows[i], Value(fields[2 + i].text));
        },
        CountAt::Never);
}

// ---------------------------------------------------------------------------------------------------------
// "Job Source": first worksheet, row 1 the headings; from row 2: C name, D employee number (the first row
// without one ends the walk), E pay rate, F regular hours, G overtime hours, I workers' compensation code.
void BranchJobSourceImpl(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    OutputRec& r = ctx.rec;
    // TCcount is the row counter: it starts at 1 and every row passed on adds 1, so the summary reports the
    // rows converted plus 1.
    st.TCcount = 1;
    WalkRows(ctx, *sheet, RowWalk(2).UntilBlank("D").Counting(RowCount::AfterImport), [&](int64_t row) {
        ResetRecord(ctx);
        const Value regular = ReadCell(ctx, *sheet, "F", row), overtime = ReadCell(ctx, *sheet, "G", row);
        const bool hasRegular = !Trim(regular.Text()).empty(), hasOvertime = !Trim(overtime.Text()).empty();
        if (!hasRegular && !hasOvertime) return;  // no line: the row's other cells are not used
        r.Employee_Name = ReadCell(ctx, *sheet, "C", row);
        r.Employee_no = ReadCell(ctx, *sheet, "D", row);
        r.PayRate = ReadCell(ctx, *sheet, "E", row);
        r.WorkersComp = ReadCell(ctx, *sheet, "I", row);
        r.Division = Value("1");
        if (hasRegular) RouteHours(ctx, reg, regular);
        if (hasOvertime) RouteHours(ctx, ot, overtime);
    });
}

void BranchInsperity(RunContext& ctx) {
    BranchInsperityImpl(ctx);
}
void BranchJantek(RunContext& ctx) {
    BranchJantekImpl(ctx);
}
void BranchInterlink(RunContext& ctx) {
    BranchInterlinkImpl(ctx);
}
void BranchInforFactory(RunContext& ctx) {
    BranchInforFactoryImpl(ctx);
}
void BranchKanTime(RunContext& ctx) {
    BranchKanTimeImpl(ctx);
}
void BranchKarmak(RunContext& ctx) {
    BranchKarmakImpl(ctx);
}
void BranchJobSource(RunContext& ctx) {
    BranchJobSourceImpl(ctx);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable InsperityKarmakBranches() {
    static const BranchEntry kBranches[] = {
        {"Insperity", BranchInsperity, nullptr, &kInsperityLayout},
        {"Jantek v9.0", BranchJantek, nullptr, &kJantekLayout},
        {"Interlink", BranchInterlink},
        {"Infor Factory", BranchInforFactory},
        {"KanTime", BranchKanTime},
        {"Karmak", BranchKarmak},
        {"Job Source", BranchJobSource},
    };
    return kBranches;
}

}  // namespace zentio

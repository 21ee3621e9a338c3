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
#include "importers/cognos_hug5.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "platform/sheets/workbook.h"

namespace zentio::cognos_hug5 {
namespace {

template <size_t N>
std::array<std::string*, N> Targets(std::array<std::string, N>& fields) {
    std::array<std::string*, N> t{};
    for (size_t i = 0; i < N; ++i) t[i] = &fields[i];
    return t;
}

// ---------------------------------------------------------------------------------------------------------
// "Insperity": 1 employee number, 2 name, 3 department, 4-5 not used, 6 pay code, 7 not used, 8 hours
// ("00049.30"), 9 a date (not used), 10 the line end.
constexpr int kInsperityWidths[] = {9, 25, 2, 17, 1, 2, 9, 8, 8, 2};

constexpr std::pair<std::string_view, std::string_view> kInsperityCodes[] = {
    {"RE", "Reg"}, {"OT", "OT"}, {"DT", "Dbl"}, {"HO", "Hol"}, {"JU", "Tips"}, {"VA", "Sales"},
    {"15", "15"},  {"18", "16"}, {"BE", "17"},  {"PT", "18"},  {"SV", "19"}};

void Insperity(RunContext& ctx, const std::array<std::string, 10>& f) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Value(Trim(f[0]));
    r.Employee_Name = Value(Trim(f[1]));
    r.Department = Value(Trim(f[2]));
    for (Value* v : {&r.Amount, &r.Division, &r.Branch, &r.Job, &r.Shift, &r.Team, &r.SSN, &r.Seq}) *v = Value();
    r.Hours = Value(Trim(Format(Value(f[7]), "0.00")));
    const std::string code = Trim(f[5]);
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
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    std::array<std::string, 10> f;
    const auto targets = Targets(f);
    ReadThenImport(ctx, 1, [&] { return ReadRecord(ctx, 1, kInsperityWidths, targets); },
                   [&] { Insperity(ctx, f); });
}

// ---------------------------------------------------------------------------------------------------------
// "Jantek v9.0": 3 employee number, 5 last name, 6 first name, 8 pay type, 10 hours, 12 overtime hours
// ("0.00" when none); the other fields are not used.
constexpr int kJantekWidths[] = {8, 24, 6, 15, 25, 25, 5, 2, 11, 8, 1, 8, 121};

constexpr std::pair<std::string_view, std::string_view> kJantekCodes[] = {
    {"0", "1"}, {"1", "4"}, {"2", "5"}, {"5", "6"}, {"9", "7"}, {"10", "1"}};

void Jantek(RunContext& ctx, const std::array<std::string, 13>& f) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Value(Format(Value(f[2]), "#"));
    for (Value* v : {&r.Division, &r.Branch, &r.Shift, &r.Team, &r.Job, &r.SSN, &r.PayRate, &r.Amount})
        *v = Value();
    r.Seq = Value("1");
    r.DorE = Value("E");
    r.Employee_Name = Value(Trim(f[4]) + ", " + Trim(f[5]));
    r.Hours = Value(Trim(f[9]));
    // A pay type outside the table is written with "?" for the operator to place, never with the code of
    // the line before.
    const std::string type = Trim(f[7]);
    r.Earning_Code = Value("?");
    for (const auto& [t, code] : kJantekCodes)
        if (t == type) r.Earning_Code = Value(code);
    WriteOutputRec(ctx);
    const std::string overtime = Trim(f[11]);
    if (overtime != "0.00") {
        r.Earning_Code = Value("2");
        r.Hours = Value(overtime);
        WriteOutputRec(ctx);
    }
}

void BranchJantekImpl(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    std::array<std::string, 13> f;
    const auto targets = Targets(f);
    ReadThenImport(ctx, 1, [&] { return ReadRecord(ctx, 1, kJantekWidths, targets); }, [&] { Jantek(ctx, f); });
}

// ---------------------------------------------------------------------------------------------------------
// "Interlink": 20 values after one heading line: 3 "File #" (SSN), 5 regular hours, 6 pay rate, 7 overtime
// hours, 11 deduction adjustment, 17 worker name, 18 workers' compensation code, 20 state.
void BranchInterlinkImpl(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    OutputRec& r = ctx.rec;
    for (Value* v : {&r.PayRate, &r.Job, &r.Employee_Name, &r.Employee_no, &r.Department, &r.Division, &r.Branch,
                     &r.Shift, &r.Team, &r.SSN, &r.Amount})
        *v = Value();
    r.DorE = Value("E");
    r.Seq = Value("1");
    st.TCcount = 0;
    bool heading = false;
    StopOnFailure(ctx, ReadPosition(ctx, 1), [&] { heading = ReadLine(ctx, 1, st.inRec) == ReadResult::Record; });
    if (!heading || !st.Ready) return;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), misc = Row(ctx, "Misc");
    std::string ssn, regular, overtime, adjustment, name, state;
    // A record cut short by the end of the file stops the run naming it.
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadFields(ctx, 1, {Skip, Skip, &ssn, Skip, &regular, &r.PayRate, &overtime, Skip, Skip, Skip,
                                       &adjustment, Skip, Skip, Skip, Skip, Skip, &name, &r.WorkersComp, Skip,
                                       &state});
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
    st.Ready = true;
    InitFiles(ctx);
    OutputRec& r = ctx.rec;
    st.TCcount = 0;
    std::string empNo, code, hours;
    ReadThenImport(
        ctx, 1, [&] { return ReadFields(ctx, 1, {&empNo, Skip, Skip, &code, &hours}); },
        [&] {
            r.Employee_no = Value(Trim(empNo));
            if (!IsNumeric(Trim(empNo))) return;  // the heading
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
    for (Value* v : {&r.Employee_Name, &r.Amount, &r.Hours, &r.Job, &r.Shift, &r.Team, &r.SSN, &r.Branch,
                     &r.Department, &r.Division})
        *v = Value();
    r.DorE = Value("E");
    r.Seq = Value("1");
    auto col = [&](int pos, int width) { return Trim(Mid(line, pos, width)); };
    const std::string empNo = col(1, 6);
    if (empNo.empty()) return;  // headings and totals
    r.Employee_no = Value(empNo);
    r.PayRate = Value(Trim(Format(Value(col(54, 9)), "0.00")));
    if (ctx.Checked("chkDiv")) r.Division = Value(col(93, 6));
    if (ctx.Checked("chkBr")) r.Branch = Value(col(99, 6));
    if (ctx.Checked("chkDept")) r.Department = Value(col(32, 6));
    ctx.state.TCcount += 1;
    // An employee line always carries its pay type: a line that ends before it was cut short.
    RequireReaches(line, {52, 2, "the pay type"}, true);

    const std::string service = col(38, 12), type = col(52, 2);
    const RowBoxes* row = nullptr;
    bool amount = false;
    if (service == "TR") row = &rows.tr;
    else if (type == "1") row = &rows.reg;
    else if (type == "2") row = &rows.ot;
    else if (type == "3" || type == "H") row = &rows.hol;
    else if (type == "4" || type == "5") {
        row = type == "4" ? &rows.r15 : &rows.r16;
        amount = true;
    }
    if (row == nullptr) return;  // any other pay type: counted, nothing written
    // A line cut off before the column its value comes from would lose that value: it stops the run.
    const size_t needed = amount ? 91 : 70;
    if (line.size() < needed)
        throw RunFailure("the line ends at character " + std::to_string(line.size()) + ", short of its " +
                         (amount ? "amount (characters 83 to 91)" : "hours (characters 63 to 70)"));
    // With branches taken, the branch is the last column a line fills: a line that ends before it was cut
    // short (inside the division, or after it).
    if (ctx.Checked("chkBr")) RequireReaches(line, {99, 6, "the branch"}, true);
    if (amount) {
        r.Amount = Value(Format(Value(col(83, 9)), "#####.00"));
        r.PayRate = Value();
    } else {
        r.Hours = Value(Format(Value(col(63, 8)), "#####.00"));
    }
    CategoryLine(ctx, *row);
}

void BranchKanTimeImpl(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    st.TCcount = 0;
    const KanTimeRows rows{Row(ctx, "17"), Row(ctx, "Reg"), Row(ctx, "OT"),
                           Row(ctx, "Hol"), Row(ctx, "15"),  Row(ctx, "16")};
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); }, [&] { KanTimeLine(ctx, st.inRec, rows); },
        CountAt::Never);
}

// ---------------------------------------------------------------------------------------------------------
// "Karmak": 1 employee number ("Total" lines skipped), 2 name (not written), 3 regular, 4 overtime,
// 5 vacation, 6 sick, 7 holiday, 8 bereavement/jury, 9 training hours, 10 not used. Each line is cut on its
// own, so a short line cannot take fields of the next one.
constexpr std::string_view kKarmakRows[] = {"Reg", "OT", "Misc", "Sales", "Hol", "Disb", "Abs"};
constexpr size_t kKarmakFields = 10;

void BranchKarmakImpl(RunContext& ctx) {
    RunState& st = ctx.state;
    st.Ready = true;
    InitFiles(ctx);
    OutputRec& r = ctx.rec;
    for (Value* v : {&r.Department, &r.PayRate, &r.Hours, &r.Amount, &r.Division, &r.Branch, &r.Job, &r.Shift,
                     &r.Team, &r.SSN})
        *v = Value();
    r.DorE = Value("E");
    r.Seq = Value("1");
    bool headed = false;
    StopOnFailure(ctx, ReadPosition(ctx, 1), [&] {
        for (int i = 0; i < 5; ++i)
            if (ReadLine(ctx, 1, st.inRec) != ReadResult::Record) return;
        headed = true;
    });
    st.TCcount = 0;
    if (!headed || !st.Ready) return;
    std::array<RowBoxes, 7> rows;
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = Row(ctx, kKarmakRows[i]);
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, st.inRec); },
        [&] {
            if (Trim(st.inRec).empty()) return;  // a blank line carries nothing
            const std::vector<Field> fields = SplitFields(st.inRec);
            if (fields[0].text == "Total") return;
            if (fields.size() < kKarmakFields)
                throw RunFailure("the line holds " + std::to_string(fields.size()) + " of the " +
                                 std::to_string(kKarmakFields) + " fields of a Karmak employee line");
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
    st.Ready = true;
    InitFiles(ctx);
    std::unique_ptr<Workbook> book;
    Worksheet* sheet = nullptr;
    StopOnFailure(ctx, "the workbook " + st.INFile, [&] {
        book = std::make_unique<Workbook>(Workbook::OpenWindowsPath(st.INFile));
        sheet = &book->Sheet(1);
    });
    if (sheet == nullptr || !st.Ready) return;
    const int64_t lastRow = sheet->LastRow();
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT");
    OutputRec& r = ctx.rec;
    // TCcount counts the rows converted.
    st.TCcount = 0;
    WorkbookRows(
        ctx, 2,
        [&](int64_t row) { return row > lastRow || Trim(sheet->Cell("D", row).Text()).empty(); },
        [&](int64_t row) {
            r.Employee_Name = sheet->Cell("C", row);
            r.Employee_no = sheet->Cell("D", row);
            r.PayRate = sheet->Cell("E", row);
            r.WorkersComp = sheet->Cell("I", row);
            for (Value* v : {&r.Department, &r.Hours, &r.Amount, &r.Branch, &r.Job, &r.Shift, &r.Team, &r.SSN})
                *v = Value();
            r.DorE = Value("E");
            r.Division = Value("1");
            r.Seq = Value("1");
            const Value regular = sheet->Cell("F", row), overtime = sheet->Cell("G", row);
            if (!Trim(regular.Text()).empty()) RouteHours(ctx, reg, regular);
            if (!Trim(overtime.Text()).empty()) RouteHours(ctx, ot, overtime);
            st.TCcount += 1;
        });
}

}  // namespace

void BranchInsperity(RunContext& ctx) { BranchInsperityImpl(ctx); }
void BranchJantek(RunContext& ctx) { BranchJantekImpl(ctx); }
void BranchInterlink(RunContext& ctx) { BranchInterlinkImpl(ctx); }
void BranchInforFactory(RunContext& ctx) { BranchInforFactoryImpl(ctx); }
void BranchKanTime(RunContext& ctx) { BranchKanTimeImpl(ctx); }
void BranchKarmak(RunContext& ctx) { BranchKarmakImpl(ctx); }
void BranchJobSource(RunContext& ctx) { BranchJobSourceImpl(ctx); }

}  // namespace zentio::cognos_hug5

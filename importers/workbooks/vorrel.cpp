// Vorrel payroll summaries: gross pay, reimbursements and advances/deductions per employee, as dollars on
// category rows. Four forms of one export:
//  - "Vorrel": a workbook, one employee per row from row 8 to the row whose column A reads "*** FINAL";
//  - "Vorrel Ascii": the printed summary report, one detail line per employee (a digit in its second
//    character), fixed columns;
//  - "Vorrel csv": ten comma-separated items per employee (SSN, code, "Last, First", amounts);
//  - "Vorrel-TMW": eleven comma-separated items per employee, heading line included.
// The advances-and-deductions amount is written twice, on two category rows.
#include <array>
#include <memory>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/run.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/fixed_fields.h"
#include "importers/common/frame.h"
#include "importers/common/workbook_input.h"
#include "platform/sheets/workbook.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// One employee of "Vorrel" and "Vorrel Ascii".
struct VorrelFields {
    Value Vorrel_SSN, Vorrel_EmpNo, Vorrel_LName, Vorrel_FName, Vorrel_Gross, Vorrel_Reimb, Vorrel_AdvDed;
};

std::string TrimmedText(const Value& v) {
    return Trim(TextOf(v));
}

// An amount of the summary as written: ".00" form (two decimals, no leading zero below 1). Empty gives no
// line; a value that is no number stops the run naming it (its dollars would otherwise vanish).
std::string SummaryAmount(const Value& v, const ValueName& what) {
    const std::string t = TrimmedText(v);
    if (t.empty()) return {};
    RequireNumberOrBlank(Value(t), what);  // a character no line can carry is named as such
    return Format(Value(t), ".00");
}

void VorrelAmount(RunContext& ctx, const Value& value, const ValueName& what,
                  std::initializer_list<std::string_view> rows) {
    const std::string amount = SummaryAmount(value, what);
    if (amount.empty() || !IsNumeric(amount) || amount == ".00") return;
    for (std::string_view row : rows) RouteAmount(ctx, row, Value(amount));
}

// Where the three amounts stand: the workbook's columns, the report's characters.
struct AmountPlaces {
    Place gross, reimbursement, advances;
};

// One employee: gross on 15, reimbursement on 16, advances and deductions on 17 and again on 18.
void VORREL(RunContext& ctx, const VorrelFields& f, const AmountPlaces& at) {
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.SSN = Value(Replace(TextOf(f.Vorrel_SSN), "-", ""));
    r.Employee_no = Value(TrimmedText(f.Vorrel_EmpNo));
    r.Employee_Name = Value(TrimmedText(f.Vorrel_LName) + ", " + TrimmedText(f.Vorrel_FName));
    VorrelAmount(ctx, f.Vorrel_Gross, {"the gross pay", at.gross}, {"15"});
    VorrelAmount(ctx, f.Vorrel_Reimb, {"the reimbursement", at.reimbursement}, {"16"});
    VorrelAmount(ctx, f.Vorrel_AdvDed, {"the advances and deductions", at.advances}, {"17", "18"});
}

constexpr std::string_view kFinal = "*** FINAL";

void BranchVorrel(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    VorrelFields& f = st.Fields<VorrelFields>();
    const InputSheet in = OpenInputSheet(ctx);
    const Worksheet* sheet = in.sheet;
    // TCcount is the row counter: the row read is TCcount + 1, and every row read adds 1 once it is done,
    // passed on or not, the "*** FINAL" row included. So it ends as the number of the "*** FINAL" row, and a
    // run that stops at a row reports the rows done before it.
    st.TCcount = 7;
    const auto finalRow = [&](int64_t row) {
        const bool final = ReadTrimmed(ctx, *sheet, "A", row) == kFinal;
        if (final) st.TCcount = row;
        return final;
    };
    // Only the "*** FINAL" row ends the rows: a sheet without it may have lost its last employees, so the
    // walk stops the run after the last used row.
    const AmountPlaces cellPlaces{Column("F"), Column("G"), Column("H")};
    WalkRows(ctx, *sheet, RowWalk(8).Until(finalRow).ClosedBy("\"*** FINAL\" row"), [&](int64_t row) {
        // A row without a last name is no employee's: its other cells are not used.
        const auto cell = [&](std::string_view column) { return ReadCell(ctx, *sheet, column, row); };
        const Value lastName = cell("C");
        if (!TrimmedText(lastName).empty()) {
            f = {cell("A"), cell("B"), lastName, cell("D"), cell("F"), cell("G"), cell("H")};
            VORREL(ctx, f, cellPlaces);
        }
        st.TCcount = row;
    });
}

// "Vorrel Ascii": a detail line has a digit in its second character. The line that ends a run of detail
// lines is passed over without any test; every other line that is no detail line is tested for "***", which
// ends the report. The end of the data ends it quietly too, after the last detail line read was converted.
constexpr FixedField kAsciiSsn{"SSN", 2, 11};
constexpr FixedField kAsciiEmpNo{"employee number", 14, 5};
constexpr FixedField kAsciiLName{"last name", 21, 20};
constexpr FixedField kAsciiFName{"first name", 41, 9};
constexpr FixedField kAsciiGross{"the gross pay", 60, 9};
constexpr FixedField kAsciiReimb{"the reimbursement", 70, 10};
constexpr FixedField kAsciiAdvDed{"the advances and deductions", 80, 13};
void BranchVorrelAscii(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    VorrelFields& f = st.Fields<VorrelFields>();
    std::string& inRec = st.inRec;
    inRec = "VORREL ASCII";
    bool afterDetail = false;
    ReadThenImport(
        ctx, 1,
        [&] {
            for (;;) {
                if (ReadLine(ctx, 1, inRec) == ReadResult::EndOfData) return ReadResult::EndOfData;
                RejectEndFragment(ctx, 1, inRec, 2);  // the second character tells a detail line
                if (inRec.size() >= 2 && inRec[1] >= '0' && inRec[1] <= '9') {
                    afterDetail = true;
                    return ReadResult::Record;
                }
                if (afterDetail) {
                    afterDetail = false;
                    continue;
                }
                if (inRec.rfind("***", 0) == 0) return ReadResult::EndOfData;
            }
        },
        [&] {
            // A detail line in the middle of the report is read as it stands: characters it does not reach
            // give shorter or empty values. Only the last line, when the data ends without its line end, may
            // have been cut: it must run to the end of its advances and deductions (position 92).
            if (LastLineUnended(ctx, 1)) {
                RequireNumbersFinished(ctx, 1, inRec, {kAsciiGross, kAsciiReimb, kAsciiAdvDed});
                RequireReaches(ctx, 1, inRec, kAsciiAdvDed);
            }
            f = {Value(Take(inRec, kAsciiSsn)),          Value(TakeTrimmed(inRec, kAsciiEmpNo)),
                 Value(TakeTrimmed(inRec, kAsciiLName)), Value(TakeTrimmed(inRec, kAsciiFName)),
                 Value(Take(inRec, kAsciiGross)),        Value(Take(inRec, kAsciiReimb)),
                 Value(Take(inRec, kAsciiAdvDed))};
            // The read passed over the lines before the detail line: a value is named on the detail line.
            OnItsLine(ctx.files.LastReadLine(1), [&] {
                VORREL(ctx, f,
                       {CharactersFrom(kAsciiGross.start, kAsciiGross.width),
                        CharactersFrom(kAsciiReimb.start, kAsciiReimb.width),
                        CharactersFrom(kAsciiAdvDed.start, kAsciiAdvDed.width)});
            });
        });
}

// An item of the csv layouts that counts: numeric and greater than 0. Empty counts as 0; any other text
// stops the run naming the item, unless `quiet` (the heading record of "Vorrel-TMW").
bool Positive(const Value& v, const ValueName& what, bool quiet = false) {
    const std::string t = TrimmedText(v);
    if (t.empty()) return false;
    if (quiet && !IsNumeric(t)) return false;
    return CheckedNumberOf(Value(t), what) > 0;
}

struct VorrelCsvFields {
    Value ssn, code, name, unused4, colE, colF, colG, unused8, unused9, unused10;
};

// "Vorrel csv": the row's E/D letter and its code box as two digits ("2" gives "02").
void VorrelCsvLine(RunContext& ctx, std::string_view row, const Value& item) {
    OutputRec& r = ctx.rec;
    r.DorE = Value(ctx.Text(EdBox(row)));
    r.Earning_Code = Value(Format(Value(ctx.Text(CodeBox(row))), "00"));
    r.Amount = Value(TrimmedText(item));
    WriteOutputRec(ctx);
}

void VorrelCsv(RunContext& ctx, const VorrelCsvFields& f) {
    OutputRec& r = ctx.rec;
    r.SSN = Value(Format(Value(TrimmedText(f.ssn)), "000000000"));
    r.Employee_Name = Value(TrimmedText(f.name));
    r.Hours = Value();
    // The amounts by the captions of their rows.
    if (Positive(f.colE, {"the amount for Col E", FieldNo(5)})) VorrelCsvLine(ctx, "Reg", f.colE);
    if (Positive(f.colF, {"the amount for Col F", FieldNo(6)})) VorrelCsvLine(ctx, "OT", f.colF);
    if (Positive(f.colG, {"the amount for Col G", FieldNo(7)})) {
        VorrelCsvLine(ctx, "Dbl", f.colG);
        VorrelCsvLine(ctx, "17", f.colG);
    }
}

void BranchVorrelCsv(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    st.TCcount = 0;
    VorrelCsvFields& f = st.Fields<VorrelCsvFields>();
    const std::array<Into, 10> record = {&f.ssn,  &f.code, &f.name,    &f.unused4, &f.colE,
                                         &f.colF, &f.colG, &f.unused8, &f.unused9, &f.unused10};
    ReadThenImport(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); }, [&] { VorrelCsv(ctx, f); });
}

struct VorrelTmwFields {
    Value VorrelTMW_SSN, VorrelTMW_Code, VorrelTMW_First, VorrelTMW_Last, VorrelTMW_PayQuant, VorrelTMW_Gross,
        VorrelTMW_Reimb, VorrelTMW_AaD, VorrelTMW_Tax, VorrelTMW_NetPay, VorrelTMW_Benefits;
};

void VorrelTmwAmount(RunContext& ctx, const Value& v, const ValueName& what, bool heading,
                     std::initializer_list<std::string_view> rows) {
    if (!Positive(v, what, heading)) return;
    const Value amount(Format(Value(TrimmedText(v)), "0.00"));
    for (std::string_view row : rows) RouteAmount(ctx, row, amount);
}

void BranchVorrelTmw(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    OutputRec& r = ctx.rec;
    VorrelTmwFields& f = st.Fields<VorrelTmwFields>();
    const std::array<Into, 11> record = {&f.VorrelTMW_SSN,    &f.VorrelTMW_Code,     &f.VorrelTMW_First,
                                         &f.VorrelTMW_Last,   &f.VorrelTMW_PayQuant, &f.VorrelTMW_Gross,
                                         &f.VorrelTMW_Reimb,  &f.VorrelTMW_AaD,      &f.VorrelTMW_Tax,
                                         &f.VorrelTMW_NetPay, &f.VorrelTMW_Benefits};
    // The heading line is read as a record: counted, its texts write nothing.
    bool heading = true;
    ReadThenImport(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); },
        [&] {
            r.Employee_no = f.VorrelTMW_Code;
            // The amounts by the headings of the export.
            VorrelTmwAmount(ctx, f.VorrelTMW_Gross, {"Gross Pay", FieldNo(6)}, heading, {"15"});
            VorrelTmwAmount(ctx, f.VorrelTMW_Reimb, {"Reimbursement", FieldNo(7)}, heading, {"16"});
            VorrelTmwAmount(ctx, f.VorrelTMW_AaD, {"Advances & Deductions", FieldNo(8)}, heading,
                            {"17", "18"});
            heading = false;
        });
}

}  // namespace

}  // namespace zentio

namespace zentio {

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable VorrelBranches() {
    static const BranchEntry kBranches[] = {
        {"Vorrel", BranchVorrel},
        {"Vorrel Ascii", BranchVorrelAscii},
        {"Vorrel csv", BranchVorrelCsv},
        {"Vorrel-TMW", BranchVorrelTmw},
    };
    return kBranches;
}

}  // namespace zentio

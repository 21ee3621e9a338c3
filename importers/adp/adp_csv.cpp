// The short ADP payroll-import layout: "ADP.csv", "ADP (BST)" and "ADP TimeForce1 v2.1.8.20".
// A comma-separated file whose first line names the columns and whose records begin with Co Code, Batch ID
// and File #. "ADP.csv" is read record by record by its branch; the other two importers read the file
// themselves.
#include <array>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "ADP.csv": Co Code, Batch ID, File #, Temp Dept, Shift, Reg Hours, O/T Hours, Hours 3 Code, Hours 3 Amount,
// Hours 4 Code, Hours 4 Amount. O/T Hours and Hours 4 Amount are text fields: they keep their characters.
struct AdpCsvFields {
    Value ADPcsv_Co, ADPcsv_Bch, ADPcsv_EmpNum, ADPcsv_Dept, ADPcsv_Shift, ADPcsv_Reg;
    Value ADPcsv_OT;  // always a text
    Value ADPcsv_Hrs3Code, ADPcsv_Hrs3Amt, ADPcsv_Hrs4Code;
    Value ADPcsv_Hrs4Amt;  // always a text
};

// The rows "ADP.csv" writes, looked up once per run.
struct AdpCsvRows {
    RowBoxes reg, ot, dbl, tips, reg2, ot2, reg3, ot3;
    const Control* shiftOption;  // chkBr, captioned "Shift" for this system
    const Control* deptOption;   // chkDept
};

AdpCsvRows RowsOf(const RunContext& ctx) {
    return {Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "Dbl"), Row(ctx, "Tips"),     Row(ctx, "15"),
            Row(ctx, "16"),  Row(ctx, "17"), Row(ctx, "18"),  &ctx.window["chkBr"], &ctx.window["chkDept"]};
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The shift a record's Shift field names for the duplicate lines: 2 or 3 when its text, blanks trimmed, is
// "2" or "3" (a number by its written text), 0 for anything else.
int DuplicateShift(const Value& v) {
    if (const std::string* t = v.TextIf()) {
        const std::string_view s = TrimBlanks(*t);
        return s == "2" ? 2 : s == "3" ? 3 : 0;
    }
    const double* d = v.NumberIf();
    if (!d) return 0;
    if (*d == 2) return 2;
    if (*d == 3) return 3;
    if (!(*d > 1.5 && *d < 3.5)) return 0;
    const std::string t = TextOf(v);  // a number a hair from 2 or 3 may still read as one
    return t == "2" ? 2 : t == "3" ? 3 : 0;
}

// Hours 3 or Hours 4: "D" goes to Dbl once; "V" to Tips and, for shift 2 or 3, once more to Reg2 or Reg3.
// Other codes (a number among them) give no line.
void HoursCodeLines(RunContext& ctx, const AdpCsvRows& rows, const Value& code, const Value& amount,
                    int shift) {
    const std::string* t = code.TextIf();
    if (!t) return;
    const std::string_view c = TrimBlanks(*t);
    if (c == "D") {
        RouteHours(ctx, rows.dbl, amount);
    } else if (c == "V") {
        RouteHours(ctx, rows.tips, amount);
        if (shift == 2) RouteHours(ctx, rows.reg2, amount);
        if (shift == 3) RouteHours(ctx, rows.reg3, amount);
    }
}

// The values the record tests, by the export's headings and their fields (made once, not per record).
const ValueName kAdpCsvReg{"Reg Hours", FieldNo(6)}, kAdpCsvOT{"O/T Hours", FieldNo(7)},
    kAdpCsvHours3{"Hours 3 Amount", FieldNo(9)}, kAdpCsvHours4{"Hours 4 Amount", FieldNo(11)};

void ADPcsv(RunContext& ctx, const AdpCsvFields& f, const AdpCsvRows& rows) {
    // A last record whose data ends right after its Hours 4 Code, without a line end, was cut before its
    // amount: none of its lines is written.
    if (f.ADPcsv_Hrs4Amt.RawText().empty() && LastLineUnended(ctx, 1) && !f.ADPcsv_Hrs4Code.Text().empty())
        throw RunFailure(Fault::CutShort)
            .Named({"Hours 4 Code", FieldNo(10)})
            .Expected("its amount, Hours 4 Amount (field 11)")
            .OnLine(ctx.files.LastReadLine(1));
    OutputRec& r = ctx.rec;
    ResetRecord(ctx);
    r.Employee_no = f.ADPcsv_EmpNum;
    if (rows.shiftOption->value == 1) r.Shift = f.ADPcsv_Shift;
    if (rows.deptOption->value == 1) r.Department = f.ADPcsv_Dept;
    // The shift test uses the file's shift whether or not the shift is written.
    const int shift = DuplicateShift(f.ADPcsv_Shift);

    if (NumberOf(f.ADPcsv_Reg, kAdpCsvReg) > 0) {
        const NamedValues named(ctx, &kAdpCsvReg);
        RouteHours(ctx, rows.reg, f.ADPcsv_Reg);
        if (shift == 2) RouteHours(ctx, rows.reg2, f.ADPcsv_Reg);
        if (shift == 3) RouteHours(ctx, rows.reg3, f.ADPcsv_Reg);
    }
    if (NumberOf(f.ADPcsv_OT, kAdpCsvOT) > 0) {
        const NamedValues named(ctx, &kAdpCsvOT);
        RouteHours(ctx, rows.ot, f.ADPcsv_OT);
        if (shift == 2) RouteHours(ctx, rows.ot2, f.ADPcsv_OT);
        if (shift == 3) RouteHours(ctx, rows.ot3, f.ADPcsv_OT);
    }
    if (NumberOf(f.ADPcsv_Hrs3Amt, kAdpCsvHours3) > 0) {
        const NamedValues named(ctx, &kAdpCsvHours3);
        HoursCodeLines(ctx, rows, f.ADPcsv_Hrs3Code, f.ADPcsv_Hrs3Amt, shift);
    }
    if (NumberOf(f.ADPcsv_Hrs4Amt, kAdpCsvHours4) > 0) {
        const NamedValues named(ctx, &kAdpCsvHours4);
        HoursCodeLines(ctx, rows, f.ADPcsv_Hrs4Code, f.ADPcsv_Hrs4Amt, shift);
    }
}

void BranchADPcsv(RunContext& ctx) {
    OpenRunFiles(ctx);
    AdpCsvFields& f = ctx.state.Fields<AdpCsvFields>();
    const AdpCsvRows rows = RowsOf(ctx);
    const std::array<Into, 11> record = {&f.ADPcsv_Co,
                                         &f.ADPcsv_Bch,
                                         &f.ADPcsv_EmpNum,
                                         &f.ADPcsv_Dept,
                                         &f.ADPcsv_Shift,
                                         &f.ADPcsv_Reg,
                                         Into::Text(&f.ADPcsv_OT),
                                         &f.ADPcsv_Hrs3Code,
                                         &f.ADPcsv_Hrs3Amt,
                                         &f.ADPcsv_Hrs4Code,
                                         Into::Text(&f.ADPcsv_Hrs4Amt)};
    // The heading record names the columns.
    if (ReadFields(ctx, 1, record) == ReadResult::EndOfData) return;
    ReadThenImport(
        ctx, 1, [&] { return ReadFields(ctx, 1, record); }, [&] { ADPcsv(ctx, f, rows); });
}

// ---------------------------------------------------------------------------------------------------------
// "ADP (BST)": Co Code, Batch ID, File #, Temp Rate, Reg Hours, O/T Hours, then (code, amount) pairs. The
// importer reads the file itself; a statement that fails is skipped and the record goes on.
void ADPBST(RunContext& ctx) {
    OpenRunFiles(ctx);
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), tips = Row(ctx, "Tips");
    std::string line;
    if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return;  // the heading line
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            const std::vector<Field> fields = SplitFields(line);
            // A line in the middle is read as it stands: fields it lacks are empty, a code at its end has an
            // empty amount. A last line without its line end that ends before the six leading fields, or
            // after a code without its amount, was cut short.
            if (fields.size() < 6 && !Trim(line).empty()) NoteShortLine(ctx, 1, fields.size(), 6);
            if (LastLineUnended(ctx, 1) && !Trim(line).empty()) {
                RequireFields(ctx, 1, fields.size(), 6);
                if ((fields.size() - 6) % 2 != 0) {
                    const int64_t code = static_cast<int64_t>(fields.size());
                    throw RunFailure(Fault::CutShort)
                        .Named({"the code \"" + fields.back().text + "\"", FieldNo(code)})
                        .Expected("its amount (field " + std::to_string(code + 1) + ")")
                        .OnLine(ctx.files.LastReadLine(1));
                }
            }
            auto value = [&](size_t i) { return i < fields.size() ? fields[i].ToValue() : Value(); };
            OutputRec& r = ctx.rec;
            Try([&] { r.Employee_no = Value(Format(value(2), "000000")); });
            const Value regHours = value(4), otHours = value(5);
            // Hours and U amounts that are no number would give no line: the record stops, naming the value
            // (outside the statements whose failure is skipped).
            static const ValueName kReg{"Reg Hours", FieldNo(5)}, kOT{"O/T Hours", FieldNo(6)};
            if (AboveZero(regHours, kReg)) Try([&] { RouteHours(ctx, reg, regHours, kReg); });
            if (AboveZero(otHours, kOT)) Try([&] { RouteHours(ctx, ot, otHours, kOT); });
            // The pairs are cut at commas as they stand: the code keeps its blanks.
            std::vector<std::string_view> rest;
            {
                std::string_view s = line;
                for (int skip = 0; skip < 6 && !s.empty(); ++skip) {
                    size_t comma = s.find(',');
                    s = comma == std::string_view::npos ? std::string_view() : s.substr(comma + 1);
                }
                while (!s.empty()) {
                    size_t comma = s.find(',');
                    rest.push_back(s.substr(0, comma));
                    if (comma == std::string_view::npos) break;
                    s = s.substr(comma + 1);
                }
            }
            for (size_t i = 0; i < rest.size(); i += 2) {
                const std::string code(rest[i]);
                const std::string amount = i + 1 < rest.size() ? std::string(rest[i + 1]) : std::string();
                const ValueName what{"Hours 3 Amount", FieldNo(static_cast<int64_t>(i) + 8)};
                if (UCase(code) != "U" || !AboveZero(Value(amount), what)) continue;
                Try([&] { RouteAmount(ctx, tips, Value(Format(CDbl(amount), "#.00")), what); });
            }
        });
}

void BranchADPBST(RunContext& ctx) {
    ADPBST(ctx);
}

// ---------------------------------------------------------------------------------------------------------
// "ADP TimeForce1 v2.1.8.20": Co Code, Batch ID, File #, Temp Dept, Reg Hours, O/T Hours, Hours 3 Code,
// Hours 3 Amount, then further columns that are dropped. File # and Temp Dept go straight to the record and
// keep their characters; the Hours 3 code and amount are text fields. The eight fields are read wherever
// the lines break: a line that ends before them goes on in the next line.
struct AdpTf1Fields {
    Value Reg, OT;
    std::string Hours3Code, Hours3Amount;
};

void ADPTF1v21820(RunContext& ctx) {
    AdpTf1Fields& f = ctx.state.Fields<AdpTf1Fields>();
    OutputRec& r = ctx.rec;
    const RowBoxes reg = Row(ctx, "Reg"), ot = Row(ctx, "OT"), hol = Row(ctx, "Hol"), misc = Row(ctx, "Misc");
    std::string& rest = ctx.state.inRec;
    if (ReadLine(ctx, 1, rest) == ReadResult::EndOfData) return;  // the heading line
    const std::array<Into, 8> record = {
        Skip,          Skip,           Into::Text(&r.Employee_no), Into::Text(&r.Department), &f.Reg, &f.OT,
        &f.Hours3Code, &f.Hours3Amount};
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadLineRecord(ctx, 1, record, LineRest::Dropped, rest, RestRule::MayBeAbsent,
                                  ShortLine::ReadsOn);
        },
        [&] {
            // Values that are not blank are written as they stand.
            if (!Trim(f.Reg.Text()).empty()) RouteHours(ctx, reg, f.Reg);
            if (!Trim(f.OT.Text()).empty()) RouteHours(ctx, ot, f.OT);
            const std::string code = Trim(f.Hours3Code);
            if (code == "h") RouteHours(ctx, hol, Value(f.Hours3Amount));
            if (code == "o") RouteHours(ctx, misc, Value(f.Hours3Amount));
        });
}

void BranchADPTF1(RunContext& ctx) {
    OpenRunFiles(ctx);
    ADPTF1v21820(ctx);
}

constexpr BranchEntry kBranches[] = {
    {"ADP.csv", BranchADPcsv},
    {"ADP (BST)", BranchADPBST},
    {"ADP TimeForce1 v2.1.8.20", BranchADPTF1},
};

}  // namespace

BranchTable AdpCsvBranches() {
    return kBranches;
}

}  // namespace zentio

// Two ADP pay-data exports:
//  - "ADP (extpaydt)": fixed records of 82 characters (80 and the line end). A heading record (type "A"),
//    then one detail record (type "B") per employee with regular and overtime hours, tips and sales. Sales
//    do not fit the record: its last four digits are the first four of the amount, and the next physical
//    record starts with the remaining three ("...020 T0019205 028192 0001" followed by "B347 z" is 1347).
//  - "ADP-AS400": a comma-separated batch export (CO CODE, BATCH ID, FILE #, REG HOURS, O/T HOURS, then three
//    code/value pairs) that the importer reads and cuts itself.
#include <algorithm>
#include <array>
#include <string>

#include "conversion/dispatch.h"
#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/comma_cut.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "ADP (extpaydt)"
constexpr std::array<int, 23> kDetailWidths = {1, 2, 6, 8, 6, 3, 7, 1, 3, 7, 1, 3,
                                               7, 1, 3, 1, 1, 7, 1, 6, 1, 4, 2};
enum Detail : size_t { kEmpNo = 2, kDept = 4, kPayRate = 6, kReg = 9, kOT = 12, kTips = 17, kSales = 21 };
// The continuation record: type, the last three digits of the sales amount, then nothing used.
constexpr std::array<int, 6> kContinuationWidths = {1, 3, 1, 1, 74, 2};
// The fields the importer takes. From the department on, a detail record holds codes and values up to its
// closing "z" code, wherever that stands (the importer tells a whole line from a cut or split one by it).
constexpr FixedField kDetailFields[] = {FieldOfWidths(kDetailWidths, kEmpNo, "employee number"),
                                        FieldOfWidths(kDetailWidths, kDept, "department"),
                                        FieldOfWidths(kDetailWidths, kPayRate, "pay rate"),
                                        FieldOfWidths(kDetailWidths, kReg, "regular hours"),
                                        FieldOfWidths(kDetailWidths, kOT, "overtime hours"),
                                        FieldOfWidths(kDetailWidths, kTips, "tips"),
                                        FieldOfWidths(kDetailWidths, kSales, "sales")};
constexpr RecordLayout kDetailLayout{kDetailFields, 0, FieldOfWidths(kDetailWidths, kDept, "").start};
constexpr FixedField kContinuationFields[] = {FieldOfWidths(kContinuationWidths, 1, "sales digits")};
constexpr RecordLayout kContinuationLayout{kContinuationFields};

struct AdpExtFields {
    std::array<std::string, kDetailWidths.size()> ADPExtRec;
    std::array<std::string, kContinuationWidths.size()> ADPExtRec2;
};

struct AdpExtRows {
    RowBoxes reg, ot, tips, sales;
    const Control* dept;
    const Control* payRate;
};

bool PositiveDigits(const std::string& digits) {
    return IsNumeric(digits) && CDbl(digits) > 0;
}

// A digit field as the whole number it holds ("00012.5" is 12), divided by its implied decimals; the field
// is a number (tested before).
double Digits(const std::string& digits, double divisor) {
    return static_cast<double>(WholeNumber(digits).value_or(0)) / divisor;
}

// A field of the detail record by its name and positions, for the messages ("the regular hours
// (characters 38-44)").
ValueName DetailValue(size_t field, std::string_view name) {
    const FixedField f = FieldOfWidths(kDetailWidths, field, name);
    return {"the " + std::string(name), CharactersFrom(f.start, f.width)};
}

// The pay rate has four implied decimals; it is only read when the pay-rate option is ticked.
Value PayRateOf(const std::string& digits) {
    if (!IsNumeric(digits)) throw NotANumber(DetailValue(kPayRate, "pay rate"), digits);
    return Value(Format(Digits(digits, 10000), "###.00##"));
}

void ReadContinuation(RunContext& ctx, AdpExtFields& f) {
    std::array<std::string*, kContinuationWidths.size()> fields{};
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = &f.ADPExtRec2[i];
    const int64_t detailLine = ctx.files.LastReadLine(1);  // the file's last record, when none follows
    if (ReadRecord(ctx, 1, kContinuationWidths, fields, kContinuationLayout) == ReadResult::EndOfData)
        throw RunFailure(Fault::CutShort)
            .Named(DetailValue(kSales, "sales amount"))
            .Expected("the record that holds its last three digits")
            .AtEnd(detailLine);
    // The digits stand in the record just read, on the line after the detail record.
    const std::string& rest = f.ADPExtRec2[1];
    for (char c : rest)
        if (c < '0' || c > '9')
            throw RunFailure(Fault::NotOfItsKind)
                .Named({"the last three digits of the sales amount", CharactersFrom(2, 3)})
                .Value(rest)
                .Expected("three digits")
                .OnLine(ctx.files.LastReadLine(1));
}

void ADP(RunContext& ctx, AdpExtFields& f, const AdpExtRows& rows) {
    OutputRec& r = ctx.rec;
    const auto& rec = f.ADPExtRec;
    // A detail line shorter than the record ends with its closing "z" code (a record without tips or sales).
    RequireClosedChain(ctx, 1, [&] {
        std::string line;  // the record's 80 positions, without its line end (the last field)
        for (size_t i = 0; i + 1 < rec.size(); ++i) line += rec[i];
        return RTrim(line).ends_with('z');
    });
    ResetRecord(ctx);
    r.Employee_no = Value(rec[kEmpNo]);  // as the record holds it
    ctx.state.B.WriteLine("Employee_num: " + rec[kEmpNo]);

    r.Department = rows.dept->value == 1 ? Value(rec[kDept]) : Value();
    const bool withPayRate = rows.payRate->value == 1;
    // Hours and tips positions hold digits or blanks; anything else would be passed over without a word, so
    // it stops the record, naming it. The sales positions are not tested so: a record without sales may end
    // in other characters there.
    if (AboveZero(Value(rec[kReg]), DetailValue(kReg, "regular hours"))) {
        if (withPayRate) r.PayRate = PayRateOf(rec[kPayRate]);
        RouteHours(ctx, rows.reg, Value(Format(Digits(rec[kReg], 100), "####.##")));
    }
    if (AboveZero(Value(rec[kOT]), DetailValue(kOT, "overtime hours"))) {
        if (withPayRate) r.PayRate = PayRateOf(rec[kPayRate]);
        RouteHours(ctx, rows.ot, Value(Format(Digits(rec[kOT], 100), "####.##")));
    }
    if (AboveZero(Value(rec[kTips]), DetailValue(kTips, "tips"))) {
        r.PayRate = Value();
        RouteAmount(ctx, rows.tips, Value(Format(Digits(rec[kTips], 100), "#####0.00")));
    }
    // Digits in the sales field mean the amount goes on in the next record, even when it is zero.
    if (IsNumeric(rec[kSales])) {
        ReadContinuation(ctx, f);
        const std::string digits = rec[kSales] + f.ADPExtRec2[1];
        if (PositiveDigits(digits)) {
            r.PayRate = Value();
            RouteAmount(ctx, rows.sales, Value(Format(Digits(digits, 1), "#####0") + ".00"));
        }
    }
}

void BranchADPExtPayData(RunContext& ctx) {
    RunState& st = ctx.state;
    OpenRunFiles(ctx);
    AdpExtFields& f = st.Fields<AdpExtFields>();
    const AdpExtRows rows{Row(ctx, "Reg"),   Row(ctx, "OT"),         Row(ctx, "Tips"),
                          Row(ctx, "Sales"), &ctx.window["chkDept"], &ctx.window["chkPayRate"]};
    std::array<std::string*, kDetailWidths.size()> fields{};
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = &f.ADPExtRec[i];
    auto read = [&] { return ReadRecord(ctx, 1, kDetailWidths, fields, kDetailLayout); };
    // The heading record, dropped unread.
    bool heading = false;
    StopOnFailure(ctx, PlaceOf(ctx, 1), [&] {
        heading = ReadRecord(ctx, 1, kDetailWidths, fields, kUnreadRecord) == ReadResult::Record;
    });
    if (!heading) return;
    ReadThenImport(ctx, 1, read, [&] { ADP(ctx, f, rows); });
}

// ---------------------------------------------------------------------------------------------------------
// "ADP-AS400": the line is cut at every comma and its double quotes are taken out; a line has up to 11 fields
// (more are ignored). The pair codes are compared exactly (case matters) and name rows 15 to 24. A quoted
// hours or amount value that holds a comma ("1,250.00") is cut in two by this rule: such a piece stops the
// record (UnquotedNumberField), never read as hours 1.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kPairRows = {{
    {"V", "15"},
    {"S", "16"},
    {"F", "17"},
    {"T", "18"},
    {"B", "19"},
    {"P", "20"},
    {"H", "21"},
    {"O", "22"},
    {"BN", "23"},
    {"C", "24"},
}};

struct As400Rows {
    RowBoxes reg, ot;
    std::array<RowBoxes, kPairRows.size()> pairs;
};

// Field N is the text before the N-th comma, blanks around it taken off.
std::array<std::string, 11> CutAs400Line(std::string_view line) {
    std::array<std::string, 11> fields;
    std::string rest(line);
    for (size_t i = 0; !rest.empty(); ++i) {
        const size_t comma = rest.find(',');
        std::string field = Trim(rest.substr(0, comma));
        rest = comma == std::string::npos ? std::string() : Trim(std::string_view(rest).substr(comma + 1));
        if (i < fields.size()) fields[i] = std::move(field);
    }
    return fields;
}

// The heading line names the columns ("CO CODE,BATCH ID,FILE #,REG HOURS,..."): it is counted and carries no
// values.
bool IsAs400Heading(const std::array<std::string, 11>& fld) {
    return UCase(fld[2]) == "FILE #" || UCase(fld[3]) == "REG HOURS";
}

// The columns of a line, by the export's own headings, for the messages.
constexpr std::array<std::string_view, 11> kAs400Columns = {
    "CO CODE",        "BATCH ID",  "FILE #",      "REG HOURS",       "O/T HOURS",        "HOURS 3 CODE",
    "HOURS 3 AMOUNT", "MEMO CODE", "MEMO AMOUNT", "EARNINGS 3 CODE", "EARNINGS 3 AMOUNT"};
// A column of a line by its heading and field number (1-based).
ValueName As400Column(size_t field) {
    return {kAs400Columns[field - 1], FieldNo(static_cast<int64_t>(field))};
}
// Names of the value columns, for a value that is no number.
constexpr std::string_view kAs400PairValues[] = {kAs400Columns[6], kAs400Columns[8], kAs400Columns[10]};

// The fields of a line as cut, without their double quotes; the hours and amounts (fields 4, 5, 7, 9 and 11)
// must not be pieces of a quoted value cut at its comma (the value is named as the file holds it). A value
// that does not close on its line holds a line break, which split the record in two, or was cut short by the
// end of the data (OpenQuoteStop); read as it stands, its quote would be taken for a piece of a number cut at
// a comma, and the next line for a line of its own.
std::array<std::string, 11> As400Fields(RunContext& ctx, std::string_view line) {
    if (const std::optional<OpenQuote> open = OpenQuoteOf(line))
        throw OpenQuoteStop(ctx, 1,
                            open->field <= kAs400Columns.size()
                                ? As400Column(open->field)
                                : ValueName("", FieldNo(static_cast<int64_t>(open->field))),
                            open->text);
    std::array<std::string, 11> fld = CutAs400Line(line);
    static constexpr std::pair<size_t, std::string_view> kNumbers[] = {{3, "REG HOURS"},
                                                                       {4, "O/T HOURS"},
                                                                       {6, kAs400PairValues[0]},
                                                                       {8, kAs400PairValues[1]},
                                                                       {10, kAs400PairValues[2]}};
    for (size_t i = 0; i < fld.size(); ++i) {
        std::string_view number;
        for (const auto& [at, name] : kNumbers)
            if (at == i) number = name;
        if (number.empty()) {
            fld[i] = Trim(UnquotedTextField(fld[i]));
            continue;
        }
        const ValueName what{number, FieldNo(static_cast<int64_t>(i) + 1)};
        fld[i] = Trim(UnquotedNumberField(fld[i], what, QuotedValueAtField(line, i + 1)));
    }
    return fld;
}

void ADPas400Line(RunContext& ctx, const std::string& line, const As400Rows& rows) {
    // The export writes all 11 fields on every line, empty ones included ("AK1,1,1100,80.00,,,,,,,"). A line
    // in the middle that holds fewer is read as it stands, the fields it lacks empty; a last line without its
    // line end that holds fewer was cut short.
    if (LastLineUnended(ctx, 1))
        RequireFields(ctx, 1, static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1, 11);
    const std::array<std::string, 11> fld = As400Fields(ctx, line);
    OutputRec& r = ctx.rec;
    // Only the employee number is set per line; the other fields stay as the run's reset left them.
    r.Employee_no = Value(Format(Value(fld[2]), "000000"));
    if (IsAs400Heading(fld)) return;
    // A value that is no number ("n/a") would give no line: the line stops, naming it.
    if (AboveZero(Value(fld[3]), {"REG HOURS", FieldNo(4)})) RouteHours(ctx, rows.reg, Value(fld[3]));
    if (AboveZero(Value(fld[4]), {"O/T HOURS", FieldNo(5)})) RouteHours(ctx, rows.ot, Value(fld[4]));
    for (size_t pair = 0; pair < 3; ++pair) {
        const std::string& code = fld[5 + 2 * pair];
        const std::string& value = fld[6 + 2 * pair];
        if (!AboveZero(Value(value), {kAs400PairValues[pair], FieldNo(static_cast<int64_t>(7 + 2 * pair))}))
            continue;
        const bool asAmount = pair == 2;  // the third pair (EARNINGS 3) carries dollars
        size_t found = kPairRows.size();
        for (size_t i = 0; i < kPairRows.size(); ++i)
            if (kPairRows[i].first == code) found = i;
        if (found < kPairRows.size()) {
            if (asAmount)
                RouteAmount(ctx, rows.pairs[found], Value(value));
            else
                RouteHours(ctx, rows.pairs[found], Value(value));
            continue;
        }
        // A code the export should not carry: the value is written under "?" (never under the code of the
        // line before), which the payroll import shows as a line without an earning code.
        r.DorE = Value("E");
        r.Hours = asAmount ? Value() : Value(value);
        r.Amount = asAmount ? Value(value) : Value();
        UnknownCodeLine(ctx, UnknownCode::QuestionSilently, code);
    }
}

// The importer reads the file itself. An empty line (after the quotes are taken out) is passed over, not
// counted, and the reading goes on: every line of the export is converted.
void BranchADPas400(RunContext& ctx) {
    RunState& st = ctx.state;
    st.TCcount = 0;
    OpenRunFiles(ctx);
    As400Rows rows{Row(ctx, "Reg"), Row(ctx, "OT"), {}};
    for (size_t i = 0; i < kPairRows.size(); ++i) rows.pairs[i] = Row(ctx, kPairRows[i].second);
    std::string line;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            if (Replace(line, "\"", "").empty()) return;
            st.TCcount += 1;
            ADPas400Line(ctx, line, rows);
        },
        CountAt::Never);
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable AdpExtpaydtBranches() {
    static const BranchEntry kBranches[] = {
        {"ADP (extpaydt)", BranchADPExtPayData, nullptr, &kDetailLayout},
        {"ADP-AS400", BranchADPas400},
    };
    return kBranches;
}

}  // namespace zentio

// "Kronos v2C (Short)" and "Kronos (14 Columns)": comma-delimited Kronos exports whose columns go to fixed
// category rows (and, for the 14-column payroll file, to the earning codes the file names itself).

#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/cut_short.h"
#include "importers/common/frame.h"
#include "importers/common/line_records.h"

namespace zentio {
namespace {

// ---------------------------------------------------------------------------------------------------------
// "Kronos v2C (Short)": employee number, then regular, overtime, vacation and holiday hours in whole
// hundredths without a decimal point (00000004000 is 40.00 hours).
struct ShortFields {
    Value K2cShortEmpNo;
    std::string K2cShortREG, K2cShortOT, K2cShortVAC, K2cShortHOL;
};

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The hours text of a hundredths column, or nothing when the column gives no line (blank, or not above
// zero). A text that is no number, and a positive number that is not whole hundredths, cannot be placed and
// stop the run.
std::optional<std::string> ShortHours(const std::string& column, const ValueName& what) {
    const std::string t = Trim(column);
    if (!Numeric(Value(t), what)) return std::nullopt;
    if (!AllDigits(t)) {
        if (CDbl(t) <= 0) return std::nullopt;
        throw RunFailure(Fault::NotOfItsKind)
            .Named(what)
            .Value(t)
            .Expected(
                "a whole number of hundredths of an hour, without a decimal point (4000 for 40.00 hours)");
    }
    size_t first = t.find_first_not_of('0');
    if (first == std::string::npos) return std::nullopt;  // all zeros
    // Whole hours without leading zeros (nothing when under one hour), ".", then the hundredths.
    const std::string digits = t.size() < 2 ? std::string(2 - t.size(), '0') + t : t;
    std::string whole = digits.substr(0, digits.size() - 2);
    const size_t lead = whole.find_first_not_of('0');
    whole = lead == std::string::npos ? std::string() : whole.substr(lead);
    return whole + "." + digits.substr(digits.size() - 2);
}

void Kronosv2cShort(RunContext& ctx, const ShortFields& f, const RowBoxes (&rows)[4]) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Value(Format(f.K2cShortEmpNo, "#"));
    const std::string* columns[4] = {&f.K2cShortREG, &f.K2cShortOT, &f.K2cShortVAC, &f.K2cShortHOL};
    static constexpr std::string_view kWhat[4] = {"the regular hours", "the overtime hours",
                                                  "the vacation hours", "the holiday hours"};
    for (size_t i = 0; i < 4; ++i) {
        // The hours columns are fields 2 to 5.
        const std::optional<std::string> hours =
            ShortHours(*columns[i], {kWhat[i], FieldNo(static_cast<int64_t>(i) + 2)});
        if (!hours) continue;
        r.Hours = Value(*hours);
        CategoryLine(ctx, rows[i]);
    }
}

// ---------------------------------------------------------------------------------------------------------
// "Kronos (14 Columns)": a heading line, then one payroll record per line of 14 columns (12 when the file's
// first record has no adjustment columns).
constexpr size_t kExtendedColumns = 14;
constexpr size_t kShortColumns = 12;

// An untyped field: a number when it reads as one, else its text.
Value Untyped(const std::string& text) {
    Field field;
    field.text = text;
    return field.ToValue();
}

void Kronos14Col(RunContext& ctx, const std::vector<std::string>& k7, bool extended, const RowBoxes& reg,
                 const RowBoxes& ot) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Untyped(k7[2]);
    r.Department = Untyped(k7[11]);
    r.Seq = Value(Format(Untyped(k7[1]), "00"));
    // The values are named by the columns' headings.
    if (static const ValueName name{"Reg Hours", FieldNo(4)}; AboveZero(Value(k7[3]), name)) {
        const NamedValues named(ctx, &name);
        r.Hours = Value(k7[3]);
        r.Amount = Value();
        CategoryLine(ctx, reg);
    }
    if (static const ValueName name{"O/T Hours", FieldNo(5)}; AboveZero(Value(k7[4]), name)) {
        const NamedValues named(ctx, &name);
        r.Hours = Value(k7[4]);
        r.Amount = Value();
        CategoryLine(ctx, ot);
    }
    // The Hours 3 and Hours 4 pairs: any hours but zero, negative ones included.
    for (size_t code : {size_t{5}, size_t{7}}) {
        const std::string& hours = k7[code + 1];
        const ValueName what =
            code == 5 ? ValueName("Hours 3 Amount", FieldNo(7)) : ValueName("Hours 4 Amount", FieldNo(9));
        if (NonZero(Value(hours), what)) {
            r.DorE = Value("E");
            r.Earning_Code = Value(k7[code]);
            r.Hours = Value(hours);
            r.Amount = Value();
            WriteOutputRec(ctx);
        }
    }
    if (static const ValueName name{"Earnings 3 Amount", FieldNo(11)}; AboveZero(Value(k7[10]), name)) {
        const NamedValues named(ctx, nullptr, &name);
        r.DorE = Value("E");
        r.Earning_Code = Value(k7[9]);
        r.Hours = Value();
        r.Amount = Value(k7[10]);
        WriteOutputRec(ctx);
    }
    if (static const ValueName name{"Adjust Ded Amount", FieldNo(14)};
        extended && AboveZero(Value(k7[13]), name)) {
        const NamedValues named(ctx, nullptr, &name);
        r.DorE = Value("E");
        r.Earning_Code = Value(k7[12]);
        r.Hours = Value();
        r.Amount = Value(k7[13]);
        WriteOutputRec(ctx);
    }
}

size_t Commas(std::string_view line) {
    size_t commas = 0;
    for (char c : line) commas += c == ',';
    return commas;
}

// The fields of the first record's line (the line just read): commas separate, surrounding blanks and quotes
// are removed. A line that holds more fields than its columns ends the record inside it, as a later record
// that ends inside its line does.
void CutFirstRecord(RunContext& ctx, const std::string& line, size_t columns, std::vector<std::string>& k7) {
    const std::vector<Field> fields = SplitFields(line);
    if (fields.size() > columns)
        throw RecordEndsInsideLine(ctx, 1, ctx.files.LastReadLine(1), columns,
                                   std::string(AfterFields(line, columns)));
    // A line of fewer fields ends before its record: cut short at the end of the data, else split by a line
    // break.
    RequireFields(ctx, 1, fields.size(), columns);
    k7.resize(columns);
    for (size_t i = 0; i < columns; ++i) k7[i] = Trim(fields[i].text);
}

void BranchKronosv2cShort(RunContext& ctx) {
    OpenRunFiles(ctx);
    const RowBoxes rows[4] = {Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "Dbl"), Row(ctx, "Hol")};
    ShortFields& f = ctx.state.Fields<ShortFields>();
    // A record is the next five fields wherever the lines break.
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadRecordOverLines(
                ctx, 1, {&f.K2cShortEmpNo, &f.K2cShortREG, &f.K2cShortOT, &f.K2cShortVAC, &f.K2cShortHOL});
        },
        [&] { Kronosv2cShort(ctx, f, rows); });
}

void BranchKronos14Col(RunContext& ctx) {
    OpenRunFiles(ctx);
    ctx.state.TCcount = 0;
    const RowBoxes reg = Row(ctx, "Reg");
    const RowBoxes ot = Row(ctx, "OT");
    std::string heading, line;
    bool first = true;
    bool extended = false;
    size_t columns = kShortColumns;
    std::vector<std::string> k7;
    std::vector<Field> fields;
    // The heading line is not converted but counts as a line read; a file holding only it converts nothing.
    if (ReadLine(ctx, 1, heading) == ReadResult::EndOfData) return;
    ctx.state.TCcount = 1;
    ReadThenImport(
        ctx, 1,
        [&] {
            if (!first) {
                // Every later record is the next 12 or 14 fields, wherever the lines break.
                if (ReadRecordOverLines(ctx, 1, columns, fields) == ReadResult::EndOfData)
                    return ReadResult::EndOfData;
                k7.resize(columns);
                for (size_t i = 0; i < columns; ++i) k7[i] = Trim(fields[i].text);
                return ReadResult::Record;
            }
            // The first record's line decides for the whole file: 13 commas or more mean 14 columns. Blank
            // lines before it carry nothing.
            do {
                if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return ReadResult::EndOfData;
            } while (Trim(line).empty());
            first = false;
            extended = Commas(line) >= 13;
            columns = extended ? kExtendedColumns : kShortColumns;
            // When that line is the last of the data, without its line end, and ends before the adjustment
            // columns that the heading names, it was cut short (12 columns are the file's layout only where
            // the heading names 12).
            if (!extended && LastLineUnended(ctx, 1) && Commas(heading) >= 13)
                throw ShortRecord(ctx, 1, static_cast<int64_t>(Commas(line) + 1),
                                  static_cast<int64_t>(kExtendedColumns), Unit::Fields);
            CutFirstRecord(ctx, line, columns, k7);
            return ReadResult::Record;
        },
        [&] { Kronos14Col(ctx, k7, extended, reg, ot); });
}

}  // namespace

// The systems this file reads, for the registry (importers/registry.cpp).
BranchTable KronosFixedColumnsBranches() {
    static const BranchEntry kBranches[] = {
        {"Kronos v2C (Short)", BranchKronosv2cShort},
        {"Kronos (14 Columns)", BranchKronos14Col},
    };
    return kBranches;
}

}  // namespace zentio

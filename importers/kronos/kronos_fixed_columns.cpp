// "Kronos v2C (Short)" and "Kronos (14 Columns)": comma-delimited Kronos exports whose columns go to fixed
// category rows (and, for the 14-column payroll file, to the earning codes the file names itself).

#include <string>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"
#include "importers/common/frame.h"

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

// The hours text of a hundredths column, or nothing when the column gives no line (not a number, or not
// above zero). A positive number that is not whole hundredths cannot be placed and stops the run.
std::optional<std::string> ShortHours(const std::string& column, std::string_view what) {
    const std::string t = Trim(column);
    if (!IsNumeric(t)) return std::nullopt;
    if (!AllDigits(t)) {
        if (CDbl(t) <= 0) return std::nullopt;
        throw RunFailure(std::string(what) + " \"" + t + "\" is not a whole number of hundredths");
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
        const std::optional<std::string> hours = ShortHours(*columns[i], kWhat[i]);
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

bool NumberAbove(const std::string& t, double floor) {
    return IsNumeric(t) && CDbl(t) > floor;
}

void Kronos14Col(RunContext& ctx, const std::vector<std::string>& k7, bool extended, const RowBoxes& reg,
                 const RowBoxes& ot) {
    OutputRec& r = ctx.rec;
    r.Employee_no = Untyped(k7[2]);
    r.Department = Untyped(k7[11]);
    r.Seq = Value(Format(Untyped(k7[1]), "00"));
    if (NumberAbove(k7[3], 0)) {
        r.Hours = Value(k7[3]);
        r.Amount = Value();
        CategoryLine(ctx, reg);
    }
    if (NumberAbove(k7[4], 0)) {
        r.Hours = Value(k7[4]);
        r.Amount = Value();
        CategoryLine(ctx, ot);
    }
    // The Hours 3 and Hours 4 pairs: any hours but zero, negative ones included.
    for (size_t code : {size_t{5}, size_t{7}}) {
        const std::string& hours = k7[code + 1];
        if (IsNumeric(hours) && CDbl(hours) != 0) {
            r.DorE = Value("E");
            r.Earning_Code = Value(k7[code]);
            r.Hours = Value(hours);
            r.Amount = Value();
            WriteOutputRec(ctx);
        }
    }
    if (NumberAbove(k7[10], 0)) {
        r.DorE = Value("E");
        r.Earning_Code = Value(k7[9]);
        r.Hours = Value();
        r.Amount = Value(k7[10]);
        WriteOutputRec(ctx);
    }
    if (extended && NumberAbove(k7[13], 0)) {
        r.DorE = Value("E");
        r.Earning_Code = Value(k7[12]);
        r.Hours = Value();
        r.Amount = Value(k7[13]);
        WriteOutputRec(ctx);
    }
}

// The fields of one record line: commas separate, surrounding blanks and quotes are removed. A line with
// another number of fields than the file's records have cannot be placed column by column.
void CutRecord(const std::string& line, size_t columns, std::vector<std::string>& k7) {
    const std::vector<Field> fields = SplitFields(line);
    if (fields.size() != columns)
        throw RunFailure("the record has " + std::to_string(fields.size()) + " columns, not " +
                         std::to_string(columns) + " like the first record");
    k7.resize(columns);
    for (size_t i = 0; i < columns; ++i) k7[i] = Trim(fields[i].text);
}

void BranchKronosv2cShort(RunContext& ctx) {
    OpenRunFiles(ctx);
    const RowBoxes rows[4] = {Row(ctx, "Reg"), Row(ctx, "OT"), Row(ctx, "Dbl"), Row(ctx, "Hol")};
    ShortFields& f = ctx.state.Fields<ShortFields>();
    ReadThenImport(
        ctx, 1,
        [&] {
            return ReadFields(
                ctx, 1, {&f.K2cShortEmpNo, &f.K2cShortREG, &f.K2cShortOT, &f.K2cShortVAC, &f.K2cShortHOL});
        },
        [&] { Kronosv2cShort(ctx, f, rows); });
}

void BranchKronos14Col(RunContext& ctx) {
    OpenRunFiles(ctx);
    ctx.state.TCcount = 0;
    const RowBoxes reg = Row(ctx, "Reg");
    const RowBoxes ot = Row(ctx, "OT");
    std::string line;
    bool first = true;
    bool extended = false;
    size_t columns = kShortColumns;
    std::vector<std::string> k7;
    // The heading line is not converted but counts as a line read; a file holding only it converts nothing.
    if (ReadLine(ctx, 1, line) == ReadResult::EndOfData) return;
    ctx.state.TCcount = 1;
    ReadThenImport(
        ctx, 1, [&] { return ReadLine(ctx, 1, line); },
        [&] {
            if (Trim(line).empty()) {  // a blank line between records carries nothing
                --ctx.state.TCcount;
                return;
            }
            if (first) {
                // The first record decides for the whole file: 13 commas or more mean 14 columns.
                first = false;
                size_t commas = 0;
                for (char c : line) commas += c == ',';
                extended = commas >= 13;
                columns = extended ? kExtendedColumns : kShortColumns;
            }
            CutRecord(line, columns, k7);
            Kronos14Col(ctx, k7, extended, reg, ot);
        });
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

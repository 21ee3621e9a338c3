#include "conversion/ecode_file.h"

#include <cmath>
#include <limits>

#include "main_window/stored_values.h"
#include "runtime/legacy.h"

namespace zentio {

namespace {

// A whole number that fits the 32-bit field; numeric text with a fraction is rounded the way the table's
// integer fields always took it (halves to even).
std::optional<int32_t> FieldWholeNumber(std::string_view text) {
    const std::optional<int64_t> n = WholeNumber(text);
    if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*n);
}

// The file is written without escaping, one row to a line: a value holding a double quote (written without
// quotes around it) or a line break would be written back as a line that cannot be read. The first such
// character of a value, or nothing when it holds none.
std::optional<char> UnheldCharacter(std::string_view value) {
    const size_t at = value.find_first_of("\"\r\n");
    if (at == std::string_view::npos) return std::nullopt;
    return value[at];
}

std::string InQuotes(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += s;
    out += '"';
    return out;
}

}  // namespace

std::optional<ECodeRow> ECodeFileReader::Next() {
    if (!rows_.Next(values_)) return std::nullopt;
    std::vector<std::string>& values = values_;

    // A value the file could not hold when written back (a line break inside quotes, say) is refused here,
    // where it enters.
    for (const std::string& value : values) {
        const std::optional<char> unheld = UnheldCharacter(value);
        if (!unheld) continue;
        rows_.Refuse("the value " + Quoted(value) + " holds " +
                     (*unheld == '"' ? "a double quote" : "a line break") +
                     ", which the earning-code table cannot hold in a value");
        return std::nullopt;
    }

    ECodeRow row;
    row.Company = std::move(values[0]);
    row.Package = std::move(values[1]);
    const auto hrsPos = FieldWholeNumber(values[2]);
    if (!hrsPos) {
        rows_.Refuse("its " + std::string(ECodeColumnTitle(2)) + " \"" + values[2] +
                     "\" is not a whole number");
        return std::nullopt;
    }
    row.HrsPos = *hrsPos;
    row.DorE = std::move(values[3]);
    row.ErnCd = std::move(values[4]);
    row.Hours_or_Amount = std::move(values[5]);
    // The shift is read as a number: an empty field is 0.
    if (Trim(values[6]).empty()) {
        row.Shift = 0;
    } else if (const auto shift = FieldWholeNumber(values[6])) {
        row.Shift = *shift;
    } else {
        rows_.Refuse("its " + std::string(ECodeColumnTitle(6)) + " \"" + values[6] +
                     "\" is not a whole number");
        return std::nullopt;
    }
    row.Skip = std::move(values[7]);
    return row;
}

std::string_view ECodeColumnTitle(int field, bool payDesignation) {
    static constexpr std::string_view kTitles[] = {"Company",   "Time Clock", "Time Category#", "D or E",
                                                   "Earn Code", "$ or H",     "Shift",          "Skip? Y/N"};
    if (field == 2 && payDesignation) return "Pay Designation";
    return field >= 0 && field < 8 ? kTitles[field] : std::string_view();
}

std::string ECodeLine(const ECodeRow& row) {
    std::string line;
    line.reserve(64);
    line += InQuotes(row.Company);
    line += ',';
    line += InQuotes(row.Package);
    line += ',';
    line += InQuotes(std::to_string(row.HrsPos));
    line += ',';
    line += InQuotes(row.DorE);
    line += ',';
    line += InQuotes(row.ErnCd);
    line += ',';
    line += InQuotes(row.Hours_or_Amount);
    line += ',';
    line += std::to_string(row.Shift);
    line += ',';
    line += InQuotes(row.Skip);
    return line;
}

void NormaliseECodeRow(ECodeRow& row) {
    row.DorE = UCase(row.DorE);
    if (row.DorE != "D" && row.DorE != "E" && row.DorE != "S" && row.DorE != "M") row.DorE = "E";
    row.Hours_or_Amount = UCase(row.Hours_or_Amount);
    if (row.Hours_or_Amount != "H" && row.Hours_or_Amount != "$") row.Hours_or_Amount = "H";
    row.Skip = UCase(row.Skip);
    if (row.Skip != "Y" && row.Skip != "N") row.Skip = "N";
    if (row.Shift < 0 || row.Shift > 4) row.Shift = 1;
}

std::optional<std::string> RefuseECodeText(std::string_view value) {
    const std::optional<char> unheld = UnheldCharacter(value);
    if (!unheld) return std::nullopt;
    if (*unheld == '"')
        return std::string(
            "The earning-code table cannot hold a double quote (\") in a value.\r"
            "Please type the value without it.");
    return std::string("The earning-code table cannot hold a line break in a value.");
}

}  // namespace zentio

#include "conversion/ecode_file.h"

#include <cmath>
#include <limits>

#include "main_window/stored_values.h"
#include "runtime/legacy.h"

namespace zentio {

namespace {

constexpr int kEof = std::char_traits<char>::eof();
constexpr int kFieldCount = 8;

bool IsLineEnd(int c) {
    return c == '\r' || c == '\n';
}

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

int ECodeFileReader::Peek() {
    return in_.peek();
}

int ECodeFileReader::Get() {
    return in_.get();
}

// CR, CR LF and a lone LF each end one line.
void ECodeFileReader::ConsumeLineEnd(int c) {
    Get();
    if (c == '\r' && Peek() == '\n') Get();
    ++line_;
}

bool ECodeFileReader::Fail(std::string reason) {
    error_ = ECodeReadError{rowLine_, std::move(reason)};
    return false;
}

std::optional<ECodeFileReader::Field> ECodeFileReader::ReadField() {
    Field f;
    while (Peek() == ' ') Get();
    int c = Peek();
    if (c == '"') {
        Get();
        for (c = Get(); c != '"'; c = Get()) {
            if (c == kEof) {
                Fail("a quoted value is not closed");
                return std::nullopt;
            }
            if (c == '\n' || (c == '\r' && Peek() != '\n')) ++line_;
            f.text += static_cast<char>(c);
        }
        f.quoted = true;
        while (Peek() == ' ') Get();
        c = Peek();
        if (c != ',' && c != kEof && !IsLineEnd(c)) {
            Fail("text follows the closing quote of a value");
            return std::nullopt;
        }
    } else {
        while ((c = Peek()) != kEof && c != ',' && !IsLineEnd(c)) f.text += static_cast<char>(Get());
        while (!f.text.empty() && f.text.back() == ' ') f.text.pop_back();
    }
    if (c == ',') {
        Get();
        f.end = FieldEnd::Comma;
    } else if (IsLineEnd(c)) {
        ConsumeLineEnd(c);
        f.end = FieldEnd::LineEnd;
    } else {
        f.end = FieldEnd::EndOfData;
    }
    return f;
}

std::optional<ECodeRow> ECodeFileReader::Next() {
    if (error_) return std::nullopt;
    // Blank lines between rows carry nothing.
    for (;;) {
        while (Peek() == ' ') Get();
        const int c = Peek();
        if (c == kEof) return std::nullopt;
        if (!IsLineEnd(c)) break;
        ConsumeLineEnd(c);
    }
    rowLine_ = line_;

    std::string values[kFieldCount];
    FieldEnd previous = FieldEnd::Comma;
    int onFirstLine = 0;  // the values on the row's first line, where a line end falls inside the row
    for (int i = 0; i < kFieldCount; ++i) {
        // A comma before the end of the data still opens one (empty) field; a line end does not.
        if (previous == FieldEnd::EndOfData || (previous == FieldEnd::LineEnd && Peek() == kEof)) {
            Fail("it holds " + std::to_string(i) + " of the 8 values of a row");
            return std::nullopt;
        }
        if (previous == FieldEnd::LineEnd && onFirstLine == 0) onFirstLine = i;
        auto f = ReadField();
        if (!f) return std::nullopt;
        values[i] = std::move(f->text);
        previous = f->end;
    }
    // A row may run over lines, but it ends where a line ends: values after its eighth would be read as the
    // next row's and shift every row after it. Such a row was damaged where it began: a line short of values
    // (completed from the next line), or one with a ninth value.
    if (previous == FieldEnd::Comma) {
        Fail(onFirstLine > 0 ? "it holds " + std::to_string(onFirstLine) + " of the 8 values of a row"
                             : "it holds more than the 8 values of a row");
        return std::nullopt;
    }

    // A value the file could not hold when written back (a line break inside quotes, say) is refused here,
    // where it enters.
    for (const std::string& value : values) {
        const std::optional<char> unheld = UnheldCharacter(value);
        if (!unheld) continue;
        Fail("the value " + MessageQuote(value) + " holds " +
             (*unheld == '"' ? "a double quote" : "a line break") +
             ", which the earning-code table cannot hold in a value");
        return std::nullopt;
    }

    ECodeRow row;
    row.Company = std::move(values[0]);
    row.Package = std::move(values[1]);
    const auto hrsPos = FieldWholeNumber(values[2]);
    if (!hrsPos) {
        Fail("its " + std::string(ECodeColumnTitle(2)) + " \"" + values[2] + "\" is not a whole number");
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
        Fail("its " + std::string(ECodeColumnTitle(6)) + " \"" + values[6] + "\" is not a whole number");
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

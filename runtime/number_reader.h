#pragma once
// What a number is, decided in one place for every reader, text or workbook: blanks around it, an optional
// sign, digits with an optional decimal point, thousands separators only between groups of three digits
// before the point ("1,234.50", "12,345"), a leading currency sign; no exponent ("1e3", "1d3"). Where the
// readers differ (a delimited field keeps "$25.00" as the text it is, the numeric test reads it as 25) they
// differ in the dialect they read with, which is data, not another reading.
//
// The reading runs in stages: PlainNumber (runtime/plain_number.h) takes the plain numbers of nearly every
// value inline; the scan (detail::ScanNumber) cleans any other text into its digits, sign and point or finds
// that it is none; the digits become a double, correctly rounded, as every stage gives it.
#include <optional>
#include <string_view>

namespace zentio {

// The characters a reader takes as part of a number besides digits, blanks, a sign and a decimal point.
// '\0' for none.
struct NumberDialect {
    char currency = '\0';   // one leading currency sign, before or after the sign ("$5", "-$5", "$-5")
    char thousands = '\0';  // the thousands separator between groups of three whole digits
};

// The numeric test and the conversions (IsNumeric, CDbl, the currency conversion).
inline constexpr NumberDialect kTypedNumbers{'$', ','};
// An unquoted field of a delimited file: an amount written with its currency sign ("$25.00") is kept as the
// text it is.
inline constexpr NumberDialect kFieldNumbers{'\0', ','};

// Whether a text whose first character that is not a blank is `c` can be a number in `dialect`: a digit, a
// point, a sign or the dialect's currency sign. A word ("TNP", "R01 Regular") is turned away by it at once.
constexpr bool MayStartNumber(char c, NumberDialect dialect) {
    return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' ||
           (dialect.currency != '\0' && c == dialect.currency);
}

// What a text is to the reader.
enum class NumberForm {
    Number,        // a number ("40", " -8.25 ", "$1,234.50")
    NoNumber,      // anything else ("", "TOTAL", "TOTAL 1,234", "12, 5", "(12,34)")
    CommasOnly,    // no number only because of its thousands separators: without them it is a number or an
                   // exponent form ("12,34", "7,5", ",5", "5,", "1.234,50", "1,5e3")
    ExponentForm,  // a number written with an exponent ("1e3", "-2.5E-1", "1d3", "1,000e3")
};

NumberForm ClassifyNumber(std::string_view s, NumberDialect dialect = kTypedNumbers);

// The number `s` is in `dialect` (NumberForm::Number), else nothing.
std::optional<double> ReadNumber(std::string_view s, NumberDialect dialect);

}  // namespace zentio

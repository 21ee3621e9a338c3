#pragma once
// Text, number and date semantics the converter inherited from its original platform. Pure functions.
// Positions are 1-based where the legacy function was (Mid, InStr); cutting beyond the end gives shorter or
// empty text, never an error.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace zentio {

// ---- text ----
std::string Trim(std::string_view s);  // blanks only; tabs stay
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string UCase(std::string_view s);  // ASCII and Windows-1252 letters
std::string LCase(std::string_view s);
std::string Mid(std::string_view s, int64_t start, int64_t length = -1);  // 1-based; -1 = to the end
// The characters Mid would copy, seen where they stand in `s` (valid while `s` is).
std::string_view MidView(std::string_view s, int64_t start, int64_t length = -1);
std::string Left(std::string_view s, int64_t n);
std::string Right(std::string_view s, int64_t n);
int64_t InStr(std::string_view s, std::string_view find, int64_t start = 1);  // 1-based, 0 = not found
int64_t InStrRev(std::string_view s, std::string_view find);                  // 1-based, 0 = not found
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
std::string Space(int64_t n);
// Fixed-width assignment into a string of `width` characters: left-aligned, cut or padded with blanks.
std::string FixedWidth(std::string_view s, int64_t width);

// ---- numbers ----
// The numeric test: blanks around, one sign, a leading "$", digits with at most one decimal point, the whole
// part perhaps grouped in threes by thousands commas ("1,234.50", "12,345"); a comma anywhere else ("7,5",
// "12,34", "1,2345") makes the text no number. "" and "   " are not numeric, nor is an exponent form ("1e3",
// "1d3"); a Value holding a number is numeric, empty is not.
bool IsNumeric(std::string_view s);
bool IsNumeric(const Value& v);
// Text arguments go to the text test (without these a std::string or a literal would be ambiguous).
inline bool IsNumeric(const std::string& s) {
    return IsNumeric(std::string_view(s));
}
inline bool IsNumeric(const char* s) {
    return IsNumeric(std::string_view(s));
}
// The numeric test and the conversion in one pass: the number when IsNumeric(s), else nothing. Accepts what
// IsNumeric accepts. For readers that turn unquoted numeric fields into numbers.
std::optional<double> ParseNumber(std::string_view s);
// A number written with an exponent ("1e3", "-2.5E-1", "1d3", blanks around): no number to the numeric test,
// and a value that an hours, amount or pay-rate field cannot carry as written.
bool IsExponentForm(std::string_view s);
// Parse as the legacy conversion does; throws ConversionError for non-numeric text.
double CDbl(std::string_view s);
double CDbl(const Value& v);
inline double CDbl(const std::string& s) {
    return CDbl(std::string_view(s));
}
inline double CDbl(const char* s) {
    return CDbl(std::string_view(s));
}
// The leading number of a text, 0 when none (legacy Val): "12abc" -> 12, "abc" -> 0.
double Val(std::string_view s);
// Whole-number conversion: halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
int64_t CLng(double v);
int64_t CLng(const Value& v);
// The whole-number conversion of a field: any number the numeric test accepts, rounded on its decimal digits
// as written, an exact half to the even neighbour ("00012.5" -> 12, "0046.5" -> 46, "47.5" -> 48), with no
// 16-bit limit ("40000" -> 40000). Nothing when the text is no number (empty and blank texts included) or
// past what 64 bits hold. A Value holding a number goes through CLng; an empty Value is nothing.
std::optional<int64_t> WholeNumber(std::string_view s);
std::optional<int64_t> WholeNumber(const Value& v);
inline std::optional<int64_t> WholeNumber(const std::string& s) {
    return WholeNumber(std::string_view(s));
}
inline std::optional<int64_t> WholeNumber(const char* s) {
    return WholeNumber(std::string_view(s));
}
// Rounding to `digits` decimals with halves to even, on the decimal value as written (legacy Round).
double Round(double v, int digits = 0);
// Number to text: shortest text that reads back exactly (8.5 -> "8.5", 40 -> "40", 0.1 -> "0.1").
std::string NumberText(double v);
// A value above zero of at most 15 significant digits and 8 decimals, as NumberText writes it: `a` is the
// nearest double to n / 10^decimals (n without a trailing zero where decimals > 0). False for any other
// value, whose text needs the general conversion.
bool ShortDecimal(double a, int64_t& n, int& decimals);
// Like NumberText but with a leading blank for values >= 0 (legacy Str).
std::string Str(double v);
// Display formatting with a number pattern ("0.00", "#.00", "###.#0", "000000", ...); display rounding
// takes halves away from zero, on the number's 15-digit decimal value (1.005 with "0.00" gives 1.01). A value
// that rounds to zero has no sign. Date patterns ("mmddyyyy", "yyyyMMdd", "HHMM00") go through FormatDate (a
// number is then a serial day). Format(Value): a numeric text is formatted as its number, any other text
// comes back unchanged, an empty value stays empty under a number pattern (a date pattern takes it as day 0).
std::string Format(double v, std::string_view pattern);
std::string Format(const Value& v, std::string_view pattern);

// ---- dates ----
struct Date {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    bool operator==(const Date&) const = default;
};
// The legacy date test and parse: US order (M/d/yyyy, M-d-yyyy, with or without time, two-digit years as
// the legacy rules read them, month names); returns nothing when the text is not a date.
bool IsDate(std::string_view s);
std::optional<Date> ParseDate(std::string_view s);
// Serial day numbers (day 0 = 12/30/1899, fractions are the time of day), as workbooks store dates.
double ToSerial(const Date& d);
Date FromSerial(double serial);
// Short date in the US form: M/d/yyyy.
std::string ShortDate(const Date& d);
// Pattern formatting: "mmddyyyy", "yyyyMMdd", "mm/dd/yyyy", "HHMM00", "m/d/yyyy" ...
std::string FormatDate(const Date& d, std::string_view pattern);
Date AddDays(const Date& d, int64_t days);
int64_t DaysBetween(const Date& from, const Date& to);

}  // namespace zentio

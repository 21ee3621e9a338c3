// Numbers as the legacy program read and wrote them: the numeric test, the conversions, both roundings and
// number-to-text. Locale-free: the decimal point is always ".", whatever the machine's settings.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "runtime/decimal_digits.h"
#include "runtime/legacy.h"
#include "runtime/number_reader.h"
#include "runtime/plain_number.h"

namespace zentio {
namespace {

// The powers of ten a double holds exactly, as far as the conversions here use them.
constexpr double kExactTens[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};

}  // namespace

// `a` is the nearest double to a decimal of at most 15 significant digits and 8 decimals (the hours and
// amounts of nearly every line: 40, 8.5, 1234.56): that decimal is then its 15 significant digits, correctly
// rounded, since every decimal of 15 digits comes back from the nearest double unchanged. The decimal
// n / 10^k is found by scaling; it is taken only where n / 10^k, one division of two exact doubles and so the
// nearest double to the decimal, gives `a` again. The first k that gives it leaves n without a trailing zero
// where k > 0: n / 10 at k - 1 is the same decimal, and would have been found there.
bool ShortDecimal(double a, int64_t& n, int& decimals) {
    for (int k = 0; k <= 8; ++k) {
        const double scaled = a * kExactTens[k];
        if (scaled >= 1e15) return false;
        const double whole = std::nearbyint(scaled);
        if (whole == 0.0 || whole / kExactTens[k] != a) continue;
        n = static_cast<int64_t>(whole);
        decimals = k;
        return true;
    }
    return false;
}

namespace detail {

namespace {

// The digits of `a` where it is a short decimal (ShortDecimal), as NumberText writes them.
bool ShortDecimalDigits(double a, DecimalDigits& d) {
    int64_t n = 0;
    int k = 0;
    if (!ShortDecimal(a, n, k)) return false;
    char buf[24];
    const char* end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    const int len = static_cast<int>(end - buf);
    int count = len;
    while (count > 0 && buf[count - 1] == '0') --count;
    std::memcpy(d.digits, buf, static_cast<size_t>(count));
    d.count = count;
    d.point = len - k;
    return true;
}

}  // namespace

DecimalDigits ToDecimalDigits(double v) {
    DecimalDigits d;
    if (v == 0.0 || !std::isfinite(v)) return d;
    d.negative = v < 0;
    if (ShortDecimalDigits(std::fabs(v), d)) return d;
    char buf[40];
    // 15 significant digits: one before the point, 14 after.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const char* p = buf;
    const char* end = res.ptr;
    while (p < end && *p != 'e') {
        if (*p != '.') d.digits[d.count++] = *p;
        ++p;
    }
    int exp = 0;
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exp);
    d.point = exp + 1;
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

void RoundDecimal(DecimalDigits& d, int decimals, HalfRule rule) {
    if (d.IsZero()) return;
    const int keep = d.point + decimals;  // digits that stay
    if (keep >= d.count) return;
    if (keep < 0) {  // the value is below a tenth of the last kept place: it rounds to zero
        d.count = 0;
        return;
    }
    const char first = d.digits[keep];
    bool restNonZero = false;
    for (int i = keep + 1; i < d.count; ++i) restNonZero |= d.digits[i] != '0';
    bool up = first > '5';
    if (first == '5') {
        if (restNonZero || rule == HalfRule::AwayFromZero) {
            up = true;
        } else {
            const int prev = keep > 0 ? d.digits[keep - 1] - '0' : 0;
            up = (prev % 2) != 0;
        }
    }
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {  // carried past the first digit: 0.96 -> 1.0, 0.5 -> 1
            std::memmove(d.digits + 1, d.digits, static_cast<size_t>(d.count));
            d.digits[0] = '1';
            ++d.count;
            ++d.point;
        }
    }
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
}

double FromDecimalDigits(const DecimalDigits& d) {
    if (d.IsZero()) return 0.0;
    char buf[48];
    std::memcpy(buf, d.digits, static_cast<size_t>(d.count));
    char* p = buf + d.count;
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, d.point - d.count).ptr;
    double v = 0;
    std::from_chars(buf, p, v);
    return d.negative ? -v : v;
}

}  // namespace detail

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The last stage of the reader: the digits a scan cleaned (digits and at most one point; no sign) as a
// double, the nearest one to the decimal they write. The plain digits of nearly every value go through the
// first stage (PlainNumber); the rest (a leading point, more than 15 digits) through from_chars.
std::optional<double> DigitsToDouble(std::string_view digits, bool negative) {
    double v = 0;
    if (!PlainNumber(digits, v)) {
        auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v, std::chars_format::fixed);
        if (res.ec != std::errc() || res.ptr != digits.data() + digits.size() || !std::isfinite(v)) {
            return std::nullopt;
        }
    }
    return negative ? -v : v;
}

// Whether the digits a scan cleaned make a number: up to 15 digits always do; a longer text may lie beyond
// what a double holds.
bool DigitsMakeNumber(std::string_view digits, bool negative) {
    return !digits.empty() && (digits.size() <= 15 || DigitsToDouble(digits, negative).has_value());
}

// Whether what stopped a scan is an exponent: a letter E or D, an optional sign, then digits alone.
bool IsExponent(std::string_view rest) {
    if (rest.empty() || (rest[0] != 'e' && rest[0] != 'E' && rest[0] != 'd' && rest[0] != 'D')) return false;
    size_t i = 1;
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
    if (i == rest.size()) return false;
    for (; i < rest.size(); ++i)
        if (!IsDigit(rest[i])) return false;
    return true;
}

// The reading of `s` in `dialect` as a number, no number or an exponent form; a text that is no number only
// because of its separators is told apart by ClassifyNumber.
NumberForm ScannedForm(std::string_view s, NumberDialect dialect) {
    return detail::WithScannedNumber(
        s, dialect, [](std::string_view digits, bool negative, std::string_view rest) {
            if (DigitsMakeNumber(digits, negative)) return NumberForm::Number;
            return IsExponent(rest) ? NumberForm::ExponentForm : NumberForm::NoNumber;
        });
}

}  // namespace

namespace detail {

size_t ScanNumber(std::string_view s, NumberDialect dialect, char* out, bool& negative,
                  std::string_view* rest) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    if (b == e) return 0;
    if (!MayStartNumber(s[b], dialect)) return 0;
    size_t n = 0;
    size_t i = b;
    negative = false;
    bool currency = false;
    auto takeSign = [&]() {
        if (i < e && (s[i] == '+' || s[i] == '-')) {
            negative = s[i] == '-';
            ++i;
            return true;
        }
        return false;
    };
    auto takeCurrency = [&]() {
        if (!currency && dialect.currency != '\0' && i < e && s[i] == dialect.currency) {
            currency = true;
            ++i;
        }
    };
    takeCurrency();
    const bool signed_ = takeSign();
    if (signed_) takeCurrency();
    size_t intDigits = 0, fracDigits = 0;
    // Thousands separators group the whole part in threes: one to three digits before the first, exactly
    // three after each ("1,234.50", "12,345"). A separator anywhere else ("7,5", "1234,567", "1,,234") leaves
    // no number, as spreadsheet programs read it.
    size_t group = i;  // where the whole part's current group of digits begins
    bool grouped = false;
    while (i < e) {
        const char c = s[i];
        if (IsDigit(c)) {
            out[n++] = c;
            ++intDigits;
        } else if (c == dialect.thousands && dialect.thousands != '\0' && intDigits > 0) {
            if (i - group != 3 && (grouped || i - group > 3)) return 0;
            grouped = true;
            group = i + 1;
        } else {
            break;
        }
        ++i;
    }
    if (grouped && i - group != 3) return 0;
    if (i < e && s[i] == '.') {
        out[n++] = '.';
        ++i;
        while (i < e && IsDigit(s[i])) {
            out[n++] = s[i++];
            ++fracDigits;
        }
    }
    if (intDigits + fracDigits == 0) return 0;
    if (i != e) {
        if (rest) *rest = s.substr(i, e - i);
        return 0;
    }
    return n;
}

}  // namespace detail

NumberForm ClassifyNumber(std::string_view s, NumberDialect dialect) {
    const NumberForm form = ScannedForm(s, dialect);
    if (form != NumberForm::NoNumber || dialect.thousands == '\0' ||
        s.find(dialect.thousands) == std::string_view::npos)
        return form;
    // Without its separators: a number or an exponent form there is one written with a misplaced separator
    // ("7,5" for 7.5 or 75, "1.234,50").
    std::string without(s);
    std::erase(without, dialect.thousands);
    const NumberForm bare = ScannedForm(without, NumberDialect{dialect.currency, '\0'});
    return bare == NumberForm::NoNumber ? NumberForm::NoNumber : NumberForm::CommasOnly;
}

std::optional<double> ReadNumber(std::string_view s, NumberDialect dialect) {
    double v;
    if (PlainNumber(s, v)) return v;
    return detail::WithScannedNumber(
        s, dialect, [](std::string_view digits, bool negative, std::string_view) {
            return digits.empty() ? std::nullopt : DigitsToDouble(digits, negative);
        });
}

std::optional<double> ParseNumber(std::string_view s) {
    return ReadNumber(s, kTypedNumbers);
}

bool IsExponentForm(std::string_view s) {
    return ScannedForm(s, kTypedNumbers) == NumberForm::ExponentForm;
}

std::optional<int64_t> WholeNumber(std::string_view s) {
    return detail::WithNumberDigits(
        s, [](std::string_view digits, bool negative, std::string_view) -> std::optional<int64_t> {
            if (digits.empty()) return std::nullopt;
            // Rounded on the decimal digits as written: the first dropped digit and whether any after it is
            // not 0 decide, so "2.5000000000000001" is 3 where a double would hold 2.5.
            const size_t point = std::min(digits.find('.'), digits.size());
            uint64_t whole = 0;
            for (size_t k = 0; k < point; ++k) {
                const auto d = static_cast<uint64_t>(digits[k] - '0');
                if (whole > (std::numeric_limits<uint64_t>::max() - d) / 10) return std::nullopt;
                whole = whole * 10 + d;
            }
            if (point + 1 < digits.size()) {
                const char first = digits[point + 1];
                const bool restNonZero = digits.find_first_not_of('0', point + 2) != std::string_view::npos;
                if (first > '5' || (first == '5' && (restNonZero || whole % 2 != 0))) ++whole;
            }
            constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
            if (whole > kMax + (negative ? 1 : 0)) return std::nullopt;
            if (!negative) return static_cast<int64_t>(whole);
            return whole == kMax + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(whole);
        });
}

std::optional<int64_t> WholeNumber(const Value& v) {
    if (const double* n = v.NumberIf()) {
        if (!std::isfinite(*n) || *n >= 9.2233720368547758e18 || *n < -9.2233720368547758e18)
            return std::nullopt;
        return CLng(*n);
    }
    if (const std::string* t = v.TextIf()) return WholeNumber(std::string_view(*t));
    return std::nullopt;
}

bool IsNumeric(std::string_view s) {
    // What ParseNumber would read, without the number made: up to 15 digits always make one; a longer text
    // may lie beyond what a double holds.
    return detail::WithNumberDigits(s, [](std::string_view digits, bool negative, std::string_view) {
        return DigitsMakeNumber(digits, negative);
    });
}

bool IsNumeric(const Value& v) {
    if (v.IsNumber()) return true;
    if (v.IsText()) return IsNumeric(v.RawText());
    return false;
}

double CDbl(std::string_view s) {
    if (auto v = ParseNumber(s)) return *v;
    throw ConversionError("not a number: \"" + std::string(s) + "\"", ConversionError::Kind::NotANumber,
                          std::string(s));
}

double CDbl(const Value& v) {
    return v.Number();
}

double Val(std::string_view s) {
    // The leading number; blanks, tabs and line feeds are skipped anywhere in it, as the legacy Val did.
    char buf[80];
    size_t n = 0;
    size_t i = 0;
    auto skip = [&]() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    };
    auto put = [&](char c) {
        if (n < sizeof buf - 8) buf[n++] = c;  // digits beyond 70 add nothing a double can hold
    };
    skip();
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    size_t mantissa = 0;
    int dropped = 0;  // whole-part digits beyond the buffer (keep the magnitude)
    bool point = false;
    for (;; ++i) {
        skip();
        if (i >= s.size()) break;
        const char c = s[i];
        if (IsDigit(c)) {
            if (n < sizeof buf - 8) {
                buf[n++] = c;
            } else if (!point) {
                ++dropped;
            }
            ++mantissa;
        } else if (c == '.' && !point) {
            point = true;
            put('.');
        } else {
            break;
        }
    }
    if (mantissa == 0) return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        char sign = '+';
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) sign = s[j++];
        if (j < s.size() && IsDigit(s[j])) {
            long exp = 0;
            while (j < s.size() && IsDigit(s[j])) {
                if (exp < 100000) exp = exp * 10 + (s[j] - '0');
                ++j;
            }
            if (sign == '-') exp = -exp;
            exp += dropped;
            dropped = 0;
            buf[n++] = 'e';
            n = static_cast<size_t>(std::to_chars(buf + n, buf + sizeof buf, exp).ptr - buf);
        }
    }
    if (dropped > 0) {
        buf[n++] = 'e';
        n = static_cast<size_t>(std::to_chars(buf + n, buf + sizeof buf, dropped).ptr - buf);
    }
    double v = 0;
    auto res = std::from_chars(buf, buf + n, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        throw ConversionError("number out of range: \"" + std::string(s) + "\"",
                              ConversionError::Kind::OutOfRange, std::string(s));
    }
    return negative ? -v : v;
}

int64_t CLng(double v) {
    if (!std::isfinite(v) || v >= 9.2233720368547758e18 || v < -9.2233720368547758e18) {
        throw ConversionError("number out of range for a whole number", ConversionError::Kind::OutOfRange);
    }
    const double f = std::floor(v);
    const double diff = v - f;
    auto r = static_cast<int64_t>(f);
    if (diff > 0.5 || (diff == 0.5 && (r % 2 != 0))) ++r;
    return r;
}

int64_t CLng(const Value& v) {
    return CLng(v.Number());
}

double Round(double v, int digits) {
    if (!std::isfinite(v) || digits < 0) {
        if (!std::isfinite(v)) return v;
        throw ConversionError("invalid number of decimals for rounding");
    }
    auto d = detail::ToDecimalDigits(v);
    detail::RoundDecimal(d, digits, detail::HalfRule::ToEven);
    return detail::FromDecimalDigits(d);
}

namespace {

// Appends the legacy text form of the digits: fixed notation for ordinary magnitudes, "1.5E+20" beyond.
void AppendNumberText(std::string& out, const detail::DecimalDigits& d) {
    if (d.IsZero()) {
        out += '0';
        return;
    }
    if (d.negative) out += '-';
    const int exp = d.point - 1;
    if (exp >= 15 || exp < -10) {
        out += d.digits[0];
        if (d.count > 1) {
            out += '.';
            out.append(d.digits + 1, static_cast<size_t>(d.count - 1));
        }
        out += 'E';
        out += exp < 0 ? '-' : '+';
        const int a = exp < 0 ? -exp : exp;
        if (a < 10) out += '0';
        char buf[8];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, a).ptr);
        return;
    }
    if (d.point <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-d.point), '0');
        out.append(d.digits, static_cast<size_t>(d.count));
    } else if (d.point >= d.count) {
        out.append(d.digits, static_cast<size_t>(d.count));
        out.append(static_cast<size_t>(d.point - d.count), '0');
    } else {
        out.append(d.digits, static_cast<size_t>(d.point));
        out += '.';
        out.append(d.digits + d.point, static_cast<size_t>(d.count - d.point));
    }
}

// A whole number of up to 15 digits (most numbers a line shows: hours, shifts, codes) is its own digits, as
// AppendNumberText would write them.
bool AppendWholeNumberText(std::string& out, double v) {
    if (!(std::fabs(v) < 1e15) || v != std::trunc(v)) return false;
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(v)).ptr);
    return true;
}

}  // namespace

std::string NumberText(double v) {
    std::string out;
    if (AppendWholeNumberText(out, v)) return out;
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    AppendNumberText(out, detail::ToDecimalDigits(v));
    return out;
}

std::string Str(double v) {
    std::string out(v < 0 ? 0 : 1, ' ');
    if (AppendWholeNumberText(out, v)) return out;
    out.clear();
    auto d = detail::ToDecimalDigits(v);
    if (!d.negative) out += ' ';
    if (!std::isfinite(v)) return out + NumberText(v);
    AppendNumberText(out, d);
    return out;
}

// ---- Value ----

void AssignCharsInFull(std::string& to, std::string_view s) {
    to.assign(s);
}

double Value::Number() const {
    if (const double* n = NumberIf()) return *n;
    if (const std::string* s = TextIf()) return CDbl(*s);
    return 0.0;
}

std::string Value::Text() const {
    if (const std::string* s = TextIf()) return *s;
    if (const double* n = NumberIf()) return NumberText(*n);
    return std::string();
}

void Value::SetReadInFull(std::string_view t) {
    if (const std::optional<double> n = ReadNumber(t, kFieldNumbers))
        SetNumber(*n);
    else
        SetText(t);
}

bool Value::IsOwnText(double n, std::string_view text) {
    return NumberText(n) == text;
}

const std::string& Value::EmptyText() {
    static const std::string empty;
    return empty;
}
Value& Value::AssignTextOf(const Value& o) {
    if (this != &o) {
        if (!SameChars(text_, o.text_)) AssignChars(text_, o.text_);
        kind_ = o.kind_;
        asRead_ = o.asRead_;
        std::memcpy(asReadText_, o.asReadText_, sizeof asReadText_);
        number_ = o.number_;
    }
    return *this;
}

}  // namespace zentio

// Display formatting with number patterns ("0.00", "#.00", "###.#0", "000000", "###.00##" ...).
//   "0"  a digit that is always written (a zero where the number has none);
//   "#"  a digit written only where the number has a significant digit: before the point no leading zeros
//        (zero alone gives nothing), after the point only up to the last significant digit;
//   "."  the decimal point, written whenever the pattern has one;
//   ","  between whole-part placeholders: thousands grouping.
// Before the point, every position from the first "0" on is always written; after the point, every position
// up to the last "0" is. The number is rounded, halves away from zero, to as many decimals as the pattern has
// positions after the point. A number wider than the pattern's whole part keeps all its digits. Other
// characters of the pattern are written as they stand.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "runtime/decimal_digits.h"
#include "runtime/legacy.h"
#include "runtime/plain_number.h"

namespace zentio {
namespace {

struct NumberPattern {
    std::string_view prefix, suffix;  // literal text around the digit positions
    int minWhole = 0;                 // whole-part digits always written
    bool grouping = false;
    bool point = false;
    int decimals = 0;     // positions after the point
    int minDecimals = 0;  // positions after the point always written
};

bool IsPlaceholder(char c) {
    return c == '0' || c == '#';
}

NumberPattern ParseNumberPattern(std::string_view p) {
    NumberPattern np;
    size_t first = p.npos, last = p.npos;
    for (size_t i = 0; i < p.size(); ++i) {
        if (IsPlaceholder(p[i]) || p[i] == '.') {
            if (first == p.npos) first = i;
            last = i;
        }
    }
    if (first == p.npos) {
        np.prefix = p;
        return np;
    }
    np.prefix = p.substr(0, first);
    np.suffix = p.substr(last + 1);
    const std::string_view core = p.substr(first, last - first + 1);
    const size_t dot = core.find('.');
    const std::string_view whole = core.substr(0, dot);
    int positions = 0, firstZero = -1;
    for (char c : whole) {
        if (IsPlaceholder(c)) {
            if (c == '0' && firstZero < 0) firstZero = positions;
            ++positions;
        } else if (c == ',') {
            np.grouping = true;
        }
    }
    np.minWhole = firstZero < 0 ? 0 : positions - firstZero;
    if (dot != std::string_view::npos) {
        np.point = true;
        for (char c : core.substr(dot + 1)) {
            if (IsPlaceholder(c)) {
                ++np.decimals;
                if (c == '0') np.minDecimals = np.decimals;
            }
        }
    }
    return np;
}

// A pattern of date and time parts ("mmddyyyy", "yyyyMMdd", "HHMM00", "m/d/yyyy") rather than digits.
bool IsDatePattern(std::string_view p) {
    for (char c : p) {
        switch (c) {
            case 'y':
            case 'Y':
            case 'm':
            case 'M':
            case 'd':
            case 'D':
            case 'h':
            case 'H':
            case 'n':
            case 'N':
            case 's':
            case 'S':
                return true;
            default:
                break;
        }
    }
    return false;
}

// What a pattern says, read once: readers format line after line under the same few patterns.
struct PatternFacts {
    bool date = false;
    NumberPattern number;
};

PatternFacts FactsOf(std::string_view pattern) {
    // The last few patterns read on this thread, their views pointing into their own copies.
    struct Kept {
        char text[24];
        size_t size = SIZE_MAX;  // none read yet
        PatternFacts facts;
    };
    thread_local Kept kept[4];
    thread_local unsigned next = 0;
    for (const Kept& k : kept)
        if (pattern.size() == k.size && std::memcmp(pattern.data(), k.text, k.size) == 0) return k.facts;
    if (pattern.size() >= sizeof kept[0].text) return {IsDatePattern(pattern), ParseNumberPattern(pattern)};
    Kept& k = kept[next++ % std::size(kept)];
    std::memcpy(k.text, pattern.data(), pattern.size());
    k.size = pattern.size();
    const std::string_view text(k.text, k.size);
    k.facts = {IsDatePattern(text), ParseNumberPattern(text)};
    return k.facts;
}

std::string FormatNumber(double v, const NumberPattern& np) {
    auto d = detail::ToDecimalDigits(v);
    detail::RoundDecimal(d, np.decimals, detail::HalfRule::AwayFromZero);

    // whole part: the number's digits before the point (zeros where it has none), after the zeros the
    // pattern always writes
    const int whole = d.point > 0 ? d.point : 0;
    const int pad = whole < np.minWhole ? np.minWhole - whole : 0;
    const int width = pad + whole;
    const bool grouped = np.grouping && width > 3;
    auto digitAfterPoint = [&](int i) {
        const int idx = d.point + i;
        return (idx >= 0 && idx < d.count) ? d.digits[idx] : '0';
    };
    int shown = np.decimals;
    while (shown > np.minDecimals && digitAfterPoint(shown - 1) == '0') --shown;
    // A value that rounds to zero is written without a sign ("0.00", not "-0.00").
    const bool minus = d.negative && !d.IsZero();

    // The text is sized once and written in place (a short one needs no room of its own).
    std::string out(static_cast<size_t>(minus) + np.prefix.size() + static_cast<size_t>(width) +
                        (grouped ? static_cast<size_t>((width - 1) / 3) : 0) +
                        (np.point ? 1 + static_cast<size_t>(shown) : 0) + np.suffix.size(),
                    '0');
    char* o = out.data();
    if (minus) *o++ = '-';
    o = std::copy(np.prefix.begin(), np.prefix.end(), o);
    for (int i = 0; i < width; ++i) {
        if (grouped && i > 0 && (width - i) % 3 == 0) *o++ = ',';
        const int k = i - pad;
        *o++ = k >= 0 && k < d.count ? d.digits[k] : '0';
    }
    if (np.point) {
        *o++ = '.';
        for (int i = 0; i < shown; ++i) *o++ = digitAfterPoint(i);
    }
    std::copy(np.suffix.begin(), np.suffix.end(), o);
    return out;
}

}  // namespace

std::string Format(double v, std::string_view pattern) {
    if (!std::isfinite(v)) return NumberText(v);
    if (pattern.empty()) return NumberText(v);
    const PatternFacts facts = FactsOf(pattern);
    if (facts.date) {
        // A number under a date pattern is a serial day number, as the legacy dates were stored.
        if (v < -657434.0 || v >= 2958466.0) return NumberText(v);
        return FormatDate(FromSerial(v), pattern);
    }
    return FormatNumber(v, facts.number);
}

std::string Format(const Value& v, std::string_view pattern) {
    if (v.IsNumber()) return Format(v.Number(), pattern);
    // An empty value stays empty under a number pattern (a date pattern reads it as day 0).
    if (v.IsEmpty()) return IsDatePattern(pattern) ? Format(0.0, pattern) : std::string();
    const std::string& text = v.RawText();
    if (pattern.empty()) return text;
    const PatternFacts facts = FactsOf(pattern);
    if (facts.date) {
        if (auto date = ParseDate(text)) return FormatDate(*date, pattern);
        if (auto n = ParseNumber(text)) return Format(*n, pattern);
        return text;
    }
    // A numeric text is formatted as its number; any other text passes through unchanged. Most are plain
    // numbers ("8.5", "40"), read at once.
    if (double n; PlainNumber(text, n)) return FormatNumber(n, facts.number);
    if (auto n = ParseNumber(text)) return FormatNumber(*n, facts.number);
    return text;
}

}  // namespace zentio

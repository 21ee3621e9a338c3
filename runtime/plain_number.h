#pragma once
// The first stage of reading a number (runtime/number_reader.h), inline for the plain numbers that make up
// nearly every input value ("40", "8.50", "-2", "001226"): digits with at most one decimal point and an
// optional leading minus, at most 17 characters. Such a text is a number in every dialect (it holds no blank,
// currency sign or thousands separator), and this stage gives the number the full reader gives for it;
// anything else is left to the full reader (returns false).
#include <charconv>
#include <cstdint>
#include <string_view>

namespace zentio {

// The run of decimal digits from `p` up to `end`: their value added on to `value` (value * 10 + digit for
// each; the caller bounds the count so that it holds), and where the run stops. Every reading of digits
// (a number's whole part and decimals, a worksheet's row or style, a plain employee number) takes its digits
// through this stage.
[[gnu::always_inline]] inline const char* DigitRun(const char* p, const char* end, uint64_t& value) {
    unsigned d;
    while (p != end && (d = static_cast<unsigned char>(*p - '0')) <= 9) {
        value = value * 10 + d;
        ++p;
    }
    return p;
}

// PlainNumber that also tells whether `s` is exactly the legacy text of the number it gives (`asRead`): no
// leading zero ("0100") or sign of zero ("-0"), no decimal point without decimals after it ("5.") and no
// trailing zero among them ("8.50"), at most 15 digits, and not below 0.0001 (written in exponent form). Such
// a number is written as read (Value::SetRead keeps the text with it).
[[gnu::always_inline]] inline bool PlainNumber(std::string_view s, double& out, bool& asRead) {
    const size_t n = s.size();
    if (n - 1 >= 17) return false;  // empty, or longer than 17
    const char* const c = s.data();
    const char* const end = c + n;
    const bool minus = c[0] == '-';
    const char* p = c + minus;
    unsigned d;
    if (p == end || (d = static_cast<unsigned char>(*p - '0')) > 9) return false;
    const bool leadingZero = d == 0;
    // One pass: the digits as a whole number, and where the point stands.
    uint64_t digits = d;
    p = DigitRun(p + 1, end, digits);
    const size_t whole = static_cast<size_t>(p - c) - minus;
    if (p == end && whole <= 15) {
        // A whole number (most values of a line): exact as a double, and its own legacy text but for a
        // leading zero or the sign of zero.
        const double v = static_cast<double>(digits);
        out = minus ? -v : v;
        asRead = !(leadingZero && whole > 1) && !(minus && digits == 0);
        return true;
    }
    size_t decimals = 0;
    const bool point = p != end;
    if (point) {
        if (*p != '.') return false;
        const char* const first = ++p;
        p = DigitRun(p, end, digits);
        if (p != end) return false;
        decimals = static_cast<size_t>(p - first);
    }
    // Up to 15 digits: the digits as a whole number divided by a power of ten, both exact in a double, so
    // the one division rounds correctly and gives what the general conversion gives.
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (whole + decimals <= 15) {
        const double v = static_cast<double>(digits) / kTens[decimals];
        out = minus ? -v : v;
        asRead = !(leadingZero && whole > 1) && !(minus && digits == 0) &&
                 !(point && (decimals == 0 || end[-1] == '0')) && (digits == 0 || v >= 1e-4);
        return true;
    }
    asRead = false;
    auto r = std::from_chars(c, end, out);
    return r.ec == std::errc() && r.ptr == end;
}

[[gnu::always_inline]] inline bool PlainNumber(std::string_view s, double& out) {
    bool asRead;
    return PlainNumber(s, out, asRead);
}

}  // namespace zentio

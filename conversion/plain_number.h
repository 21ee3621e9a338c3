#pragma once
// Fast reading of the plain numbers that make up nearly every input value ("40", "8.50", "-2", "001226"):
// digits with at most one decimal point and an optional leading minus, at most 17 characters. Gives the same
// number as the legacy numeric conversion (CDbl) would; anything else is left to it (returns false).
#include <charconv>
#include <cstdint>
#include <string_view>

namespace zentio {

inline bool PlainNumber(std::string_view s, double& out) {
    const size_t n = s.size();
    if (n == 0 || n > 17) return false;
    const char* const c = s.data();
    const size_t i = c[0] == '-' ? 1 : 0;
    if (i >= n || static_cast<unsigned char>(c[i] - '0') > 9) return false;
    // One pass: the digits as a whole number, and where the point stands.
    uint64_t digits = 0;
    size_t point = n;
    for (size_t k = i; k < n; ++k) {
        const unsigned d = static_cast<unsigned char>(c[k] - '0');
        if (d <= 9) {
            digits = digits * 10 + d;
        } else if (c[k] == '.' && point == n) {
            point = k;
        } else {
            return false;
        }
    }
    // Up to 15 digits: the digits as a whole number divided by a power of ten, both exact in a double, so
    // the one division rounds correctly and gives what the general conversion gives.
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const size_t decimals = point == n ? 0 : n - point - 1;
    if (n - i - (point != n) <= 15) {
        const double d = static_cast<double>(digits) / kTens[decimals];
        out = i ? -d : d;
        return true;
    }
    auto r = std::from_chars(c, c + n, out);
    return r.ec == std::errc() && r.ptr == c + n;
}

}  // namespace zentio

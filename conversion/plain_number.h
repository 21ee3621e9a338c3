#pragma once
// Fast reading of the plain numbers that make up nearly every input value ("40", "8.50", "-2", "001226"):
// digits with at most one decimal point and an optional leading minus, at most 17 characters. Gives the same
// number as the legacy numeric conversion (CDbl) would; anything else is left to it (returns false).
#include <charconv>
#include <cstdint>
#include <string_view>

namespace zentio {

inline bool PlainNumber(std::string_view s, double& out) {
    if (s.empty() || s.size() > 17) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
    bool point = false;
    for (size_t k = i; k < s.size(); ++k) {
        const char c = s[k];
        if (c == '.') {
            if (point) return false;
            point = true;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    // Up to 15 digits: the digits as a whole number divided by a power of ten, both exact in a double, so
    // the one division rounds correctly and gives what the general conversion gives.
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (s.size() - i - point <= 15) {
        uint64_t digits = 0;
        size_t decimals = 0;
        bool after = false;
        for (size_t k = i; k < s.size(); ++k) {
            if (s[k] == '.') {
                after = true;
                continue;
            }
            digits = digits * 10 + static_cast<uint64_t>(s[k] - '0');
            decimals += after;
        }
        const double d = static_cast<double>(digits) / kTens[decimals];
        out = i ? -d : d;
        return true;
    }
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace zentio

#pragma once
// Fast reading of the plain numbers that make up nearly every input value ("40", "8.50", "-2", "001226"):
// digits with at most one decimal point and an optional leading minus, at most 17 characters. Gives the same
// number as the legacy numeric conversion (CDbl) would; anything else is left to it (returns false).
#include <charconv>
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
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace zentio

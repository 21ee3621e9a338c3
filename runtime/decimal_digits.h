#pragma once
// Internal to runtime/: a double as the legacy program saw it in text, its 15 significant decimal digits,
// with decimal rounding on those digits. Number-to-text, display patterns and Round all start from it, so
// 0.1 + 0.2 is 0.3 and 2.675 is 2.675 to every one of them. Also the scan of the number reader, which the
// numeric test and the number and currency conversions share.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/number_reader.h"
#include "runtime/plain_number.h"

namespace zentio::detail {

struct DecimalDigits {
    char digits[24] = {};  // significant digits, no leading or trailing zeros; empty for zero
    int count = 0;         // number of digits in `digits`
    int point = 0;         // digits before the decimal point (may be <= 0 or > count)
    bool negative = false;

    bool IsZero() const { return count == 0; }
};

// The value's 15 significant digits (correctly rounded), trailing zeros dropped. v must be finite.
DecimalDigits ToDecimalDigits(double v);

enum class HalfRule { AwayFromZero, ToEven };

// Rounds to `decimals` digits after the point (decimals may be negative for tens, hundreds ...).
void RoundDecimal(DecimalDigits& d, int decimals, HalfRule rule);

// Reads the digits back as a double (exactly as the text would be read).
double FromDecimalDigits(const DecimalDigits& d);

// The scan of the number reader (runtime/number_reader.h): `s` as a number of `dialect` reads it.
// `out` receives the digits and the point (room for s.size() characters); gives the count written, 0 when
// `s` is no number. `rest` receives what follows the digits when the text stops being a number there ("e3"
// of "1e3"), and is left as it was when the text is no number before (a misplaced separator, no digit).
size_t ScanNumber(std::string_view s, NumberDialect dialect, char* out, bool& negative,
                  std::string_view* rest = nullptr);

// Runs ScanNumber with a buffer for the cleaned text (on the stack; on the heap for a long text) and hands
// `use` the digits (empty when the text is no number), the sign and what stopped the scan.
template <typename Use>
auto WithScannedNumber(std::string_view s, NumberDialect dialect, Use use) {
    char small[80];
    std::string big;
    char* out = small;
    if (s.size() > sizeof small) {
        big.resize(s.size());
        out = big.data();
    }
    bool negative = false;
    std::string_view rest;
    const size_t n = ScanNumber(s, dialect, out, negative, &rest);
    return use(std::string_view(out, n), negative, rest);
}

// WithScannedNumber of the numeric test's dialect for readings that are mostly handed plain numbers
// (amounts, whole numbers, keys): a text that needs no cleaning (an optional minus, then digits with at most
// one point among them, a digit on one side of it at least) is handed as its own digits, as the scan would
// give them, without a copy.
template <typename Use>
auto WithNumberDigits(std::string_view s, Use use) {
    const bool negative = !s.empty() && s[0] == '-';
    const std::string_view digits = s.substr(negative);
    const char* const end = digits.data() + digits.size();
    uint64_t ignored = 0;
    const char* p = DigitRun(digits.data(), end, ignored);
    bool digit = p != digits.data();
    if (p != end && *p == '.') {
        const char* const decimals = p + 1;
        p = DigitRun(decimals, end, ignored);
        digit |= p != decimals;
    }
    if (p == end && digit) return use(digits, negative, std::string_view());
    return WithScannedNumber(s, kTypedNumbers, use);
}
}  // namespace zentio::detail

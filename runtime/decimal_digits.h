#pragma once
// Internal to runtime/: a double as the legacy program saw it in text, its 15 significant decimal digits,
// with decimal rounding on those digits. Number-to-text, display patterns and Round all start from it, so
// 0.1 + 0.2 is 0.3 and 2.675 is 2.675 to every one of them.
#include <cstdint>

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

}  // namespace zentio::detail

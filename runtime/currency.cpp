// Currency amounts: four decimal places held as a 64-bit count of ten-thousandths, made from decimal text.
#include "runtime/currency.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/decimal_digits.h"

namespace zentio {
namespace {

constexpr uint64_t kMaxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
constexpr uint64_t kMaxNegative = kMaxPositive + 1;  // the magnitude of the lowest amount

// m * 10 + digit, false when the magnitude leaves 64 bits.
bool PushDigit(uint64_t& m, int digit) {
    if (m > (std::numeric_limits<uint64_t>::max() - 9) / 10) return false;
    m = m * 10 + static_cast<uint64_t>(digit);
    return true;
}

// The signed amount of a magnitude of units, rounded up by one when `up`; nothing beyond the range.
std::optional<Currency> Signed(uint64_t units, bool up, bool negative) {
    if (up) {
        if (units == std::numeric_limits<uint64_t>::max()) return std::nullopt;
        ++units;
    }
    if (units > (negative ? kMaxNegative : kMaxPositive)) return std::nullopt;
    if (!negative) return Currency::FromUnits(static_cast<int64_t>(units));
    if (units == kMaxNegative) return Currency::FromUnits(std::numeric_limits<int64_t>::min());
    return Currency::FromUnits(-static_cast<int64_t>(units));
}

uint64_t Magnitude(int64_t v) {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

}  // namespace

std::optional<Currency> Currency::Parse(std::string_view s) {
    // The text read as the numeric test reads it, into its digits and point.
    return detail::WithNumberDigits(
        s, [](std::string_view digits, bool negative, std::string_view) -> std::optional<Currency> {
            if (digits.empty()) return std::nullopt;
            size_t i = 0;
            uint64_t whole = 0;
            for (; i < digits.size() && digits[i] != '.'; ++i)
                if (!PushDigit(whole, digits[i] - '0')) return std::nullopt;
            // Four decimals kept, the fifth decides the rounding, any later non-zero digit breaks a tie.
            uint64_t fraction = 0;
            size_t fractionDigits = 0;
            int decider = 0;
            bool beyond = false;
            for (++i; i < digits.size(); ++i, ++fractionDigits) {
                const int d = digits[i] - '0';
                if (fractionDigits < 4)
                    fraction = fraction * 10 + static_cast<uint64_t>(d);
                else if (fractionDigits == 4)
                    decider = d;
                else
                    beyond = beyond || d != 0;
            }
            for (size_t k = fractionDigits; k < 4; ++k) fraction *= 10;
            if (whole >
                (std::numeric_limits<uint64_t>::max() - fraction) / static_cast<uint64_t>(kUnitsPerOne)) {
                return std::nullopt;
            }
            const uint64_t units = whole * static_cast<uint64_t>(kUnitsPerOne) + fraction;
            const bool up = decider > 5 || (decider == 5 && (beyond || units % 2 != 0));
            return Signed(units, up, negative);
        });
}

std::optional<Currency> Currency::FromNumber(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    detail::DecimalDigits d = detail::ToDecimalDigits(v);
    detail::RoundDecimal(d, 4, detail::HalfRule::ToEven);
    if (d.IsZero()) return Currency();
    // The digits stand for 0.d1d2...dn x 10^point; in ten-thousandths they are a whole number followed by
    // point + 4 - count zeros (never negative after the rounding to four places).
    uint64_t units = 0;
    for (int k = 0; k < d.count; ++k) {
        if (!PushDigit(units, d.digits[k] - '0')) return std::nullopt;
    }
    for (int k = d.count; k < d.point + 4; ++k) {
        if (!PushDigit(units, 0)) return std::nullopt;
    }
    return Signed(units, false, d.negative);
}

double Currency::ToNumber() const {
    constexpr int64_t kExact = int64_t{1} << 53;
    if (units_ > -kExact && units_ < kExact) {
        // Both operands are exact and the quotient is correctly rounded: the double nearest the decimal text.
        return static_cast<double>(units_) / static_cast<double>(kUnitsPerOne);
    }
    const std::string text = Text();
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

std::string Currency::Text() const {
    const uint64_t m = Magnitude(units_);
    const uint64_t whole = m / static_cast<uint64_t>(kUnitsPerOne);
    uint64_t fraction = m % static_cast<uint64_t>(kUnitsPerOne);
    std::string out;
    if (units_ < 0) out += '-';
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, whole).ptr);
    if (fraction != 0) {
        int places = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        char digits[4];
        for (int k = places - 1; k >= 0; --k) {
            digits[k] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        out += '.';
        out.append(digits, static_cast<size_t>(places));
    }
    return out;
}

Currency Currency::operator+(Currency o) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(units_, o.units_, &sum)) {
        throw ConversionError("sum too large for a currency amount", ConversionError::Kind::OutOfRange);
    }
    return FromUnits(sum);
}

Currency Currency::operator-(Currency o) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(units_, o.units_, &difference)) {
        throw ConversionError("difference too large for a currency amount",
                              ConversionError::Kind::OutOfRange);
    }
    return FromUnits(difference);
}

Currency Currency::DividedBy(Currency divisor) const {
    if (divisor.units_ == 0) throw ConversionError("division by zero");
    // (a / 10^4) / (b / 10^4) in ten-thousandths is a * 10^4 / b, held in 128 bits.
    const __int128 n = static_cast<__int128>(units_) * kUnitsPerOne;
    const __int128 d = divisor.units_;
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 twice = 2 * (r < 0 ? -r : r);
    const __int128 absD = d < 0 ? -d : d;
    if (twice > absD || (twice == absD && q % 2 != 0)) q += (n < 0) != (d < 0) ? -1 : 1;
    if (q > static_cast<__int128>(std::numeric_limits<int64_t>::max()) ||
        q < static_cast<__int128>(std::numeric_limits<int64_t>::min())) {
        throw ConversionError("quotient too large for a currency amount", ConversionError::Kind::OutOfRange);
    }
    return FromUnits(static_cast<int64_t>(q));
}

std::optional<Currency> ToCurrency(const Value& v) {
    if (const double* n = v.NumberIf()) return Currency::FromNumber(*n);
    if (const std::string* s = v.TextIf()) return Currency::Parse(*s);
    return Currency();
}

Currency CCur(const Value& v) {
    if (auto c = ToCurrency(v)) return *c;
    throw ConversionError("not a currency amount: \"" + v.Text() + "\"", ConversionError::Kind::NotANumber,
                          v.Text());
}

}  // namespace zentio

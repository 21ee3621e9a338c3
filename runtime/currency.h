#pragma once
// Currency amounts as the legacy program held them: a whole count of ten-thousandths in 64 bits, so every
// amount has exactly four decimal places. An amount is made from a value's decimal text, the nearest amount
// with an exact half going to the even digit (7.24996 is 7.2500, 0.00005 is 0.0000, 0.00015 is 0.0002),
// never through a binary floating-point number; sums, differences and comparisons are exact at four places.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace zentio {

class Currency {
  public:
    static constexpr int64_t kUnitsPerOne = 10000;

    constexpr Currency() = default;
    // The amount of `units` ten-thousandths (12.5 is 125000 units).
    static constexpr Currency FromUnits(int64_t units) {
        Currency c;
        c.units_ = units;
        return c;
    }
    constexpr int64_t Units() const { return units_; }

    // The amount a number text stands for, read as the numeric test reads it: blanks around it, an optional
    // sign, an optional leading "$", digits with an optional decimal point, the whole part perhaps grouped in
    // threes by thousands separators ("1,234.50"). A comma anywhere else ("7,5"), an exponent, any other
    // character, an empty text or an amount beyond the 64-bit range gives nothing.
    static std::optional<Currency> Parse(std::string_view text);
    // The amount of a number as the program shows it in text, its 15 significant digits (a value read from
    // an input field as a number is the text it was read from). Nothing for a value beyond the range.
    static std::optional<Currency> FromNumber(double v);

    // The amount as the number the writers format (exact to the amount's decimal text: 16.6666 reads back
    // as the double of "16.6666").
    double ToNumber() const;
    // Plain decimal text without a leading blank and without trailing zeros: "12.5", "-3", "0", "16.6666".
    std::string Text() const;

    constexpr bool IsZero() const { return units_ == 0; }
    constexpr auto operator<=>(const Currency&) const = default;

    // Sums and differences are exact; one beyond the 64-bit range throws ConversionError.
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    // The quotient converted to an amount: the nearest one, an exact half to the even digit. Division by
    // zero, or a quotient beyond the range, throws ConversionError.
    Currency DividedBy(Currency divisor) const;

  private:
    int64_t units_ = 0;
};

// A value taken as a currency amount: a number by its 15 significant digits, a text by the grammar of
// Currency::Parse, empty as 0 (as the legacy conversion takes an empty field). Nothing when the value is
// no number or its amount is beyond the range; callers keep their own handling for such values.
std::optional<Currency> ToCurrency(const Value& v);
// The same, throwing ConversionError for a value that has no amount.
Currency CCur(const Value& v);

}  // namespace zentio

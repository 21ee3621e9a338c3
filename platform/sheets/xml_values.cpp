// Values as workbook XML writes them (xml_values.h).
#include "platform/sheets/xml_values.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "platform/sheets/sheet_store.h"  // SerialOf
#include "runtime/plain_number.h"

namespace zentio {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes `c` off the front of `s`; false when `s` does not begin with it.
bool Take(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

// Takes `least` to `most` digits off the front of `s` (no more may follow); -1 when they are not there.
int64_t TakeDigits(std::string_view& s, size_t least, size_t most) {
    size_t n = 0;
    while (n < s.size() && n <= most && IsDigit(s[n])) ++n;
    if (n < least || n > most) return -1;
    int64_t v = 0;
    for (size_t i = 0; i < n; ++i) v = v * 10 + (s[i] - '0');
    s.remove_prefix(n);
    return v;
}

// Takes a count as ISO dates and durations write it ("30", "30.25") off the front of `s`. A count too
// large for a double is infinite; one too small is 0.
std::optional<double> TakeCount(std::string_view& s) {
    size_t n = 0;
    bool point = false, digit = false, wholeNonZero = false;
    for (; n < s.size() && (IsDigit(s[n]) || (s[n] == '.' && !point)); ++n) {
        if (s[n] == '.') point = true;
        digit = digit || s[n] != '.';
        wholeNonZero = wholeNonZero || (!point && s[n] >= '1' && s[n] <= '9');
    }
    if (!digit) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + n, v);
    if (ec == std::errc::result_out_of_range) {
        v = wholeNonZero ? HUGE_VAL : 0;
    } else if (ec != std::errc() || end != s.data() + n) {
        return std::nullopt;
    }
    s.remove_prefix(n);
    return v;
}

int DaysInMonth(int64_t year, int64_t month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<double> ParseXmlNumber(std::string_view s) {
    s = TrimXmlSpace(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double v = 0;
    if (PlainNumber(s, v)) return v;  // most cells: "-12", "7.5", "0.25"
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

int64_t ParseXmlWholeInFull(std::string_view s, int64_t fallback) {
    s = TrimXmlSpace(s);
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() ? v : fallback;
}

std::optional<std::pair<double, bool>> ParseXmlDate(std::string_view s) {
    s = TrimXmlSpace(s);
    // [-]yyyy-mm-dd, the year of four digits or more (a year past 9999 is a date the spreadsheet cannot show,
    // which the readers keep as its number).
    const bool beforeYearOne = Take(s, '-');
    const int64_t year = TakeDigits(s, 4, 9);
    if (year < 0 || !Take(s, '-')) return std::nullopt;
    const int64_t month = TakeDigits(s, 2, 2);
    if (month < 1 || month > 12 || !Take(s, '-')) return std::nullopt;
    const int64_t day = TakeDigits(s, 2, 2);
    const int64_t y = beforeYearOne ? -year : year;
    if (day < 1 || day > DaysInMonth(y, month)) return std::nullopt;
    // Thh:mm[:ss[.fraction]]; 24:00:00 is the end of the day, as ISO allows.
    int64_t hour = 0, minute = 0;
    double second = 0;
    if (Take(s, 'T')) {
        hour = TakeDigits(s, 2, 2);
        if (hour < 0 || !Take(s, ':')) return std::nullopt;
        minute = TakeDigits(s, 2, 2);
        if (minute < 0) return std::nullopt;
        if (Take(s, ':')) {
            if (s.size() < 2 || !IsDigit(s[0]) || !IsDigit(s[1])) return std::nullopt;
            const auto sec = TakeCount(s);
            if (!sec) return std::nullopt;
            second = *sec;
        }
        const bool endOfDay = hour == 24 && minute == 0 && second == 0;
        if ((hour > 23 && !endOfDay) || minute > 59 || !(second < 60)) return std::nullopt;
    }
    // Z or +hh:mm / -hh:mm: the spreadsheet shows the time as written.
    if (!Take(s, 'Z') && (Take(s, '+') || Take(s, '-'))) {
        const int64_t zoneHour = TakeDigits(s, 2, 2);
        if (zoneHour < 0 || zoneHour > 14 || !Take(s, ':')) return std::nullopt;
        const int64_t zoneMinute = TakeDigits(s, 2, 2);
        if (zoneMinute < 0 || zoneMinute > 59) return std::nullopt;
    }
    if (!s.empty()) return std::nullopt;
    return std::pair{SerialOf(static_cast<int>(y), static_cast<int>(month), static_cast<int>(day),
                              static_cast<int>(hour), static_cast<int>(minute), second),
                     hour != 0 || minute != 0 || second != 0};
}

std::optional<double> ParseXmlDuration(std::string_view s) {
    s = TrimXmlSpace(s);
    const bool negative = Take(s, '-');
    if (!Take(s, 'P')) return std::nullopt;
    struct Unit {
        char letter;
        bool inTime;  // after the T
        double seconds;
    };
    static constexpr Unit kUnits[] = {
        {'D', false, 86400}, {'H', true, 3600}, {'M', true, 60}, {'S', true, 1}};
    size_t next = 0;  // units come in this order, each at most once
    bool inTime = false, counted = false;
    double seconds = 0;
    while (!s.empty()) {
        if (Take(s, 'T')) {
            if (inTime) return std::nullopt;
            inTime = true;
            counted = false;
            continue;
        }
        const auto count = TakeCount(s);
        if (!count || s.empty()) return std::nullopt;
        size_t u = next;
        while (u < std::size(kUnits) && (kUnits[u].letter != s.front() || kUnits[u].inTime != inTime)) ++u;
        if (u == std::size(kUnits)) return std::nullopt;
        s.remove_prefix(1);
        seconds += *count * kUnits[u].seconds;
        next = u + 1;
        counted = true;
    }
    if (!counted) return std::nullopt;  // "P", "PT", "P1DT": no count after the last designator
    const double days = seconds / 86400;
    return negative ? -days : days;
}

}  // namespace zentio

// Dates in the US form, whatever the machine's locale: the legacy date test and parse, serial day numbers
// (day 0 = 12/30/1899) and pattern formatting.
#include <charconv>
#include <cmath>
#include <string>

#include "runtime/legacy.h"

namespace zentio {
namespace {

// Parses US-style date texts, turns dates into serial day numbers and back, and writes them under
// patterns. Calendar arithmetic goes through one pair of converters, DaysFromCivil and
// CivilFromDays, which count days from 1970-01-01; serials shift that count to day 0. ParseDate
// cuts an AM/PM mark off the end, then the time, and gives what is left to the numeric date forms
// first and the month-name forms second. The functions share nothing but constant tables, and
// failed parses come back as an empty optional, while FromSerial throws for a serial out of range.
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

// Counts days in a year that starts in March, so a leap day falls at the very end and needs no
// special case: January and February belong to the year before. Whole 400-year blocks have 146097
// days each, and 719468 moves the origin from 0000-03-01 to 1970-01-01.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 first to round down;
    // year -1 gives era -1 and yoe 399, keeping yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: March 1 gives 0, December 30 gives (153 * 9 + 2) / 5 +
    // 29 = 304, February 29 gives 365.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same March-based year. For -25569 the era is 4, doe
// 109511, yoe 299 and doy 304, which gives mp 9 and so 12/30/1899.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year; the last term
    // keeps the final day of the 400-year block in year 399 instead of 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// Equals -25569. ToSerial subtracts it and FromSerial adds it, so both must use the same constant.
const int64_t kSerialZero = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month indexes the table directly, so it must be 1 to 12; ValidDay checks that before
// calling.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Handles ASCII letters only and ignores the locale, so names and patterns match the same way on
// every machine.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A digit run of at most `maxDigits` digits; returns false for anything else.
bool ReadInt(std::string_view s, int& value, size_t maxDigits = 4) {
    // The length limit keeps the number small enough for an int, so the conversion below cannot
    // overflow. `value` is untouched when the text is refused.
    if (s.empty() || s.size() > maxDigits) return false;
    for (char c : s)
        if (!IsDigit(c)) return false;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return true;
}

// Years as the legacy date test read them: one or two digits give 1930-2029, four digits stand.
bool ReadYear(std::string_view s, int& year) {
    if (!ReadInt(s, year)) return false;
    if (s.size() <= 2) {
        // "29" becomes 2029 and "30" becomes 1930.
        year += year < 30 ? 2000 : 1900;
        return true;
    }
    // Longer texts are judged by value: "0099" is refused rather than read as 1999.
    return year >= 100 && year <= 9999;
}

// A month name, full or its first three letters ("Jan", "January", "Sept" too).
int MonthFromName(std::string_view w) {
    // Stops shortened names such as "Ja"; 0 means no month, which callers test before using the
    // result.
    if (w.size() < 3) return 0;
    for (int i = 0; i < 12; ++i) {
        const std::string_view full = kMonthNames[i];
        if (EqualNoCase(w, full) || EqualNoCase(w, full.substr(0, 3)) ||
            (w.size() == 4 && i == 8 && EqualNoCase(w, "Sept"))) {
            return i + 1;
        }
    }
    return 0;
}

// The month test comes first and short-circuits, protecting the table lookup in DaysInMonth.
bool ValidDay(int y, int m, int d) {
    return m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

// Invalid ends the parse, since the text has the numeric shape but names no real day
// ("2/30/2024"); NotThisForm lets ParseDatePart go on to the month names.
enum class NumericDate { Ok, Invalid, NotThisForm };

// Numeric forms: M/d/yyyy, M/d/yy, M-d-yyyy, yyyy-mm-dd (the same separator twice).
NumericDate ParseNumericDate(std::string_view s, Date& out) {
    const size_t sep1 = s.find_first_of("/-");
    if (sep1 == std::string_view::npos || sep1 == 0) return NumericDate::NotThisForm;
    const char sep = s[sep1];
    const size_t sep2 = s.find(sep, sep1 + 1);
    // A third separator, or a second one of the other kind ("1/2-2024"), rules out the numeric
    // form.
    if (sep2 == std::string_view::npos || s.find(sep, sep2 + 1) != std::string_view::npos) {
        return NumericDate::NotThisForm;
    }
    const std::string_view a = s.substr(0, sep1), b = s.substr(sep1 + 1, sep2 - sep1 - 1),
                           c = s.substr(sep2 + 1);
    int y = 0, m = 0, d = 0;
    // Four characters in front mean year-month-day; otherwise the order is month, day, year.
    // "05-Jan-24" fails at the digits of `b` and so reaches the month-name forms.
    if (a.size() == 4) {
        if (!ReadYear(a, y) || !ReadInt(b, m, 2) || !ReadInt(c, d, 2)) return NumericDate::NotThisForm;
    } else if (!ReadInt(a, m, 2) || !ReadInt(b, d, 2) || !ReadYear(c, y)) {
        return NumericDate::NotThisForm;
    }
    if (!ValidDay(y, m, d)) return NumericDate::Invalid;
    out.year = y;
    out.month = m;
    out.day = d;
    return NumericDate::Ok;
}

bool ParseDatePart(std::string_view s, Date& out) {
    switch (ParseNumericDate(s, out)) {
        case NumericDate::Ok:
            return true;
        case NumericDate::Invalid:
            return false;
        case NumericDate::NotThisForm:
            break;
    }
    // Month-name forms: "Jan 5, 2024", "January 5 2024", "5 Jan 2024", "05-Jan-24".
    std::string_view parts[4];
    int count = 0;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        // Separators are only skipped, and a change between digits and letters also ends a part,
        // so "5Jan2024" splits into "5", "Jan" and "2024".
        if (c == ' ' || c == ',' || c == '-' || c == '/' || c == '.') {
            ++i;
            continue;
        }
        size_t j = i;
        if (IsDigit(c)) {
            while (j < s.size() && IsDigit(s[j])) ++j;
        } else if (IsLetter(c)) {
            while (j < s.size() && IsLetter(s[j])) ++j;
        } else {
            return false;
        }
        // A fourth part refuses the whole text instead of being dropped.
        if (count == 3) return false;
        parts[count++] = s.substr(i, j - i);
        i = j;
    }
    if (count != 3) return false;
    int y = 0, m = 0, d = 0;
    // The place of the name decides the order: first means month, day, year; second means day,
    // month, year. Three digit groups without a name are refused here.
    if (IsLetter(parts[0][0])) {
        m = MonthFromName(parts[0]);
        if (!m || !ReadInt(parts[1], d, 2) || !ReadYear(parts[2], y)) return false;
    } else if (IsLetter(parts[1][0])) {
        m = MonthFromName(parts[1]);
        if (!m || !ReadInt(parts[0], d, 2) || !ReadYear(parts[2], y)) return false;
    } else {
        return false;
    }
    if (!ValidDay(y, m, d)) return false;
    out.year = y;
    out.month = m;
    out.day = d;
    return true;
}

// h:mm[:ss] with an optional AM/PM (or A/P); with AM/PM the minutes may be missing ("8 AM").
bool ParseTimePart(std::string_view s, int ampm, Date& out) {
    int h = 0, m = 0, sec = 0;
    const size_t c1 = s.find(':');
    if (c1 == std::string_view::npos) {
        if (ampm == 0 || !ReadInt(s, h, 2)) return false;
    } else {
        const size_t c2 = s.find(':', c1 + 1);
        if (!ReadInt(s.substr(0, c1), h, 2)) return false;
        if (c2 == std::string_view::npos) {
            if (!ReadInt(s.substr(c1 + 1), m, 2)) return false;
        } else {
            if (!ReadInt(s.substr(c1 + 1, c2 - c1 - 1), m, 2) || !ReadInt(s.substr(c2 + 1), sec, 2))
                return false;
        }
    }
    if (m > 59 || sec > 59) return false;
    if (ampm != 0) {
        if (h > 12) return false;
        // Twelve counts as hour 0 of its half day: 12 AM is 0, 12 PM is 0 + 12 = 12, and 8 PM is
        // 20.
        if (h == 12) h = 0;
        if (ampm == 2) h += 12;
    } else if (h > 23) {
        return false;
    }
    out.hour = h;
    out.minute = m;
    out.second = sec;
    return true;
}

// `width` counts digits without the sign, and longer numbers are never cut: 5 at width 2 gives
// "05", -5 gives "-05".
void AppendPadded(std::string& out, int64_t v, int width) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v);
    if (v < 0) out += '-';
    for (int n = static_cast<int>(res.ptr - buf); n < width; ++n) out += '0';
    out.append(buf, res.ptr);
}

}  // namespace

std::optional<Date> ParseDate(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    if (s.empty()) return std::nullopt;
    // AM/PM at the end ("8:30 PM", "8:30pm", "8:30 p").
    int ampm = 0;
    for (std::string_view mark : {"AM", "PM", "A", "P"}) {
        if (s.size() > mark.size() && EqualNoCase(s.substr(s.size() - mark.size()), mark)) {
            // The mark must follow a blank or a digit, so the "p" ending "Sep" is not taken for
            // PM. The size test above ensures this character exists.
            const char before = s[s.size() - mark.size() - 1];
            if (before == ' ' || IsDigit(before)) {
                ampm = Lower(mark[0]) == 'a' ? 1 : 2;
                s = TrimBlanks(s.substr(0, s.size() - mark.size()));
                break;
            }
        }
    }
    // The time starts with the digits before the first ":" (or, with AM/PM alone, the last digit run).
    size_t timeStart = std::string_view::npos;
    const size_t colon = s.find(':');
    if (colon != std::string_view::npos) {
        timeStart = colon;
        while (timeStart > 0 && IsDigit(s[timeStart - 1])) --timeStart;
    } else if (ampm != 0) {
        timeStart = s.size();
        while (timeStart > 0 && IsDigit(s[timeStart - 1])) --timeStart;
    }
    // Starts as 12/30/1899 at midnight, so a date alone keeps 0:00:00 and a time alone keeps day
    // 0.
    Date d;
    std::string_view datePart = s;
    if (timeStart != std::string_view::npos) {
        // A blank must part date and time. In "1/2/2024 AM" the last digit run is "2024" after a
        // slash, so the text is refused.
        if (timeStart > 0 && s[timeStart - 1] != ' ') return std::nullopt;
        if (!ParseTimePart(s.substr(timeStart), ampm, d)) return std::nullopt;
        datePart = TrimBlanks(s.substr(0, timeStart));
        if (datePart.empty()) return d;  // a time of day alone is day 0 with that time
    }
    if (!ParseDatePart(datePart, d)) return std::nullopt;
    return d;
}

bool IsDate(std::string_view s) {
    return ParseDate(s).has_value();
}

double ToSerial(const Date& d) {
    const auto days = static_cast<double>(DaysFromCivil(d.year, d.month, d.day) - kSerialZero);
    const double time = (d.hour * 3600.0 + d.minute * 60.0 + d.second) / 86400.0;
    // Before day 0 the time of day still counts forward from the day's start (-1.25 is 12/29/1899 6:00).
    return days < 0 ? days - time : days + time;
}

Date FromSerial(double serial) {
    // The range runs from 1/1/100 through 12/31/9999; testing it first also keeps NaN and huge
    // values away from the integer cast.
    if (!std::isfinite(serial) || serial < -657434.0 || serial >= 2958466.0) {
        throw ConversionError("not a date serial number");
    }
    auto days = static_cast<int64_t>(serial);  // toward zero
    const double frac = std::fabs(serial - static_cast<double>(days));
    // Rounds to the nearest second because most times have no exact binary fraction: 0.354166667 *
    // 86400 is about 30600.00003, giving 8:30:00.
    auto secs = static_cast<int64_t>(std::llround(frac * 86400.0));
    // Rounding can reach a full day: 1.999999 gives 86400 seconds, which becomes day 2 at 0:00
    // rather than hour 24.
    if (secs >= 86400) {
        secs -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    Date d;
    CivilFromDays(days + kSerialZero, d.year, d.month, d.day);
    d.hour = static_cast<int>(secs / 3600);
    d.minute = static_cast<int>(secs / 60 % 60);
    d.second = static_cast<int>(secs % 60);
    return d;
}

std::string ShortDate(const Date& d) {
    std::string out;
    AppendPadded(out, d.month, 1);
    out += '/';
    AppendPadded(out, d.day, 1);
    out += '/';
    AppendPadded(out, d.year, 4);
    return out;
}

// Walks the pattern by runs of one repeated letter, ignoring case; the run length picks the form.
// The month must be 1 to 12, since it indexes the name table. "HHMM00" at 8:30:15 gives "083000",
// as the zeros are literal text.
std::string FormatDate(const Date& d, std::string_view p) {
    std::string out;
    out.reserve(p.size() + 8);
    bool afterHour = false;  // "m" right after an hour part means minutes ("HHMM00", "h:mm")
    bool twelveHour = false;
    // Looked up ahead of the main loop because the hour usually stands before the mark that makes
    // it a 12-hour one.
    for (size_t k = 0; k + 5 <= p.size() && !twelveHour; ++k)
        twelveHour = EqualNoCase(p.substr(k, 5), "AM/PM");
    size_t i = 0;
    while (i < p.size()) {
        const char c = Lower(p[i]);
        size_t run = 1;
        while (i + run < p.size() && Lower(p[i + run]) == c) ++run;
        switch (c) {
            case 'y':
                if (run >= 3) {
                    AppendPadded(out, d.year, 4);
                } else if (run == 2) {
                    AppendPadded(out, d.year % 100, 2);
                } else {
                    // A single "y" is the day of the year, counted from 1: February 1 gives 32.
                    AppendPadded(out, DaysFromCivil(d.year, d.month, d.day) - DaysFromCivil(d.year, 1, 1) + 1,
                                 1);
                }
                break;
            case 'm': {
                // minutes right after an hour part or right before a seconds part
                size_t k = i + run;
                while (k < p.size() && (p[k] == ':' || p[k] == ' ')) ++k;
                const bool beforeSeconds = k < p.size() && Lower(p[k]) == 's';
                // Only one or two letters can mean minutes; three or more are a month name even
                // after an hour.
                if (run <= 2 && (afterHour || beforeSeconds)) {
                    AppendPadded(out, d.minute, static_cast<int>(run));
                } else if (run >= 4) {
                    out += kMonthNames[d.month - 1];
                } else if (run == 3) {
                    out.append(kMonthNames[d.month - 1], 3);
                } else {
                    AppendPadded(out, d.month, static_cast<int>(run));
                }
                afterHour = false;
                break;
            }
            case 'd':
                if (run >= 3) {
                    const int64_t days = DaysFromCivil(d.year, d.month, d.day);
                    // The remainder can be negative, down to -6, so 11 (4 for Thursday plus 7)
                    // keeps the sum positive. 12/30/1899 is day -25569: remainder -5, plus 11 is
                    // 6, Saturday.
                    const int wd = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
                    if (run == 3) {
                        out.append(kDayNames[wd], 3);
                    } else {
                        out += kDayNames[wd];
                    }
                } else {
                    AppendPadded(out, d.day, static_cast<int>(run));
                }
                afterHour = false;
                break;
            case 'h': {
                int h = d.hour;
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
                AppendPadded(out, h, run >= 2 ? 2 : 1);
                afterHour = true;
                i += run;
                continue;
            }
            case 'n':
                AppendPadded(out, d.minute, run >= 2 ? 2 : 1);
                afterHour = false;
                break;
            case 's':
                AppendPadded(out, d.second, run >= 2 ? 2 : 1);
                afterHour = false;
                break;
            case 'a':
                if (i + 5 <= p.size() && EqualNoCase(p.substr(i, 5), "AM/PM")) {
                    const bool upper = p[i] == 'A';
                    out += d.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
                    // Steps over the whole mark; the run of "A" alone would leave "M/PM" to be
                    // read as a month.
                    run = 5;
                } else {
                    out.append(p.substr(i, run));
                }
                break;
            case '"': {
                const size_t close = p.find('"', i + 1);
                // Without a closing quote, the rest of the pattern is literal text.
                const size_t end = close == std::string_view::npos ? p.size() : close;
                out.append(p.substr(i + 1, end - i - 1));
                i = end == p.size() ? end : end + 1;
                continue;
            }
            case '\\':
                if (i + 1 < p.size()) out += p[i + 1];
                i += 2;
                continue;
            default:
                out.append(p.substr(i, run));
                // Colons and blanks keep the hour in force, so "h:mm" gives minutes; other
                // literals end it, so the "mm" in "hh/mm" is a month.
                if (c != ':' && c != ' ') afterHour = false;
                break;
        }
        i += run;
    }
    return out;
}

// Goes through the day count, so month and year ends carry over and negative `days` step back; the
// time of day is kept. 1/31/2024 plus 1 is 2/1/2024.
Date AddDays(const Date& d, int64_t days) {
    Date r = d;
    CivilFromDays(DaysFromCivil(d.year, d.month, d.day) + days, r.year, r.month, r.day);
    return r;
}

// Ignores the time of day, so 23:59 to 0:00 the next day counts as 1; negative when `to` is the
// earlier date.
int64_t DaysBetween(const Date& from, const Date& to) {
    return DaysFromCivil(to.year, to.month, to.day) - DaysFromCivil(from.year, from.month, from.day);
}

}  // namespace zentio

// What the format readers share: text conversion to the program's code page, date-ness of number formats,
// serial day numbers.
#include <cmath>
#include <cstdint>

#include "platform/sheets/sheet_store.h"

namespace zentio {

namespace {

// Windows-1252 bytes 0x80-0x9F and the characters they stand for (0 where the code page has none).
constexpr char32_t kHigh1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char To1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHigh1252[i] != 0 && kHigh1252[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

std::string Utf8To1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        int len = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        if (len == 0 || i + len > s.size()) {  // a stray byte: not UTF-8
            out.push_back('?');
            ++i;
            continue;
        }
        char32_t cp = b & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(To1252(cp));
        i += len;
    }
    return out;
}

DateStyle BuiltinDateStyle(int id) {
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 58)) {
        return {true, false};
    }
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47)) return {false, true};
    if (id == 22) return {true, true};
    return {};
}

DateStyle FormatCodeDateStyle(std::string_view code) {
    // Only the first section (positive numbers) decides, as it does for the spreadsheet.
    bool day = false, year = false, month = false, hour = false, second = false, ampm = false;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const char lc = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (c == ';') break;
        if (c == '"') {
            const size_t end = code.find('"', i + 1);
            if (end == std::string_view::npos) break;
            i = end;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // the next character is shown as it is, or is padding
        } else if (c == '[') {
            const size_t end = code.find(']', i + 1);
            if (end == std::string_view::npos) break;
            // Elapsed time ([h], [mm], [ss]) shows a time; colours, conditions and locales show nothing.
            const char first = i + 1 < end ? code[i + 1] : ' ';
            if (first == 'h' || first == 'H') hour = true;
            if (first == 'm' || first == 'M') hour = true;
            if (first == 's' || first == 'S') second = true;
            i = end;
        } else if (code.substr(i, 5) == "AM/PM" || code.substr(i, 5) == "am/pm") {
            ampm = true;
            i += 4;
        } else if (code.substr(i, 3) == "A/P" || code.substr(i, 3) == "a/p") {
            ampm = true;
            i += 2;
        } else if (lc == 'd') {
            day = true;
        } else if (lc == 'y') {
            year = true;
        } else if (lc == 'm') {
            month = true;
        } else if (lc == 'h') {
            hour = true;
        } else if (lc == 's') {
            second = true;
        }
    }
    DateStyle style;
    style.time = hour || second || ampm;
    // "m" beside hours or seconds is minutes; anywhere else it is the month.
    style.date = day || year || (month && !style.time);
    return style;
}

Worksheet::Store::Kind DateKind(DateStyle style) {
    using Kind = Worksheet::Store::Kind;
    if (style.date && style.time) return Kind::DateTime;
    if (style.date) return Kind::Date;
    if (style.time) return Kind::Time;
    return Kind::Number;
}

double SerialOf(int year, int month, int day, int hour, int minute, double second) {
    // Days from civil date, counted from 12/30/1899.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days1970 = era * 146097 + doe - 719468;
    return static_cast<double>(days1970 + 25569) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

}  // namespace zentio

// What the format readers share: date-ness of number formats, number cells, serial day numbers.
#include <cmath>
#include <cstdint>

#include "platform/sheets/sheet_store.h"

namespace zentio {

DateStyle BuiltinDateStyle(int id) {
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 58)) {
        return {true, false};
    }
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47)) return {false, true};
    if (id == 22) return {true, true};
    return {};
}

namespace {

// The unit of elapsed time that a bracket's contents name: 'h', 'm' or 's' for [h], [mm], [SS] (one letter,
// once or more, in either case); 0 for anything else in brackets.
char ElapsedUnit(std::string_view inside) {
    if (inside.empty()) return 0;
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    const char unit = lower(inside[0]);
    if (unit != 'h' && unit != 'm' && unit != 's') return 0;
    for (const char c : inside)
        if (lower(c) != unit) return 0;
    return unit;
}

}  // namespace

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
            // Elapsed time ([h], [mm], [ss]) shows a time; colours ([Magenta], [Color10]), conditions
            // ([>100]) and locales ([$-409]) show nothing, whatever letters they begin with.
            switch (ElapsedUnit(code.substr(i + 1, end - i - 1))) {
                case 'h':
                case 'm':
                    hour = true;
                    break;
                case 's':
                    second = true;
                    break;
                default:
                    break;
            }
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

void PutNumber(Worksheet::Store& store, uint32_t row, uint32_t col, double value, DateStyle style,
               bool date1904) {
    if (!std::isfinite(value)) {
        store.PutError(row, col, "#NUM!");
        return;
    }
    const Worksheet::Store::Kind kind = DateKind(style);
    // A time of day or a duration is the same number in both date systems; only a format that shows a day,
    // a month or a year counts from the system's first day (1/1/1904 is day 1462 of the 1900 system).
    const double serial = date1904 && style.date ? value + 1462 : value;
    // Serials the spreadsheet cannot show as a date (before day 0 or after 12/31/9999) stay numbers.
    if (kind != Worksheet::Store::Kind::Number && value >= 0 && serial < 2958466) {
        store.Put(row, col, kind, serial);
    } else {
        store.Put(row, col, Worksheet::Store::Kind::Number, value);
    }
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

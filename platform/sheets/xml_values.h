#pragma once
// Inside the workbook layer: values as workbook XML writes them (numbers, whole numbers, ISO dates and
// durations, cell positions), shared by the .xlsx and .ods readers. XML white space around a value is no part
// of it.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "runtime/plain_number.h"

namespace zentio {

// `s` without the XML white space (blank, tab, line feed, carriage return) around it.
inline std::string_view TrimXmlSpace(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// The largest worksheet a spreadsheet program holds; cells beyond it are damage.
constexpr uint32_t kMaxRow = 1048576;
constexpr uint32_t kMaxCol = 16384;

// A decimal number ("8.5", "-1E3", " +40\n"); nothing for anything else.
std::optional<double> ParseXmlNumber(std::string_view s);
// A whole number (XML white space around it allowed), or `fallback` when the text is not one.
int64_t ParseXmlWholeInFull(std::string_view s, int64_t fallback);
inline int64_t ParseXmlWhole(std::string_view s, int64_t fallback) {
    // Most are a few digits as they stand (a row, a cell's style, a shared text's place).
    if (!s.empty() && s.size() <= 9) {
        uint64_t v = 0;
        if (DigitRun(s.data(), s.data() + s.size(), v) == s.data() + s.size()) return static_cast<int64_t>(v);
    }
    return ParseXmlWholeInFull(s, fallback);
}
// An ISO date ("2024-01-05", "2024-01-05T10:30:00", "2024-01-05T10:30:00.5Z", "10000-01-01"): the serial
// day number and whether a time other than midnight was given. Nothing when the text names no day or no
// time of day ("2024-02-30", "2023-02-29", "2024-01-05T25:00:00"): such a text is not a date, and rolling
// it over to another day would invent one. A time zone is allowed and leaves the date and time as written.
std::optional<std::pair<double, bool>> ParseXmlDate(std::string_view s);
// An ISO duration in days, days, hours, minutes and seconds only ("PT10H30M00S", "P1DT12H", "-PT36H" is
// -1.5); nothing for anything else (years and months have no length in days). A count too large for any
// number gives an infinite duration.
std::optional<double> ParseXmlDuration(std::string_view s);

}  // namespace zentio

#pragma once
// Inside the workbook layer: values as workbook XML writes them (numbers, whole numbers, ISO dates, cell
// positions), shared by the .xlsx and .ods readers. XML white space around a value is no part of it.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace zentio {

// `s` without the XML white space (blank, tab, line feed, carriage return) around it.
std::string_view TrimXmlSpace(std::string_view s);

// The largest worksheet a spreadsheet program holds; cells beyond it are damage.
constexpr uint32_t kMaxRow = 1048576;
constexpr uint32_t kMaxCol = 16384;

// A decimal number ("8.5", "-1E3", " +40\n"); nothing for anything else.
std::optional<double> ParseXmlNumber(std::string_view s);
// A whole number (XML white space around it allowed), or `fallback` when the text is not one.
int64_t ParseXmlWhole(std::string_view s, int64_t fallback);
// "2024-01-05", "2024-01-05T10:30:00", "2024-01-05T10:30:00.5Z": the serial day number and whether a time
// was given; nothing for a day the month does not have (2024-02-30).
std::optional<std::pair<double, bool>> ParseXmlDate(std::string_view s);

}  // namespace zentio

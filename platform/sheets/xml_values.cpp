// Values as workbook XML writes them (xml_values.h).
#include "platform/sheets/xml_values.h"

#include <charconv>

#include "platform/sheets/sheet_store.h"  // SerialOf

namespace zentio {

std::string_view TrimXmlSpace(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<double> ParseXmlNumber(std::string_view s) {
    s = TrimXmlSpace(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

int64_t ParseXmlWhole(std::string_view s, int64_t fallback) {
    s = TrimXmlSpace(s);
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() ? v : fallback;
}

std::optional<std::pair<double, bool>> ParseXmlDate(std::string_view s) {
    s = TrimXmlSpace(s);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double sec = 0;
    if (s.size() < 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    y = static_cast<int>(ParseXmlWhole(s.substr(0, 4), -1));
    mo = static_cast<int>(ParseXmlWhole(s.substr(5, 2), -1));
    d = static_cast<int>(ParseXmlWhole(s.substr(8, 2), -1));
    // A day the month does not have (2024-02-30) names no date; it is not rolled over into the next month.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 0 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] + (mo == 2 && leap ? 1 : 0))
        return std::nullopt;
    bool timeGiven = false;
    if (s.size() >= 16 && s[10] == 'T' && s[13] == ':') {
        h = static_cast<int>(ParseXmlWhole(s.substr(11, 2), 0));
        mi = static_cast<int>(ParseXmlWhole(s.substr(14, 2), 0));
        if (s.size() >= 19 && s[16] == ':') {
            std::string_view rest = s.substr(17);
            const size_t stop = rest.find_first_not_of("0123456789.");
            sec = ParseXmlNumber(rest.substr(0, stop)).value_or(0);
        }
        timeGiven = h != 0 || mi != 0 || sec != 0;
    }
    return std::pair{SerialOf(y, mo, d, h, mi, sec), timeGiven};
}

}  // namespace zentio

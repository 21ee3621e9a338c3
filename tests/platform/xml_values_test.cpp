// The values of workbook XML: ISO dates and durations as .ods and .xlsx cells write them.
#include "platform/sheets/xml_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace zentio {
namespace {

constexpr double kJan5 = 45296;  // 1/5/2024: 1/1/2024 is day 45292

// The ISO dates and durations of .ods cells and .xlsx t="d" cells, worked out by hand: a text that names no
// day or time is no date (never rolled over to another), and a count too large for any number is infinite.
TEST(XmlValues, IsoDatesAndDurations) {
    struct DateCase {
        const char* text;
        std::optional<double> serial;  // nothing: not a date
        bool time;
    } dates[] = {
        {"2024-01-05", kJan5, false},
        {" 2024-01-05\n", kJan5, false},
        {"2024-02-29", 45292 + 31 + 28, false},
        {"2000-02-29", 36526 + 31 + 28, false},  // 1/1/2000 is day 36526; 2000 is a leap year
        {"2024-01-05T13:45:30", kJan5 + (13 * 3600 + 45 * 60 + 30) / 86400.0, true},
        {"2024-01-05T10:30:00.5Z", kJan5 + 37800.5 / 86400, true},
        {"2024-01-05T10:30+02:00", kJan5 + 37800 / 86400.0, true},
        {"2024-01-05T00:00:00", kJan5, false},
        {"2024-01-05T24:00:00", kJan5 + 1, true},  // the end of the day
        {"9999-12-31", 2958465, false},
        {"10000-01-01", 2958466, false},
        {"1899-12-30", 0, false},
        {"1899-12-29", -1, false},
        // No such day or time: never rolled over to another.
        {"2024-02-30", std::nullopt, false},
        {"2023-02-29", std::nullopt, false},
        {"1900-02-29", std::nullopt, false},
        {"2024-04-31", std::nullopt, false},
        {"2024-13-01", std::nullopt, false},
        {"2024-00-10", std::nullopt, false},
        {"2024-01-00", std::nullopt, false},
        {"2024-01-05T25:00:00", std::nullopt, false},
        {"2024-01-05T24:00:01", std::nullopt, false},
        {"2024-01-05T12:60:00", std::nullopt, false},
        {"2024-01-05T12:00:60", std::nullopt, false},
        {"2024-1-5", std::nullopt, false},
        {"2024-01-05 10:30:00", std::nullopt, false},
        {"2024-01-05x", std::nullopt, false},
        {"", std::nullopt, false},
    };
    for (const DateCase& c : dates) {
        SCOPED_TRACE(c.text);
        const auto d = ParseXmlDate(c.text);
        ASSERT_EQ(d.has_value(), c.serial.has_value());
        if (!d) continue;
        EXPECT_DOUBLE_EQ(d->first, *c.serial);
        EXPECT_EQ(d->second, c.time);
    }

    const std::string past308 = "PT1" + std::string(308, '0') + "H";  // 1E308 hours: no number of days
    const std::string digits400 = "PT" + std::string(400, '9') + "S";
    struct DurationCase {
        std::string text;
        std::optional<double> days;
    } durations[] = {
        {"PT10H30M00S", 10.5 / 24}, {"PT36H", 1.5},           {"-PT36H", -1.5},
        {"-PT36H00M00S", -1.5},     {"P1DT12H", 1.5},         {"P2D", 2},
        {"PT0.5H", 0.5 / 24},       {"PT90S", 90 / 86400.0},  {" PT1H\n", 1 / 24.0},
        {past308, HUGE_VAL},        {digits400, HUGE_VAL},    {"-" + digits400, -HUGE_VAL},
        {"P", std::nullopt},        {"PT", std::nullopt},     {"P1DT", std::nullopt},
        {"PT1H1H", std::nullopt},   {"PT1M1H", std::nullopt}, {"PT1D", std::nullopt},
        {"P1H", std::nullopt},      {"P1Y", std::nullopt},  // years and months have no length in days
        {"P1M", std::nullopt},      {"P1W", std::nullopt},    {"P-1D", std::nullopt},
        {"PT1.2.3S", std::nullopt}, {"10H", std::nullopt},    {"", std::nullopt},
    };
    for (const DurationCase& c : durations) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto d = ParseXmlDuration(c.text);
        ASSERT_EQ(d.has_value(), c.days.has_value());
        if (d) {
            EXPECT_DOUBLE_EQ(*d, *c.days);
        }
    }
}

// Numbers as cells hold them: the double nearest to the decimal written, however many digits it has, with
// XML white space around it; anything else is no number.
TEST(XmlValues, NumbersReadAsTheNearestDouble) {
    struct Case {
        std::string text;
        std::optional<double> number;
    } cases[] = {
        {"7.5", 7.5},
        {"-12", -12.0},
        {"0.1", 0.1},
        {"2.675", 2.675},
        {"0.30000000000000004", 0.30000000000000004},
        {"1234567890.12345", 1234567890.12345},    // 15 digits
        {"1234567890.123456", 1234567890.123456},  // 16
        {"999999999999999", 999999999999999.0},    // 15
        {"9007199254740993", 9007199254740992.0},  // 2^53 + 1 lies halfway: to the even one
        {"0.000000000000001", 1e-15},
        {"000123.4500", 123.45},
        {" +40\n", 40.0},
        {"1E3", 1000.0},
        {"-1.5e-2", -0.015},
        {"12a", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"0x1A", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto n = ParseXmlNumber(c.text);
        ASSERT_EQ(n.has_value(), c.number.has_value());
        if (n) {
            EXPECT_EQ(*n, *c.number);
        }
    }
    // A negative zero is the number 0 with its sign, as written.
    const auto zero = ParseXmlNumber("-0.0");
    ASSERT_TRUE(zero.has_value());
    EXPECT_EQ(*zero, 0.0);
    EXPECT_TRUE(std::signbit(*zero));
}

}  // namespace
}  // namespace zentio

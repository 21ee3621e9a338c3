// Dates in the US form: the date test and parse, serial day numbers, short dates and date patterns.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/legacy.h"

namespace zentio {
namespace {

// Checks date handling in the runtime from text to calendar fields, to serial day numbers and back
// out as text. Expected dates are built with a helper whose time parts default to midnight, so a
// case names a time only where it matters. Parsing is tested on accepted and rejected texts, then
// conversion and day arithmetic around day 0, 12/30/1899. The last test covers patterns, first on
// date values directly and then through the general formatter, which takes texts and numbers too.
Date D(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return Date{y, m, d, h, mi, s};
}

TEST(Dates, TextsThatAreDates) {
    struct Case {
        const char* text;
        Date date;
    };
    // Month comes first unless a four-digit year leads. With AM/PM, hour 12 is the special one:
    // 12:15:30 AM is hour 0 and 12:15 PM stays 12, while 8 PM becomes 20.
    const Case cases[] = {
        {"1/5/2024", D(2024, 1, 5)},
        {"01/05/2024", D(2024, 1, 5)},
        {"  12/31/2023  ", D(2023, 12, 31)},
        {"01/05/24", D(2024, 1, 5)},
        {"1/5/29", D(2029, 1, 5)},  // two-digit years: 00-29 are 2000s, 30-99 are 1900s
        {"1/5/30", D(1930, 1, 5)},
        {"1/5/99", D(1999, 1, 5)},
        {"1-5-2024", D(2024, 1, 5)},
        {"2024-01-05", D(2024, 1, 5)},
        {"2/29/2024", D(2024, 2, 29)},
        {"1/5/2024 8:30", D(2024, 1, 5, 8, 30)},
        {"1/5/2024 14:05:09", D(2024, 1, 5, 14, 5, 9)},
        {"1/5/2024 8:30 PM", D(2024, 1, 5, 20, 30)},
        {"1/5/2024 8:30:15 am", D(2024, 1, 5, 8, 30, 15)},
        {"1/5/2024 12:15:30 AM", D(2024, 1, 5, 0, 15, 30)},
        {"1/5/2024 12:15 PM", D(2024, 1, 5, 12, 15)},
        {"1/5/2024 8 PM", D(2024, 1, 5, 20, 0)},
        {"Jan 5, 2024", D(2024, 1, 5)},
        {"January 5 2024", D(2024, 1, 5)},
        {"5 Jan 2024", D(2024, 1, 5)},
        {"05-Jan-24", D(2024, 1, 5)},
        {"sept 30, 2024", D(2024, 9, 30)},
        {"8:30", D(1899, 12, 30, 8, 30)},  // a time of day alone is day 0
        {"8:30 PM", D(1899, 12, 30, 20, 30)},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseDate(c.text);
        // Stops the test on a failed parse, since the next line dereferences the result.
        ASSERT_TRUE(parsed.has_value()) << "\"" << c.text << "\"";
        EXPECT_EQ(*parsed, c.date) << "\"" << c.text << "\" gave " << ShortDate(*parsed);
        EXPECT_TRUE(IsDate(c.text)) << "\"" << c.text << "\"";
    }
}

TEST(Dates, TextsThatAreNotDates) {
    // Plain numbers such as "12", "5.5" and "20240105" must not pass as dates, nor may a month of
    // 13 be reread as day first. Both separators must match, and a day must exist in its year:
    // 2/29 fails for 2023.
    for (const char* text : {"",
                             "   ",
                             "abc",
                             "20240105",
                             "12",
                             "5.5",
                             "1/5",
                             "13/5/2024",
                             "1/32/2024",
                             "2/29/2023",
                             "0/5/2024",
                             "1/5/2024 25:00",
                             "1/5/2024 8:60",
                             "1/5/2024 13:00 PM",
                             "1/5-2024",
                             "1/5/20245",
                             "Foo 5, 2024",
                             "2024-01-05T08:30",
                             "TOTALS:",
                             "DATE",
                             "1/5/2024 x"}) {
        EXPECT_FALSE(IsDate(text)) << "\"" << text << "\"";
        EXPECT_FALSE(ParseDate(text).has_value()) << "\"" << text << "\"";
    }
}

TEST(Dates, SerialDayNumbers) {
    EXPECT_EQ(ToSerial(D(1899, 12, 30)), 0.0);
    EXPECT_EQ(ToSerial(D(1899, 12, 31)), 1.0);
    EXPECT_EQ(ToSerial(D(1900, 1, 1)), 2.0);
    EXPECT_EQ(ToSerial(D(2024, 1, 5)), 45296.0);
    EXPECT_EQ(ToSerial(D(2024, 1, 5, 12, 0)), 45296.5);
    // Before day 0 the fraction still counts forward from midnight: -1.25 is day -1 (12/29) plus a
    // quarter day, 6:00, not 18:00 on 12/28.
    EXPECT_EQ(ToSerial(D(1899, 12, 29, 6, 0)), -1.25);

    EXPECT_EQ(FromSerial(0), D(1899, 12, 30));
    EXPECT_EQ(FromSerial(45296), D(2024, 1, 5));
    EXPECT_EQ(FromSerial(45296.75), D(2024, 1, 5, 18, 0));
    EXPECT_EQ(FromSerial(45296.5 + 1.0 / 86400.0), D(2024, 1, 5, 12, 0, 1));
    EXPECT_EQ(FromSerial(45296.99999999), D(2024, 1, 6));  // rounds to the second
    EXPECT_EQ(FromSerial(-1.25), D(1899, 12, 29, 6, 0));
    // 1900 has no February 29: January 1 is day 2, so February 28 is day 60 and March 1 follows at
    // 61.
    EXPECT_EQ(FromSerial(60), D(1900, 2, 28));
    EXPECT_EQ(FromSerial(61), D(1900, 3, 1));
    EXPECT_THROW(FromSerial(1e9), ConversionError);
}

TEST(Dates, ShortDateAndArithmetic) {
    EXPECT_EQ(ShortDate(D(2024, 1, 5)), "1/5/2024");
    EXPECT_EQ(ShortDate(D(2024, 12, 25, 8, 30)), "12/25/2024");
    EXPECT_EQ(AddDays(D(2024, 1, 31), 1), D(2024, 2, 1));
    EXPECT_EQ(AddDays(D(2024, 3, 1), -1), D(2024, 2, 29));
    // The time of day survives the step into the next year.
    EXPECT_EQ(AddDays(D(2023, 12, 31, 8, 30), 1), D(2024, 1, 1, 8, 30));
    EXPECT_EQ(AddDays(D(2024, 3, 10), -60), D(2024, 1, 10));
    EXPECT_EQ(DaysBetween(D(1899, 12, 30), D(2024, 1, 5)), 45296);
    // The result is the second date minus the first, so an earlier second date gives a negative
    // count.
    EXPECT_EQ(DaysBetween(D(2024, 1, 5), D(2024, 1, 1)), -4);
}

TEST(Dates, Patterns) {
    const Date jan5 = D(2024, 1, 5, 8, 7, 9);
    const Date dec25 = D(2023, 12, 25, 14, 30);
    // Letter case does not tell month from minute; position does. "mm" is the month here and in
    // "yyyyMMdd", but the minute right after an hour, as in "HHMM00" and "hh:mm:ss".
    EXPECT_EQ(FormatDate(jan5, "mmddyyyy"), "01052024");
    EXPECT_EQ(FormatDate(dec25, "mmddyyyy"), "12252023");
    EXPECT_EQ(FormatDate(jan5, "yyyyMMdd"), "20240105");
    EXPECT_EQ(FormatDate(jan5, "HHMM00"), "080700");  // hour, minute, then "00"
    EXPECT_EQ(FormatDate(dec25, "HHMM00"), "143000");
    EXPECT_EQ(FormatDate(jan5, "mm/dd/yyyy"), "01/05/2024");
    EXPECT_EQ(FormatDate(jan5, "m/d/yyyy"), "1/5/2024");
    EXPECT_EQ(FormatDate(jan5, "yymmdd"), "240105");
    EXPECT_EQ(FormatDate(jan5, "hh:mm:ss"), "08:07:09");
    // "nn" is the minute, and the AM/PM mark switches the hour to the 12-hour clock, so 14 is
    // written as 2.
    EXPECT_EQ(FormatDate(dec25, "h:nn AM/PM"), "2:30 PM");
    EXPECT_EQ(FormatDate(jan5, "dd-mmm-yyyy"), "05-Jan-2024");
    EXPECT_EQ(FormatDate(jan5, "dddd mmmm d"), "Friday January 5");

    // through Format: texts that are dates, serial numbers; other texts unchanged
    EXPECT_EQ(Format(Value("1/5/2024"), "mmddyyyy"), "01052024");
    EXPECT_EQ(Format(Value("1/5/2024 2:30 PM"), "HHMM00"), "143000");
    EXPECT_EQ(Format(45296.0, "yyyyMMdd"), "20240105");
    // The fraction supplies the time: .5 of a day is 12:00.
    EXPECT_EQ(Format(Value(45296.5), "HHMM00"), "120000");
    EXPECT_EQ(Format(Value("not a date"), "mmddyyyy"), "not a date");
}

}  // namespace
}  // namespace zentio

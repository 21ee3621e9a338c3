// Display patterns: every pattern the importers use, against the examples their layouts give and against
// the rounding halves. Expected texts are worked out by hand from the pattern rules.
#include <gtest/gtest.h>

#include <string>

#include "runtime/legacy.h"

namespace zentio {
namespace {

struct NumberCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(NumberPattern, EveryPatternAgainstItsExamples) {
    const NumberCase cases[] = {
        // ".00": two decimals, no digit before the point below 1
        {0.5, ".00", ".50"},
        {8, ".00", "8.00"},
        {0.004, ".00", ".00"},
        {0, ".00", ".00"},
        {6, ".00", "6.00"},
        {45.25 - 40, ".00", "5.25"},
        {715.0 / 60.0, ".00", "11.92"},
        {2.13, ".00", "2.13"},
        {1234567.891, ".00", "1234567.89"},
        // "0.00": a 0 before the point below 1
        {0.5, "0.00", "0.50"},
        {12.5, "0.00", "12.50"},
        {0, "0.00", "0.00"},
        // "#.00", "#0.00", "###.00", "####.00", "#####.00", "######.00", "#####0.00"
        {0.5, "#.00", ".50"},
        {80, "#.00", "80.00"},
        {0.5, "#0.00", "0.50"},
        {7.25, "#0.00", "7.25"},
        {32, "###.00", "32.00"},
        {7.5, "###.00", "7.50"},
        {0.5, "###.00", ".50"},
        {12345.6, "###.00", "12345.60"},  // wider than the pattern: every digit
        {0.5, "####.00", ".50"},
        {8, "####.00", "8.00"},
        {10, "#####.00", "10.00"},
        {0.5, "#####.00", ".50"},
        {123456.789, "######.00", "123456.79"},
        {0.25, "######.00", ".25"},
        {0, "#####0.00", "0.00"},
        {0.5, "#####0.00", "0.50"},
        {1234.5, "#####0.00", "1234.50"},
        // "###.#0", "####.#0", ".#0": two decimals always (the last position is a 0)
        {8, "###.#0", "8.00"},
        {0.5, "###.#0", ".50"},
        {0, "###.#0", ".00"},
        {12.5, "###.#0", "12.50"},
        {8, "####.#0", "8.00"},
        {0.5, "####.#0", ".50"},
        {0.75, ".#0", ".75"},
        {8.5, ".#0", "8.50"},
        {7.0 + 20.0 / 60.0, ".#0", "7.33"},
        {5.0 / 60.0, ".#0", ".08"},
        // "####.##", "##.##", "#.#": decimals only where significant, the point always written
        {8, "####.##", "8."},
        {7.5, "####.##", "7.5"},
        {0.25, "####.##", ".25"},
        {0, "####.##", "."},
        {7.256, "####.##", "7.26"},
        {12.3, "##.##", "12.3"},
        {12.345, "##.##", "12.35"},
        {8, "#.#", "8."},
        {0.5, "#.#", ".5"},
        {0.25, "#.#", ".3"},
        // "#.000", "###.000": three decimals
        {1.2345, "#.000", "1.235"},
        {0.5, "#.000", ".500"},
        {12.5, "###.000", "12.500"},
        {0, "###.000", ".000"},
        // "###.00#", "###.00##", "0.0#": the fixed decimals, then further ones only where significant
        {8.5, "###.00#", "8.50"},
        {8.125, "###.00#", "8.125"},
        {8.1255, "###.00#", "8.126"},
        {8.5, "###.00##", "8.50"},
        {8.12346, "###.00##", "8.1235"},
        {8.125, "###.00##", "8.125"},
        {0.0125, "###.00##", ".0125"},
        {8.10004, "###.00##", "8.10"},
        {8, "0.0#", "8.0"},
        {8.25, "0.0#", "8.25"},
        {0, "0.0#", "0.0"},
        // "#", "######", "#######", "#########": whole numbers without leading zeros; zero gives nothing
        {7.0, "#", "7"},
        {0, "#", ""},
        {0.4, "#", ""},
        {123, "######", "123"},
        {0, "######", ""},
        {123.5, "######", "124"},
        {12, "#######", "12"},
        {0, "#######", ""},
        {123456789, "#########", "123456789"},
        {1234567890, "#########", "1234567890"},
        // "0" .. "000000000": whole numbers padded with leading zeros to the width
        {0, "0", "0"},
        {7, "0", "7"},
        {5, "00", "05"},
        {7, "00", "07"},
        {123, "00", "123"},
        {5, "000", "005"},
        {12, "0000", "0012"},
        {54, "0000", "0054"},
        // "#,##0.00", "0,000": thousands grouped over every whole digit written, the always-written zeros too
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.5, "#,##0.00", "999.50"},
        {0.5, "#,##0.00", "0.50"},
        {1000, "#,###", "1,000"},
        {5, "0,000", "0,005"},
        {12345, "0,000", "12,345"},
        {12345, "0000", "12345"},
        {42, "00000", "00042"},
        {1234, "000000", "001234"},
        {12345678, "000000000", "012345678"},
        {0, "000000000", "000000000"},
        // negative numbers: a leading "-"
        {-8.5, ".00", "-8.50"},
        {-0.5, ".00", "-.50"},
        {-0.5, "0.00", "-0.50"},
        {-12, "0000", "-0012"},
        {-7, "#", "-7"},
        {-8, "####.##", "-8."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << "\"";
    }
}

TEST(NumberPattern, DisplayRoundingTakesHalvesAwayFromZero) {
    const NumberCase cases[] = {
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-0.5, "0", "-1"},
        {-1.5, "0", "-2"},
        {-2.5, "0", "-3"},
        {0.5, "#", "1"},
        {2.5, "######", "3"},
        {0.125, "0.00", "0.13"},
        {0.135, "0.00", "0.14"},
        {-0.125, "0.00", "-0.13"},
        {0.125, ".00", ".13"},
        // 2.675, 1.005, 0.045 and 8.345 are not exact in binary; the pattern rounds the decimal value as
        // written
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {0.045, "0.00", "0.05"},
        {8.345, "###.#0", "8.35"},
        // rounding that carries into the whole part
        {0.995, ".00", "1.00"},
        {9.995, "#.00", "10.00"},
        {99.5, "00", "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << "\"";
    }
}

TEST(NumberPattern, APatternRewrittenInPlaceIsReadAfresh) {
    // A pattern held in one buffer and rewritten between calls, in turn with more patterns than a few.
    std::string pattern = "#.00";
    EXPECT_EQ(Format(0.5, pattern), ".50");
    pattern = "0.00";
    EXPECT_EQ(Format(0.5, pattern), "0.50");
    for (const char* other : {"###", "0.0", "00000", "#,###", "mmddyy", ".00"}) Format(1234.5, other);
    pattern = "#.00";
    EXPECT_EQ(Format(0.5, pattern), ".50");
    pattern = "mm/dd";  // a date pattern where a number pattern of the same length stood
    EXPECT_EQ(Format(1.0, pattern), "12/31");
    pattern = "##.##";
    EXPECT_EQ(Format(1.0, pattern), "1.");
}

TEST(NumberPattern, ValueThatRoundsToZeroHasNoSign) {
    EXPECT_EQ(Format(-0.004, "0.00"), "0.00");
    EXPECT_EQ(Format(-0.004, ".00"), ".00");
    EXPECT_EQ(Format(-0.4, "#"), "");
    EXPECT_EQ(Format(-0.0, "0"), "0");
}

TEST(NumberPattern, SumsFormatAsTheirDecimalValue) {
    EXPECT_EQ(Format(0.1 + 0.2, ".00"), ".30");
    double total = 0;
    for (int i = 0; i < 10; ++i) total += 0.1;
    EXPECT_EQ(Format(total, "#"), "1");
    EXPECT_EQ(Format(total, "0.00"), "1.00");
}

struct ValueCase {
    Value value;
    const char* pattern;
    const char* expected;
};

TEST(NumberPattern, ValuesAndTexts) {
    const ValueCase cases[] = {
        // numeric texts are formatted as their number
        {Value("0008.25"), ".00", "8.25"},
        {Value("0000.00"), ".00", ".00"},
        {Value("00049.30"), "0.00", "49.30"},
        {Value("0007.2500"), "0.00", "7.25"},
        {Value("00012.95"), "0.00", "12.95"},
        {Value("080.00"), "#.00", "80.00"},
        {Value("000123"), "#", "123"},
        {Value("0000000012"), "#######", "12"},
        {Value("  0000000012"), "#######", "12"},
        {Value("007"), "0", "7"},
        {Value("5"), "00", "05"},
        {Value("8"), "00", "08"},
        {Value("12.5"), "###.#0", "12.50"},
        // a text that is not a number comes back unchanged
        {Value("ABC"), "00", "ABC"},
        {Value("A12"), "000000", "A12"},
        {Value("abc"), ".00", "abc"},
        {Value(""), "0.00", ""},
        {Value("   "), "0.00", "   "},
        {Value("12-3"), "0000", "12-3"},
        // numbers held in a value
        {Value(8.5), "0.00", "8.50"},
        {Value(0.0), ".00", ".00"},
        {Value(12), "0000", "0012"},
        // an empty value stays empty under a number pattern
        {Value(), ".00", ""},
        {Value(), "#", ""},
        {Value(), "00", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected)
            << "\"" << c.value.Text() << "\" with \"" << c.pattern << "\"";
    }
}

TEST(NumberPattern, WriterZeroRuleSeesZeroHowEverItIsWritten) {
    // The import-line writer compares Hours and Amount formatted with ".00" against zero.
    for (const char* zero : {"0", "0.00", "00000.00", " 0 ", "-0", ".0"}) {
        EXPECT_EQ(CDbl(Format(Value(zero), ".00")), 0.0) << zero;
    }
    EXPECT_NE(CDbl(Format(Value("0.4"), ".00")), 0.0);
}

}  // namespace
}  // namespace zentio

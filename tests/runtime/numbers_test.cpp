// The numeric test, the conversions, whole-number rounding and number-to-text.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/currency.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

TEST(Numeric, TextTest) {
    struct Case {
        const char* text;
        bool numeric;
    };
    const Case cases[] = {
        // blanks
        {"", false},
        {"   ", false},
        {" 12 ", true},
        {"\t12", false},  // a tab is not a blank
        {"12\t", false},
        // signs
        {"-12", true},
        {"+12", true},
        {" -8.25 ", true},
        {"- 12", false},
        {"--12", false},
        {"-", false},
        {"+", false},
        {"12-", false},
        // decimals
        {"12.5", true},
        {".5", true},
        {"5.", true},
        {"0.00", true},
        {"0001", true},
        {".", false},
        {"1.2.3", false},
        {"-.5", true},
        {"-5.", true},
        {"-.", false},
        {"5-", false},
        // an exponent form is no number
        {"1e3", false},
        {"     1e3", false},
        {"1E-2", false},
        {"1.5e+2", false},
        {"1d3", false},
        {"1D3", false},
        {"$1e3", false},
        {"1e", false},
        {"e3", false},
        // currency sign and thousands separators
        {"$5", true},
        {"$11.00 ", true},
        {"-$5", true},
        {"$-5", true},
        {"$", false},
        {"1,234.50", true},
        {",5", false},
        {"1,", false},
        {"1.5,0", false},
        // junk
        {"abc", false},
        {"12abc", false},
        {"1 2", false},
        {"N/A", false},
        {"0x10", false},
        {"12:30", false},
        {"1/5/2024", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << "\"" << c.text << "\"";
        EXPECT_EQ(IsNumeric(std::string(c.text)), c.numeric) << "\"" << c.text << "\"";
        EXPECT_EQ(IsNumeric(Value(c.text)), c.numeric) << "\"" << c.text << "\"";
    }
    // A run of digits is a number while a double holds it.
    EXPECT_TRUE(IsNumeric(std::string(300, '9')));
    EXPECT_FALSE(IsNumeric(std::string(400, '9')));
    EXPECT_FALSE(IsNumeric("-" + std::string(400, '9')));
}

// Amounts and whole numbers of texts that need no cleaning, on the edges of their forms.
TEST(Numeric, PlainTextsAsAmountsAndWholeNumbers) {
    struct Case {
        const char* text;
        int64_t units;  // ten-thousandths
        int64_t whole;
    };
    const Case cases[] = {
        {"5.", 50000, 5},       {".5", 5000, 0},  // a half goes to the even neighbour
        {"-.5", -5000, 0},      {"-2.5", -25000, -2}, {"0003", 30000, 3},
        {"2.00005", 20000, 2},   // the fifth decimal a half: the even ten-thousandth stays
        {"2.00015", 20002, 2},   // ... and the odd one goes up
        {"2.000051", 20001, 2},  // past the half
        {"7.5", 75000, 8},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Currency::Parse(c.text).has_value()) << c.text;
        EXPECT_EQ(Currency::Parse(c.text)->Units(), c.units) << c.text;
        EXPECT_EQ(WholeNumber(c.text), c.whole) << c.text;
    }
    for (const char* bad : {".", "-", "-.", "1.2.3", "--1", "1-"}) {
        EXPECT_FALSE(Currency::Parse(bad).has_value()) << bad;
        EXPECT_EQ(WholeNumber(bad), std::nullopt) << bad;
    }
}

// An exponent form is no number, but the import line's number fields must know one when they see it: payroll
// would read "1e3" as something other than the text the operator sees.
TEST(Numeric, ExponentForms) {
    struct Case {
        const char* text;
        bool exponent;
    };
    const Case cases[] = {
        {"1e3", true},   {"     1e3", true}, {"1E3 ", true}, {"-2.5E-1", true}, {"1d3", true},
        {"1D+03", true}, {".5e2", true},     {"$1e3", true}, {"1,000e3", true}, {"1000", false},
        {"1e", false},   {"1e+", false},     {"e3", false},  {"1e3x", false},   {"1e3.5", false},
        {"1 e3", false}, {"1ee3", false},    {"", false},    {"abc", false},    {"1x3", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsExponentForm(c.text), c.exponent) << "\"" << c.text << "\"";
}

TEST(Numeric, ValuesByKind) {
    EXPECT_FALSE(IsNumeric(Value()));
    EXPECT_TRUE(IsNumeric(Value(0.0)));
    EXPECT_TRUE(IsNumeric(Value(-3)));
    EXPECT_TRUE(IsNumeric(Value("7")));
    EXPECT_FALSE(IsNumeric(Value("seven")));
}

TEST(Numeric, ConversionReadsWhatTheTestAccepts) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {" 12 ", 12},         {"-8.25", -8.25},   {"+3", 3},     {".5", 0.5}, {"5.", 5},
        {"0001", 1},          {"0.00", 0},        {"8.50", 8.5}, {"$5", 5},   {"-$5", -5},
        {"1,234.50", 1234.5}, {"00049.30", 49.3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDbl(c.text), c.value) << "\"" << c.text << "\"";
        ASSERT_TRUE(ParseNumber(c.text).has_value()) << "\"" << c.text << "\"";
        EXPECT_EQ(*ParseNumber(c.text), c.value) << "\"" << c.text << "\"";
    }
    for (const char* bad : {"", "  ", "abc", "12abc", "1.2.3", "-", "1e3", "1E-2", "1d3"}) {
        EXPECT_THROW(CDbl(bad), ConversionError) << "\"" << bad << "\"";
        EXPECT_FALSE(ParseNumber(bad).has_value()) << "\"" << bad << "\"";
    }
    // a long run of digits is still read
    EXPECT_EQ(CDbl(std::string(100, '0') + "12.5"), 12.5);
}

// Number texts of up to 16 characters are read by a short way; every text reads as the nearest double, on
// both sides of its bounds (2^53, 16 characters, a point at either end).
TEST(Numeric, ShortAndLongNumberTextsReadAsTheNearestDouble) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0.1", 0.1},
        {"123456789012.345", 123456789012.345},
        {"1234567890123456", 1234567890123456.0},
        {"9007199254740993", 9007199254740992.0},
        {"0.000000000000001", 1e-15},
        {"4503599627370497.5", 4503599627370497.5},
        {"-0.3", -0.3},
        {"7.", 7},
        {".25", 0.25},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ParseNumber(c.text).has_value()) << c.text;
        EXPECT_EQ(*ParseNumber(c.text), c.value) << c.text;
    }
    // Random texts of 1 to 16 digits with the point anywhere, against the standard library's reading.
    uint64_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 6364136223846793005u + 1442695040888963407u) >> 33; };
    for (int i = 0; i < 20000; ++i) {
        const size_t digits = 1 + next() % 16;
        std::string text;
        for (size_t k = 0; k < digits; ++k) text += static_cast<char>('0' + next() % 10);
        text.insert(next() % (digits + 1), ".");
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_TRUE(ParseNumber(text).has_value()) << text;
        EXPECT_EQ(*ParseNumber(text), expected) << text;
    }
}

// A thousands separator stands only between groups of three digits of the whole part: "7,5" hours are no
// number (as spreadsheet programs read them), never 75. Every reading of a number text agrees: the numeric
// test, the conversions to a number, a whole number and a currency amount, and a number pattern (which leaves
// a text that is no number as it is).
TEST(Numeric, ThousandsSeparatorsGroupTheWholePartInThrees) {
    struct Case {
        const char* text;
        std::optional<double> number;  // nothing: no number
    };
    const Case cases[] = {
        {"1,234.50", 1234.5},
        {"12,345", 12345},
        {"1,234,567", 1234567},
        {"123,456.25", 123456.25},
        {"1,500", 1500},  // a comma before exactly three digits reads as a separator
        {" 1,234 ", 1234},
        {"1,234.", 1234},
        // a sign and a currency sign before the groups
        {"-1,234.5", -1234.5},
        {"+12,345", 12345},
        {"$1,234.50", 1234.5},
        {"-$1,234", -1234},
        {"$-12,345.25", -12345.25},
        // a comma anywhere else
        {"7,5", std::nullopt},
        {"12,34", std::nullopt},
        {"1,5", std::nullopt},
        {"-7,5", std::nullopt},
        {"$7,50", std::nullopt},
        {"-$1,23", std::nullopt},
        {"1,2345", std::nullopt},    // a group of four after the separator
        {"1234,567", std::nullopt},  // four digits before the first separator
        {"1,23,456", std::nullopt},  // a group of two between separators
        {"1,234,56", std::nullopt},  // a last group of two
        {",5", std::nullopt},        // a leading comma
        {",123", std::nullopt},
        {"-,123", std::nullopt},
        {"1,", std::nullopt},  // a trailing comma
        {"1,234,", std::nullopt},
        {"1,,234", std::nullopt},  // two commas in a row
        {"1.5,0", std::nullopt},   // a comma after the decimal point
        {"1.234,5", std::nullopt},
        {"1,234.567,8", std::nullopt},
        {"1, 234", std::nullopt},  // a blank after the comma
        {"1 ,234", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string at = "\"" + std::string(c.text) + "\"";
        EXPECT_EQ(IsNumeric(c.text), c.number.has_value()) << at;
        EXPECT_EQ(ParseNumber(c.text), c.number) << at;
        const std::optional<Currency> amount = Currency::Parse(c.text);
        ASSERT_EQ(amount.has_value(), c.number.has_value()) << at;
        if (!c.number) {
            EXPECT_THROW(CDbl(c.text), ConversionError) << at;
            EXPECT_EQ(WholeNumber(c.text), std::nullopt) << at;
            EXPECT_EQ(Format(Value(c.text), "0.00"), c.text) << at;
            EXPECT_FALSE(IsExponentForm(c.text)) << at;
            continue;
        }
        EXPECT_EQ(CDbl(c.text), *c.number) << at;
        EXPECT_EQ(amount->ToNumber(), *c.number) << at;
    }
    // Whole numbers and patterns read the separators as the test does.
    EXPECT_EQ(WholeNumber("1,500"), 1500);
    EXPECT_EQ(WholeNumber("-$12,345.5"), -12346);
    EXPECT_EQ(Format(Value("1,234.5"), "0.00"), "1234.50");
    EXPECT_EQ(Currency::Parse("$1,234,567.89")->Units(), 12345678900);
    // An exponent after the groups is still an exponent form; after a comma that is no separator it is no
    // number of any form.
    EXPECT_TRUE(IsExponentForm("1,000e3"));
    EXPECT_FALSE(IsExponentForm("7,5e3"));
}

TEST(Numeric, ValueConversions) {
    EXPECT_EQ(Value().Number(), 0.0);  // an empty value counts as zero
    EXPECT_EQ(Value(8.5).Number(), 8.5);
    EXPECT_EQ(Value(" 12.5 ").Number(), 12.5);
    EXPECT_EQ(CDbl(Value("0007.25")), 7.25);
    EXPECT_THROW((void)Value("abc").Number(), ConversionError);
    EXPECT_THROW((void)Value("").Number(), ConversionError);

    EXPECT_EQ(Value().Text(), "");
    EXPECT_EQ(Value(1.0).Text(), "1");
    EXPECT_EQ(Value(8.5).Text(), "8.5");
    EXPECT_EQ(Value("0001").Text(), "0001");  // text keeps its characters
    EXPECT_EQ(Value(12.5).RawText(), "");
    EXPECT_EQ(Value("x").RawText(), "x");
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_NE(Value("1"), Value(1.0));
}

TEST(Numeric, LeadingNumberOfAText) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12abc", 12}, {"abc", 0}, {"", 0},      {" 1 2 3", 123}, {"-4.5x", -4.5}, {"1e3", 1000},
        {"1e", 1},     {"$5", 0},  {"1,234", 1}, {".5.", 0.5},    {"  -7", -7},    {"0012", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(WholeNumber, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int64_t expected;
    };
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {0.4, 0},
        {0.6, 1},
        {2.4999999, 2},
        {2.5000001, 3},
        {-2.6, -3},
        {7, 7},
        {0, 0},
        {1e12, 1000000000000},
        {-3000000000.5, -3000000000},
    };
    for (const auto& c : cases) EXPECT_EQ(CLng(c.value), c.expected) << c.value;
    EXPECT_EQ(CLng(Value("2.5")), 2);
    EXPECT_EQ(CLng(Value(" 3.5 ")), 4);
    EXPECT_EQ(CLng(Value()), 0);
    EXPECT_THROW(CLng(Value("x")), ConversionError);
    EXPECT_THROW(CLng(1e30), ConversionError);
}

// The whole-number conversion of a field: any number the field holds, rounded on its digits as written, an
// exact half to the even neighbour, with no 16-bit limit.
TEST(WholeNumber, FieldTextsToWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<int64_t> whole;
    };
    const Case cases[] = {
        {"12", 12},
        {"00012.5", 12},
        {"0046.5", 46},
        {"0047.5", 48},
        {"0.5", 0},
        {"1.5", 2},
        {"-2.5", -2},
        {"-3.5", -4},
        {"2.4999", 2},
        {"2.5001", 3},
        {"2.5000000000000001", 3},  // past what a double tells apart from 2.5
        {"2.50000", 2},
        {".6", 1},
        {"7.", 7},
        {" 40000 ", 40000},
        {"32768", 32768},
        {"-32769", -32769},
        {"$1,234.5", 1234},
        {"-$5.5", -6},
        {"+3", 3},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775807.5", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1e3", std::nullopt},
        {"1d3", std::nullopt},
        {"4 6", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeNumber(c.text), c.whole) << "\"" << c.text << "\"";
        EXPECT_EQ(WholeNumber(Value(c.text)), c.whole) << "\"" << c.text << "\"";
    }
    // A field that arrived as a number goes through the same rounding; an empty field holds none.
    EXPECT_EQ(WholeNumber(Value(46.5)), 46);
    EXPECT_EQ(WholeNumber(Value(40000.0)), 40000);
    EXPECT_EQ(WholeNumber(Value(-0.5)), 0);
    EXPECT_EQ(WholeNumber(Value()), std::nullopt);
    EXPECT_EQ(WholeNumber(Value(1e30)), std::nullopt);
}

TEST(WholeNumber, RoundToDecimalsHalvesToEven) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    const Case cases[] = {
        {0.5, 0, 0},
        {1.5, 0, 2},
        {2.5, 0, 2},
        {-2.5, 0, -2},
        {-3.5, 0, -4},
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {2.675, 2, 2.68},
        {2.665, 2, 2.66},
        {1.005, 2, 1},
        {7.3333, 2, 7.33},
        {0.1 + 0.2, 1, 0.3},
        {1234567.891, 2, 1234567.89},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
}

TEST(NumberText, ShortestDecimalText) {
    struct Case {
        double value;
        const char* text;
    };
    double tenth = 0;
    for (int i = 0; i < 10; ++i) tenth += 0.1;
    const Case cases[] = {
        {8.5, "8.5"},
        {40, "40"},
        {1234567.89, "1234567.89"},
        {0.1 + 0.2, "0.3"},
        {tenth, "1"},
        {45.25 - 40, "5.25"},
        {0, "0"},
        {-0.0, "0"},
        {-0.5, "-0.5"},
        {0.5, "0.5"},
        {100, "100"},
        {0.001, "0.001"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {999999999.99, "999999999.99"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
}

// Values of few digits take a short way to their text; the values around them (a sum's last bit off, more
// digits than a double keeps, the bounds of the short way) must come out as the long way gives them.
TEST(NumberText, ShortDecimalsAndTheirNeighbours) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.07, "0.07"},
        {-1234.5, "-1234.5"},
        {0.00000001, "0.00000001"},
        {0.0000000015, "0.0000000015"},
        {999999999999999, "999999999999999"},
        {99999999.99999999, "100000000"},
        {0.1 + 0.7, "0.8"},
        {std::nextafter(8.5, 9.0), "8.5"},
        {std::nextafter(40.0, 0.0), "40"},
        {9007199254740992.0, "9.00719925474099E+15"},
        {12.345678901234567, "12.3456789012346"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
}

TEST(NumberText, UnquotedFieldReadAsNumberLosesItsZeros) {
    // A delimited field read into an untyped holder is its number; its text drops leading and trailing zeros.
    struct Case {
        const char* field;
        const char* text;
    };
    const Case cases[] = {{"0100", "100"}, {"12.50", "12.5"}, {"0.00", "0"},      {"0001", "1"},
                          {"8.50", "8.5"}, {"-0.0", "0"},     {"007.250", "7.25"}};
    for (const auto& c : cases) {
        const auto n = ParseNumber(c.field);
        ASSERT_TRUE(n.has_value()) << c.field;
        EXPECT_EQ(Value(*n).Text(), c.text) << c.field;
    }
    EXPECT_EQ(Value(*ParseNumber("0001")), Value(1));  // compares equal to 1, not to "0001"
}

TEST(NumberText, LeadingBlankForNonNegative) {
    EXPECT_EQ(Str(2), " 2");
    EXPECT_EQ(Str(1), " 1");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-2), "-2");
    EXPECT_EQ(Str(8.5), " 8.5");
    EXPECT_EQ(Str(-0.25), "-0.25");
    EXPECT_EQ(Str(-0.0), " 0");  // zero has no sign
    EXPECT_EQ(NumberText(-0.0), "0");
    EXPECT_EQ(Str(-999999999999999), "-999999999999999");
    EXPECT_EQ(Str(1e15), " 1E+15");
}

TEST(NumberText, NumberJoinedIntoText) {
    // A number concatenated into a message takes its plain text form.
    EXPECT_EQ("Hours = " + Value(8.5).Text(), "Hours = 8.5");
    EXPECT_EQ("Emp# " + NumberText(1234) + ", Hours = " + NumberText(0.1 + 0.2), "Emp# 1234, Hours = 0.3");
}

}  // namespace
}  // namespace zentio

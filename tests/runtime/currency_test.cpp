// Currency amounts: four places made from decimal text (an exact half to the even digit), exact sums,
// differences and comparisons, quotients rounded to four places, and the texts that hold no amount.
#include "runtime/currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace zentio {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

Currency Units(int64_t u) {
    return Currency::FromUnits(u);
}

TEST(Currency, TextToTenThousandths) {
    struct Case {
        const char* text;
        std::optional<int64_t> units;  // nothing: no amount
    };
    const Case cases[] = {
        {"7.25", 72500},
        {"7.24996", 72500},  // the fifth decimal above a half rounds up
        {"7.25004", 72500},  // below a half rounds down
        {"0.00004", 0},
        {"-0.00004", 0},
        // exact halves at the fifth decimal go to the even fourth
        {"0.00005", 0},
        {"0.00015", 2},
        {"0.00025", 2},
        {"1.23455", 12346},
        {"1.23465", 12346},
        {"-0.00015", -2},
        {"-0.00025", -2},
        {"-7.24995", -72500},
        {"9.99995", 100000},      // the half carries into the whole part
        {"0.000250001", 3},       // a later digit breaks the tie
        {"0.00025000000000", 2},  // zeros after the half keep it a half
        {"8.33333", 83333},
        {"10.00504", 100050},
        {"10.00499", 100050},
        // the number grammar: blanks around, sign, "$", thousands separators, point at either end
        {" 12 ", 120000},
        {"+3", 30000},
        {"-3", -30000},
        {" $1,234.5 ", 12345000},
        {"-$5", -50000},
        {"$-5", -50000},
        {"5.", 50000},
        {".5", 5000},
        {"0000012.50000", 125000},
        {"0", 0},
        {"-0.0", 0},
        // the ends of the 64-bit range
        {"922337203685477.5807", kMax},
        {"922337203685477.58074", kMax},
        {"-922337203685477.5808", kMin},
        {"922337203685477.5808", std::nullopt},
        {"922337203685477.58075", std::nullopt},  // the half goes up to the even 5808, past the range
        {"99999999999999999999", std::nullopt},
        // no number
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1e3", std::nullopt},
        {"1E-2", std::nullopt},
        {"1d3", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"$", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {",5", std::nullopt},
        {"1,", std::nullopt},
        {"1 2", std::nullopt},
        {"- 12", std::nullopt},
        {"\t12", std::nullopt},
        {"$$5", std::nullopt},
        {"N/A", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Currency> got = Currency::Parse(c.text);
        ASSERT_EQ(got.has_value(), c.units.has_value()) << "\"" << c.text << "\"";
        if (got) {
            EXPECT_EQ(got->Units(), *c.units) << "\"" << c.text << "\"";
        }
        const std::optional<Currency> fromValue = ToCurrency(Value(c.text));
        EXPECT_EQ(fromValue, got) << "\"" << c.text << "\"";
        if (!got) {
            EXPECT_THROW(CCur(Value(c.text)), ConversionError) << "\"" << c.text << "\"";
        }
    }
}

TEST(Currency, NumberByItsDecimalText) {
    struct Case {
        double number;
        std::optional<int64_t> units;
    };
    const Case cases[] = {
        {7.24996, 72500},
        {7.25004, 72500},
        {0.00004, 0},
        // read by their decimal text, these are exact halves, whatever side of it the binary number lies
        {0.00005, 0},
        {0.00015, 2},
        {2.67505, 26750},
        {-0.00015, -2},
        {0.1 + 0.2, 3000},
        {8.33333 + 8.33333, 166667},  // one number, 16.66666, is not the sum of two amounts
        {-12.5, -125000},
        {0.0, 0},
        {1e20, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Currency> got = Currency::FromNumber(c.number);
        ASSERT_EQ(got.has_value(), c.units.has_value()) << c.number;
        if (got) {
            EXPECT_EQ(got->Units(), *c.units) << c.number;
        }
        EXPECT_EQ(ToCurrency(Value(c.number)), got) << c.number;
    }
    EXPECT_EQ(ToCurrency(Value()), Currency());  // an empty field is 0
}

TEST(Currency, SumsAndDifferencesAreExactAtFourPlaces) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    const Case cases[] = {
        {"8.33333", '+', "8.33333", "16.6666"},
        {"7.33334", '+', "3.66664", "10.9999"},
        {"0.00004", '+', "0.00004", "0"},
        {"0.00006", '+', "0.00006", "0.0002"},
        {"10", '-', "2.5", "7.5"},
        {"2.5", '-', "10", "-7.5"},
        {"0.1", '-', "0.3", "-0.2"},
        {"-1.00005", '-', "-1.00015", "0.0002"},
    };
    for (const auto& c : cases) {
        const Currency a = *Currency::Parse(c.a);
        const Currency b = *Currency::Parse(c.b);
        const Currency got = c.op == '+' ? a + b : a - b;
        EXPECT_EQ(got.Text(), c.result) << c.a << c.op << c.b;
        Currency running = a;
        if (c.op == '+') {
            running += b;
        } else {
            running -= b;
        }
        EXPECT_EQ(running, got) << c.a << c.op << c.b;
    }
    EXPECT_THROW(Units(kMax) + Units(1), ConversionError);
    EXPECT_THROW(Units(kMin) - Units(1), ConversionError);
}

TEST(Currency, QuotientRoundedToFourPlacesHalfToEven) {
    struct Case {
        const char* dividend;
        const char* divisor;
        const char* quotient;
    };
    const Case cases[] = {
        {"347", "60", "5.7833"},    {"90", "60", "1.5"},         {"60", "60", "1"},
        {"1", "3", "0.3333"},       {"2", "3", "0.6667"},        {"-2", "3", "-0.6667"},
        {"2", "-3", "-0.6667"},     {"0.0001", "2", "0"},  // 0.00005: a half, to the even 0
        {"0.0003", "2", "0.0002"},  {"-0.0003", "2", "-0.0002"}, {"0.0005", "-2", "-0.0002"},
        {"100.01", "8", "12.5012"},  // 12.50125: a half, to the even 2
        {"100.03", "8", "12.5038"},  // 12.50375: a half, to the even 8
        {"7.24996", "1", "7.25"},
    };
    for (const auto& c : cases) {
        const Currency got = Currency::Parse(c.dividend)->DividedBy(*Currency::Parse(c.divisor));
        EXPECT_EQ(got.Text(), c.quotient) << c.dividend << " / " << c.divisor;
    }
    EXPECT_THROW(Units(10000).DividedBy(Currency()), ConversionError);
    EXPECT_THROW(Units(kMax).DividedBy(Units(5000)), ConversionError);  // twice the largest amount
}

TEST(Currency, ComparedAsAmounts) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // -1: a below b, 0: equal, 1: a above b
    };
    const Case cases[] = {
        {"7.24996", "7.25", 0},      {"7.25", "7.25004", 0},        {"7.2499", "7.25", -1},
        {"10.00504", "10.00499", 0}, {"-0.00004", "0", 0},          {"-0.0001", "0", -1},
        {"$1,000", "999.99995", 0},  {"1000.0001", "999.99995", 1},
    };
    for (const auto& c : cases) {
        const Currency a = *Currency::Parse(c.a);
        const Currency b = *Currency::Parse(c.b);
        const int order = a < b ? -1 : (a > b ? 1 : 0);
        EXPECT_EQ(order, c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(a == b, c.order == 0) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(Currency::Parse("0.00004")->IsZero());
    EXPECT_FALSE(Currency::Parse("0.00005000001")->IsZero());
}

TEST(Currency, TextAndNumberForWriting) {
    struct Case {
        int64_t units;
        const char* text;
        double number;
    };
    const Case cases[] = {
        {166666, "16.6666", 16.6666},
        {125000, "12.5", 12.5},
        {-30000, "-3", -3},
        {0, "0", 0},
        {-1, "-0.0001", -0.0001},
        {500, "0.05", 0.05},
        {109999, "10.9999", 10.9999},
        {kMax, "922337203685477.5807", 922337203685477.5807},
        {kMin, "-922337203685477.5808", -922337203685477.5808},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Units(c.units).Text(), c.text) << c.units;
        EXPECT_EQ(Units(c.units).ToNumber(), c.number) << c.units;
    }
}

}  // namespace
}  // namespace zentio

// The fast reading of plain numbers must give exactly the number the general numeric conversion gives, for
// every plain text up to its length limit, and leave everything else to it.
#include "runtime/plain_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "runtime/legacy.h"

namespace zentio {
namespace {

// The nearest double to the decimal `t` writes, as the general conversion reads it: the numeric conversion
// itself begins with the fast reading, so the reference is the correctly rounded reading of the library.
uint64_t Nearest(const std::string& t) {
    double d = 0;
    std::from_chars(t.data(), t.data() + t.size(), d);
    EXPECT_EQ(std::bit_cast<uint64_t>(d), std::bit_cast<uint64_t>(CDbl(t))) << t;
    return std::bit_cast<uint64_t>(d);
}

TEST(PlainNumber, GivesTheGeneralConversionsNumberBitForBit) {
    const char* table[] = {"0",
                           "-0",
                           "40",
                           "8.50",
                           "001226",
                           "2.50",
                           "4.25",
                           "0.1",
                           "0.3",
                           "-2",
                           "123456789012345",
                           "1234567890123456",
                           "12345678901234567",
                           "0.000000000000001",
                           "9007199254740993",
                           "999999999999999.",
                           "1.",
                           "-.5",
                           "0.07",
                           "33.33",
                           "1e5"};
    for (const char* t : table) {
        double d = 0;
        if (!PlainNumber(t, d)) continue;  // "-.5", "1e5": not plain, left to the general conversion
        EXPECT_EQ(std::bit_cast<uint64_t>(d), Nearest(t)) << t;
    }
    double d = 0;
    EXPECT_FALSE(PlainNumber("1e5", d));
    EXPECT_FALSE(PlainNumber("-.5", d));
    EXPECT_FALSE(PlainNumber("1.2.3", d));
    EXPECT_FALSE(PlainNumber("123456789012345678", d));  // longer than the limit

    // Random digit strings of every length and decimal place.
    std::mt19937_64 random(20261214);
    int checked = 0, differing = 0;
    for (int i = 0; i < 200000; ++i) {
        const int length = 1 + static_cast<int>(random() % 16);
        std::string t = random() % 4 == 0 ? "-" : "";
        for (int k = 0; k < length; ++k) t += static_cast<char>('0' + random() % 10);
        const int point = static_cast<int>(random() % static_cast<uint64_t>(length + 1));
        if (point < length) t.insert(t.size() - static_cast<size_t>(point), 1, '.');
        if (!PlainNumber(t, d)) continue;
        ++checked;
        differing += std::bit_cast<uint64_t>(d) != Nearest(t);
    }
    EXPECT_GT(checked, 150000);
    EXPECT_EQ(differing, 0);
}

// A number whose text is kept as read is written as that text instead of its number's own text, so the flag
// may be set only where the two are the same characters.
TEST(PlainNumber, KeepsTheTextAsReadOnlyWhereTheNumberWritesAsIt) {
    struct Case {
        const char* text;
        bool asRead;
    };
    const Case table[] = {
        {"0", true},        {"40", true},
        {"8.5", true},      {"-2", true},
        {"-0.5", true},     {"0.0001", true},
        {"33.33", true},    {"123456789012345", true},
        {"-0", false},      {"08", false},
        {"000", false},     {"8.50", false},
        {"1.0", false},     {"5.", false},
        {"0.00009", false}, {"0.0", false},
        {"-0.0", false},    {"1234567890123456", false},
    };
    for (const Case& c : table) {
        double d = 0;
        bool asRead = false;
        ASSERT_TRUE(PlainNumber(c.text, d, asRead)) << c.text;
        EXPECT_EQ(asRead, c.asRead) << c.text;
        if (asRead) {
            EXPECT_EQ(NumberText(d), c.text);
        }
    }

    // Random texts: every one kept as read is the number's own text.
    std::mt19937_64 random(20261217);
    int kept = 0, differing = 0;
    for (int i = 0; i < 200000; ++i) {
        const int length = 1 + static_cast<int>(random() % 15);
        std::string t = random() % 4 == 0 ? "-" : "";
        for (int k = 0; k < length; ++k) t += static_cast<char>('0' + random() % 10);
        const int point = static_cast<int>(random() % static_cast<uint64_t>(length + 1));
        if (point < length) t.insert(t.size() - static_cast<size_t>(point), 1, '.');
        double d = 0;
        bool asRead = false;
        if (!PlainNumber(t, d, asRead) || !asRead) continue;
        ++kept;
        differing += NumberText(d) != t;
    }
    EXPECT_GT(kept, 20000);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace zentio

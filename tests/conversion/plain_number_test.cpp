// The fast reading of plain numbers must give exactly the number the general numeric conversion gives, for
// every plain text up to its length limit, and leave everything else to it.
#include "conversion/plain_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "runtime/legacy.h"

namespace zentio {
namespace {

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
        EXPECT_EQ(std::bit_cast<uint64_t>(d), std::bit_cast<uint64_t>(CDbl(std::string(t)))) << t;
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
        differing += std::bit_cast<uint64_t>(d) != std::bit_cast<uint64_t>(CDbl(t));
    }
    EXPECT_GT(checked, 150000);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace zentio

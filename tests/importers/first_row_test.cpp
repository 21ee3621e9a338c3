// A side file's row found by key in one step must be the row the rules' search from the top finds: the
// first row of the key, none for a key the file lacks, the rows the rules pass over never found; and a row
// whose key cannot be taken stops the search that reaches it, never one that ends before it.
#include "importers/common/first_row.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace zentio::test {
namespace {

// The search of the rules: the first row from the top whose key is `key`.
std::optional<size_t> SearchFromTop(const std::vector<std::optional<std::string>>& keys,
                                    const std::string& key) {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] && *keys[i] == key) return i;
    return std::nullopt;
}

TEST(FirstRow, FindsTheRowTheSearchFromTheTopFinds) {
    // Keys of two letters at most from a small set, so that tables repeat keys and searches miss; rows
    // without a key stand for rows the rules pass over.
    std::mt19937 random(20261218);
    const std::vector<std::string> letters = {"", "A", "B", "AB", "BA", "C"};
    for (int table = 0; table < 2000; ++table) {
        std::vector<std::optional<std::string>> keys(random() % 12);
        for (auto& k : keys)
            if (random() % 5 != 0) k = letters[random() % letters.size()];
        FirstRow index(keys.size(), [&](size_t i) { return keys[i]; });
        for (int search = 0; search < 10; ++search) {
            const std::string key = letters[random() % letters.size()];
            ASSERT_EQ(index.Find(key), SearchFromTop(keys, key))
                << "table " << table << ", key \"" << key << "\"";
        }
    }
}

TEST(FirstRow, TakesEachKeyOnceAndOnlyAsFarAsASearchGoes) {
    const std::vector<std::string> names = {"Ann", "Bob", "Ann", "Cy", "Dee"};
    std::vector<int> taken(names.size(), 0);
    FirstRow index(names.size(), [&](size_t i) -> std::optional<std::string> {
        ++taken[i];
        return names[i];
    });
    EXPECT_EQ(index.Find("Bob"), 1u);
    EXPECT_EQ(taken, (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_EQ(index.Find("Ann"), 0u);  // the first Ann, met on the way to Bob
    EXPECT_EQ(index.Find("Cy"), 3u);   // past the second Ann, which does not take the first's place
    EXPECT_EQ(index.Find("Eve"), std::nullopt);
    EXPECT_EQ(index.Find("Dee"), 4u);
    EXPECT_EQ(taken, (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST(FirstRow, ARowWhoseKeyCannotBeTakenStopsTheSearchThatReachesIt) {
    // Row 2 holds a value the rules stop on: a search that ends before it goes on, one that reaches it
    // stops there, as the search from the top does, and so does every later search that has to pass it.
    const std::vector<std::string> numbers = {"1001", "1002", "BAD", "1004"};
    FirstRow index(numbers.size(), [&](size_t i) -> std::optional<std::string> {
        if (numbers[i] == "BAD") throw std::runtime_error("row 3");
        return numbers[i];
    });
    EXPECT_EQ(index.Find("1002"), 1u);
    EXPECT_THROW(index.Find("1004"), std::runtime_error);
    EXPECT_EQ(index.Find("1001"), 0u);
    EXPECT_THROW(index.Find("9999"), std::runtime_error);
}

TEST(FirstRow, PairKeysOfDifferentPairsDiffer) {
    EXPECT_NE(PairKey("1", "23"), PairKey("12", "3"));
    EXPECT_NE(PairKey("", "1:1"), PairKey("1:", "1"));
    EXPECT_EQ(PairKey("1001", "12.50"), PairKey("1001", "12.50"));
}

TEST(FirstRow, NumberOrTextKeysMatchAsNumbersOrElseAsTexts) {
    struct Pair {
        std::string a, b;
        bool same;
    };
    const Pair kPairs[] = {
        {"0085", "85", true}, {"40", "40.00", true}, {"0", "-0", true},     {"12.5", "12.50", true},
        {"85", "86", false},  {"ANN", "ANN", true},  {"ANN", "ann", false}, {"", "", true},
        {"", "0", false},     {"x85", "85", false},  {"85x", "85", false},  {"'85", "85", false},
    };
    for (const Pair& p : kPairs)
        EXPECT_EQ(NumberOrTextKey(p.a) == NumberOrTextKey(p.b), p.same)
            << "\"" << p.a << "\", \"" << p.b << "\"";
}

}  // namespace
}  // namespace zentio::test

// The code page at the program's borders: UTF-8 and Windows-1252 both ways, and what cannot cross.
#include "runtime/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace zentio {
namespace {

TEST(CodePage, Utf8To1252MapsWhatTheCodePageHoldsAndMarksTheRest) {
    struct Case {
        const char* utf8;
        const char* cp1252;
        bool exact;
    };
    const Case cases[] = {
        {"Jos\xc3\xa9", "Jos\xe9", true},  // e acute, Latin-1 range
        {"\xe2\x82\xac"
         "5",
         "\x80"
         "5",
         true},                                              // euro sign, from the 0x80-0x9F block
        {"\xc5\xa0\xc5\x93\xc5\xb8", "\x8a\x9c\x9f", true},  // S caron, oe, Y diaeresis
        {"\xc2\x81", "\x81", true},                          // a byte without a character crosses unchanged
        {"\xc2\x80", "?", false},                            // U+0080 has no byte: 0x80 is the euro sign
        {"\xe6\xbc\xa2", "?", false},                        // no such character in the code page
        {"\xf0\x9f\x98\x80", "?", false},                    // outside the basic plane
        {"a\xff"
         "b",
         "a?b", false},                  // not UTF-8 at all
        {"\xc3", "?", false},            // a sequence cut off
        {"\xc0\xaf", "??", false},       // an overlong form
        {"\xed\xa0\x80", "???", false},  // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8To1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(Utf8To1252Exact(c.utf8).has_value(), c.exact) << c.utf8;
    }
}

// Host names written decomposed: a letter and the one combining accent after it make one character; a
// mark with nothing to sit on, or that makes no character of the code page, stays a character it lacks.
TEST(CodePage, NamesComposeALetterAndItsAccent) {
    struct Case {
        const char* utf8;
        const char* name;
    };
    const Case cases[] = {
        {"Jose\xcc\x81", "Jos\xe9"},        // e, combining acute
        {"\xcc\x81tude", "?tude"},          // a mark at the start
        {"1\xcc\x81", "1?"},                // on a digit
        {"\xc3\xa9\xcc\x81", "\xe9?"},      // on a letter that has its accent already
        {"e\xcc\x81\xcc\x81", "\xe9?"},     // a second mark
        {"q\xcc\x81", "q?"},                // q acute is no character of the code page
        {"e\xcc", "e?"},                    // a mark cut off
        {"S\xcc\x8c\xc3\xa9", "\x8a\xe9"},  // S caron, then a composed e acute
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8NameTo1252(c.utf8), c.name) << c.utf8;
        EXPECT_EQ(Utf8NameTo1252Exact(c.utf8).has_value(), std::string(c.name).find('?') == std::string::npos)
            << c.utf8;
    }
}

TEST(CodePage, EveryByteCrossesToUtf8AndBack) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8To1252Exact(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Cp1252ToUtf8("Jos\xe9 \x80"), "Jos\xc3\xa9 \xe2\x82\xac");
}

TEST(CodePage, NextUtf8CharWaitsForTheRestOfASequence) {
    char32_t ch = 0;
    EXPECT_EQ(NextUtf8Char("\xe2\x82", ch, false), 0u);  // more bytes may follow
    EXPECT_EQ(NextUtf8Char("\xe2\x82", ch, true), 1u);   // at the end they do not
    EXPECT_EQ(ch, kNotUtf8);
    EXPECT_EQ(NextUtf8Char("\xe2\x82\xac", ch, false), 3u);
    EXPECT_EQ(ch, 0x20ACu);
    EXPECT_EQ(NextUtf8Char("", ch), 0u);
}

}  // namespace
}  // namespace zentio

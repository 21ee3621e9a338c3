// Text functions: blanks-only trims, case mapping, 1-based cutting beyond the end, replace and fixed width.
#include <gtest/gtest.h>

#include <string>

#include "runtime/legacy.h"

namespace zentio {
namespace {

TEST(Text, TrimsRemoveBlanksOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    // A tab is no blank: the last space goes, then the tab before it stops the trim.
    EXPECT_EQ(Trim("\ta\t "), "\ta\t");
    EXPECT_EQ(Trim(" \t "), "\t");
    EXPECT_EQ(Trim("    "), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(LTrim("  a  "), "a  ");
    EXPECT_EQ(RTrim("  a  "), "  a");
    EXPECT_EQ(RTrim("a\r"), "a\r");
}

TEST(Text, CaseMappingCoversWindows1252Letters) {
    EXPECT_EQ(UCase("abc xyz 123"), "ABC XYZ 123");
    EXPECT_EQ(LCase("ABC XYZ 123"), "abc xyz 123");
    // The distance between cases varies, so subtracting 0x20 is not enough: E9 to C9 is 0x20, 9A
    // to 8A is 0x10, FF to 9F is 0x60.
    EXPECT_EQ(UCase("\xe9\xe0\xfc\x9a\xff"),
              "\xc9\xc0\xdc\x8a\x9f");  // e-acute a-grave u-umlaut s-caron y-umlaut
    EXPECT_EQ(LCase("\xc9\xc0\xdc\x8a\x9f"), "\xe9\xe0\xfc\x9a\xff");
    // Subtracting 0x20 from F7 would give D7, turning the division sign into the multiplication
    // sign.
    EXPECT_EQ(UCase("\xdf\xf7"), "\xdf\xf7");  // sharp s and the division sign have no other case
    EXPECT_EQ(LCase("\xd7"), "\xd7");          // nor has the multiplication sign
}

TEST(Text, CuttingIsOneBasedAndNeverFailsBeyondTheEnd) {
    struct Case {
        const char* text;
        int64_t start, length;
        const char* expected;
    };
    // A length of -1 takes the rest of the text. A start of 0 counts as 1 without shortening the
    // piece, so "abc", 0, 2 gives "ab", not "a".
    const Case cases[] = {
        {"abcdef", 2, 3, "bcd"}, {"abcdef", 1, -1, "abcdef"}, {"abcdef", 4, -1, "def"}, {"abc", 2, 10, "bc"},
        {"abc", 3, 1, "c"},      {"abc", 4, 1, ""},           {"abc", 9, -1, ""},       {"abc", 1, 0, ""},
        {"", 1, 5, ""},          {"abc", 0, 2, "ab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mid(c.text, c.start, c.length), c.expected) << c.text << " " << c.start << " " << c.length;
    }
    EXPECT_EQ(Mid("abcdef", 3), "cdef");
    EXPECT_EQ(Left("abc", 2), "ab");
    EXPECT_EQ(Left("abc", 5), "abc");
    EXPECT_EQ(Left("abc", 0), "");
    // Here -1 yields nothing, unlike the length of Mid.
    EXPECT_EQ(Left("abc", -1), "");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 9), "abc");
    EXPECT_EQ(Right("abc", 0), "");
}

TEST(Text, Search) {
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    // The result counts from the beginning of the text, not from the start position: 6, not 3.
    EXPECT_EQ(InStr("abcabc", "c", 4), 6);
    EXPECT_EQ(InStr("abcabc", "bc", 3), 5);
    EXPECT_EQ(InStr("abc", "x"), 0);
    EXPECT_EQ(InStr("abc", "c", 9), 0);
    EXPECT_EQ(InStr("abc", "C"), 0);  // case-sensitive
    EXPECT_EQ(InStr("abc", ""), 1);
    EXPECT_EQ(InStr("", "a"), 0);
    EXPECT_EQ(InStrRev("C:\\in\\time.csv", "\\"), 6);
    EXPECT_EQ(InStrRev("abc", "x"), 0);
    // Searched from the end, yet the position still counts from the left.
    EXPECT_EQ(InStrRev("abab", "ab"), 3);
}

TEST(Text, ReplaceSpaceAndFixedWidth) {
    EXPECT_EQ(Replace("a,b,,c", ",", ";"), "a;b;;c");
    // Matches are taken left to right without overlap, and the third "a" has no partner left.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("1 2 3", " ", ""), "123");
    // An empty search text leaves the input unchanged.
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(0), "");
    EXPECT_EQ(Space(-2), "");

    EXPECT_EQ(FixedWidth("abc", 5), "abc  ");
    EXPECT_EQ(FixedWidth("abcdef", 3), "abc");
    EXPECT_EQ(FixedWidth("abc", 3), "abc");
    EXPECT_EQ(FixedWidth("", 2), "  ");
    EXPECT_EQ(FixedWidth("  x", 4), "  x ");  // left-aligned as given, not trimmed
    EXPECT_EQ(FixedWidth("abc", 0), "");
}

}  // namespace
}  // namespace zentio

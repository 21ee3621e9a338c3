// Number formats and what they make of a number: a date, a time, both, or a plain number. The same code
// decides for .xlsx, .ods and .xls, so a format reads alike in all three.
#include <gtest/gtest.h>

#include <string>

#include "platform/sheets/sheet_store.h"

namespace zentio {
namespace {

// Each code's kind worked out from the rule: only d, m, y, h, s (and AM/PM, A/P) outside quotes, brackets,
// escapes and the character after "_" or "*" make a date or time, as do the elapsed [h], [m], [s]; "m"
// beside hours or seconds is minutes, anywhere else the month; the first section alone decides.
TEST(SheetsFormats, DateNessOfNumberFormats) {
    struct Case {
        const char* code;
        bool date, time;
    } cases[] = {
        // Numbers, texts and the characters that show as they are.
        {"General", false, false},
        {"0.00", false, false},
        {"@", false, false},
        {"0.00E+00", false, false},
        {"#,##0.00_);(#,##0.00)", false, false},
        {"0_h", false, false},         // "_" leaves the width of "h"
        {"*-#,##0.00", false, false},  // "*" fills with "-"
        {"*d#,##0", false, false},     // ... or with "d"
        {"\\d0", false, false},
        {"0\\h\\r\\s", false, false},
        {"\"hrs\" 0.00", false, false},
        {"0.00 \"days\"", false, false},
        {"\"d", false, false},  // a quote never closed: nothing after it counts
        // Excel's eight colours in any case, numbered colours, conditions and locale tags show nothing.
        {"[Black]0.00", false, false},
        {"[Blue]0.00", false, false},
        {"[CYAN]0.00", false, false},
        {"[Green]0.00", false, false},
        {"[Magenta]0.00", false, false},
        {"[magenta]#,##0.00", false, false},
        {"[red]0.00", false, false},
        {"[White]0.00", false, false},
        {"[Yellow]0.00", false, false},
        {"[Color10]0.00", false, false},
        {"[Red]0.00;[Blue]-0.00", false, false},
        {"[>100]0.00;[<=5]0.0;0", false, false},
        {"[Red][>40]0.00", false, false},
        {"[$-409]0.00", false, false},
        {"[$\x80-407]#,##0.00", false, false},  // the euro sign
        {"[Magenta]", false, false},
        // Sections: the first decides; the others hold no date of the number shown.
        {"0.00;[Red]-0.00;\"zero\";@", false, false},
        {"0;\"d\"", false, false},
        {"0.00;m/d/yyyy", false, false},
        {"m/d/yyyy;0.00", true, false},
        // Dates and times.
        {"m/d/yyyy", true, false},
        {"yyyy-mm-dd", true, false},
        {"mmm-yy", true, false},
        {"DD/MM/YYYY", true, false},
        {"[$-409]mmmm d, yyyy;@", true, false},
        {"[Magenta]m/d/yyyy", true, false},
        {"h:mm AM/PM", false, true},
        {"mm:ss", false, true},
        {"[$-F400]h:mm:ss AM/PM", false, true},
        {"yyyy-mm-dd hh:mm", true, true},
        {"[$-409]m/d/yy h:mm AM/PM;@", true, true},
        // Elapsed time, in brackets of one letter once or more.
        {"[h]:mm:ss", false, true},
        {"[hh]:mm", false, true},
        {"[H]", false, true},
        {"[m]", false, true},
        {"[mm]:ss", false, true},
        {"[s]", false, true},
        {"[ss].00", false, true},
        {"[Magenta][h]:mm", false, true},
        {"[hm]0", false, false},  // two letters: no unit of time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const DateStyle s = FormatCodeDateStyle(c.code);
        EXPECT_EQ(s.date, c.date);
        EXPECT_EQ(s.time, c.time);
    }
    EXPECT_TRUE(BuiltinDateStyle(14).date);
    EXPECT_TRUE(BuiltinDateStyle(22).date && BuiltinDateStyle(22).time);
    EXPECT_TRUE(BuiltinDateStyle(46).time);
    EXPECT_FALSE(BuiltinDateStyle(2).Any());
    EXPECT_FALSE(BuiltinDateStyle(49).Any());  // "@", text
}

}  // namespace
}  // namespace zentio

// The input file list filters by the system's mask the way a Windows file list does.
#include "platform/paths/file_mask.h"

#include <gtest/gtest.h>

namespace zentio {
namespace {

struct MaskCase {
    const char* mask;
    const char* name;
    bool matches;
};

TEST(FileMask, FiltersLikeAWindowsFileList) {
    const MaskCase cases[] = {
        {"*.csv", "hours.csv", true},
        {"*.csv", "HOURS.CSV", true},  // names compared without case
        {"*.csv", "hours.csv.bak", false},
        {"*.csv", "hourscsv", false},
        {"*.xls", "book.xlsx", false},  // no short-name aliasing
        {"*.xls;*.xlsx", "book.xlsx", true},
        {"*.xls;*.xlsx", "book.XLS", true},
        {"*.xls;*.xlsx", "book.csv", false},
        {"*.txt;*.f3x;*.m2t;extpay*;*.I11;*.K11;*.N11", "EXTPAY0412.dat", true},
        {"*.txt;*.f3x;*.m2t;extpay*;*.I11;*.K11;*.N11", "store.i11", true},
        {"*.txt;*.f3x;*.m2t;extpay*;*.I11;*.K11;*.N11", "store.i12", false},
        {"*.*", "README", true},  // "*.*" also takes names without a dot
        {"*.*", "a.b.c", true},
        {"*.", "README", true},
        {"*.", "readme.txt", false},
        {"*", ".hidden", true},
        {"data?.txt", "data1.txt", true},
        {"data?.txt", "data12.txt", false},
        {" *.csv ; *.txt ", "a.txt", true},  // blanks around the patterns
        {"*.prn", "report.prn", true},
        {"", "x.csv", false},
        {"*.csv;", "x.csv", true},
        {"*.csv", "", false},
        // Accented letters (Windows-1252, as the list shows names) compare without case too.
        {"n\xF3mina*.csv", "N\xD3MINA 12.CSV", true},  // o acute
        {"*.\xE9t\xE9", "paie.\xC9T\xC9", true},       // e acute
        {"\x9A*", "\x8Atefan.txt", true},              // s caron
        {"n\xF3mina*", "nomina.csv", false},           // an accent is no case
        {"?.csv", "\xE9.csv", true},                   // one character is one byte
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(MaskMatches(c.mask, c.name), c.matches)
            << "mask \"" << c.mask << "\" name \"" << c.name << "\"";
}

TEST(FileMask, ManyStarsOnALongNameStayFast) {
    const std::string name(5000, 'a');
    EXPECT_FALSE(MaskMatches("*a*a*a*a*a*a*a*a*b", name));
    EXPECT_TRUE(MaskMatches("*a*a*a*a*a*a*a*a*a", name));
}

}  // namespace
}  // namespace zentio

// The tests that tell a record cut short by the end of the data (a full disk, an interrupted copy) from a
// complete one: a line that merely lacks its trailing blanks stays complete; and a file whose lines only a
// closing line ends, which a file cut at a line end does not reach.
#include "importers/common/cut_short.h"

#include <string>

#include "conversion/reader_loops.h"
#include "conversion/run_frame_fixture.h"
#include "importers/common/line_records.h"

namespace zentio::test {
namespace {

// "" when `check` passes, else the failure's text.
template <class F>
std::string Failure(F check) {
    try {
        check();
    } catch (const RunFailure& e) {
        return e.what();
    }
    return {};
}

TEST(CutShort, RightAlignedNumbersMustBeFinished) {
    // Hours right-aligned in positions 5 to 10.
    const FixedField hours{"the hours", 5, 6};
    struct Case {
        const char* line;
        const char* failure;
    } cases[] = {
        {"EMP1 12.50", ""},    // the number reaches its last position: whole
        {"EMP1 12.50  ", ""},  // trailing blanks
        {"EMP1", ""},          // the positions are not reached: blank, as trailing blanks are
        {"EMP1   ", ""},       // blanks only so far: nothing begun
        {"EMP1 12.5", "the line ends at position 9, inside the hours (positions 5-10)"},
        {"EMP1 1", "the line ends at position 6, inside the hours (positions 5-10)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Failure([&] { RequireNumbersFinished(c.line, {hours}); }), c.failure) << c.line;
}

TEST(CutShort, ValuesTheLayoutAlwaysFillsMustBeReached) {
    EXPECT_EQ(Failure([] {
                  RequireReaches("ABCD0042", {"the flags", 45, 6});
              }),
              "the line ends at position 8, before the flags (positions 45-50)");
    EXPECT_EQ(Failure([] {
                  RequireReaches("0042  12", {"the hours", 5, 6});
              }),
              "the line ends at position 8, inside the hours (positions 5-10)");
    EXPECT_EQ(Failure([] { RequireReaches("0042  12.50", {"the hours", 5, 6}); }), "");
    // A left-aligned value whose trailing blanks may be missing: its first position is enough.
    EXPECT_EQ(Failure([] { RequireReaches("0042 D", {"the branch", 6, 6}, true); }), "");
    EXPECT_EQ(Failure([] {
                  RequireReaches("0042 ", {"the branch", 6, 6}, true);
              }),
              "the line ends at position 5, before the branch (positions 6-11)");
    EXPECT_EQ(Failure([] {
                  RequireReaches("0042 ", {"the type", 6, 1}, true);
              }),
              "the line ends at position 5, before the type (position 6)");
}

TEST(CutShort, DelimitedLinesAndSocialSecurityNumbers) {
    EXPECT_EQ(Failure([] { SplitFieldsAtLeast("AK1,1,1100", 11); }), "the line ends after 3 of 11 fields");
    EXPECT_EQ(SplitFieldsAtLeast("AK1,1,1100,,,,,,,,", 11).size(), 11u);
    // The number as the line's last field: nine digits, with or without dashes, or none at all.
    for (const char* whole : {",,,987-65-4321", ",,,987654321", ",,,987-6,Host", ",,,", ",,"})
        EXPECT_EQ(Failure([&] { RequireWholeSsn(whole, 4); }), "") << whole;
    EXPECT_EQ(Failure([] { RequireWholeSsn(",,,987-6", 4); }),
              "the line ends inside the social security number (field 4)");
}

// A layout whose every line carries columns after the ones read: the data ending right after the read fields,
// without a line end, was cut inside the last one; a line written that way, with its line end, is complete.
TEST_F(RunFrameTest, RequiredRestTellsACutLastLineFromAShortLineWithItsEnd) {
    std::string a, b, rest;
    const Into targets[] = {Into(&a), Into(&b)};
    files.Open(1, WriteInput("r.csv", "x,1,more\r\ny,2\r\nz,3"), OpenMode::Text);
    EXPECT_EQ(ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest, RestRule::Required),
              ReadResult::Record);
    EXPECT_EQ(rest, "more");
    EXPECT_EQ(ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest, RestRule::Required),
              ReadResult::Record);
    EXPECT_EQ(b, "2");
    EXPECT_EQ(Failure([&] { ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest, RestRule::Required); }),
              "the data ends after the 2 fields read, before the columns that follow them");
}

// Only the last line, read without its line end, can be a fragment of a cut line: blank, or ending before
// what tells its kind. The same characters in the middle of the data, followed by a line end, are a line as
// written.
TEST_F(RunFrameTest, AFragmentAtTheVeryEndIsNotPassedOverAsALine) {
    struct Case {
        const char* data;
        size_t kindEnd;
        const char* failure;  // for the last line; the lines before it always pass
    } cases[] = {
        {"1001 A\r\n  \r\nX\r\n1002 B\r\n", 2, ""},  // every line ends: blank and short lines as written
        // Blanks alone at the end are refused by the read itself, whatever the line's kind.
        {"1001 A\r\n ", 1,
         "line 2 holds only blanks and ends the data without a line end: a line cut short at its start"},
        {"1001 A\r\n1", 2, "the data ends inside a line (\"1\"), too short to show what kind of line it is"},
        {"1001 A\r\n10", 2, ""},  // reaches what tells its kind
        {"1001 A\r\n1002 B", 1, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        files.Open(1, WriteInput("f" + std::to_string(++n) + ".txt", c.data), OpenMode::Text);
        std::string line;
        const std::string failure = Failure([&] {
            while (ReadLine(ctx, 1, line) == ReadResult::Record) RejectEndFragment(ctx, 1, line, c.kindEnd);
        });
        EXPECT_EQ(failure, c.failure) << c.data;
        files.Close(1);
    }
}

TEST_F(RunFrameTest, WhereOnlyTheClosingLineEndsTheLinesTheDataMustReachIt) {
    // Lines read until one that begins with "TOTALS:"; the end of the data ends nothing.
    const ClosingLine totals{"report", "closing line \"TOTALS:\""};
    const std::string stop = "the report ends without its closing line \"TOTALS:\"";
    struct Case {
        const char* data;
        int lines;  // the lines read before the closing line, or before the stop
        std::string failure;
    } cases[] = {
        {"A 1\r\nB 2\r\nTOTALS: 3\r\nafter\r\n", 2, ""},  // nothing after the closing line is read
        {"A 1\r\nB 2\r\nTOTALS: 3", 2, ""},               // the closing line lacks only its line end
        {"A 1\r\nB 2\r\n", 2, stop},                      // cut at a line end: looks whole, and is not
        {"A 1\r\nB 2\r\nTOT", 3, stop},                   // cut inside the closing line
        {"", 0, stop},
    };
    int n = 0;
    for (const Case& c : cases) {
        files.Open(1, WriteInput("c" + std::to_string(++n) + ".txt", c.data), OpenMode::Text);
        std::string line;
        int lines = 0;
        const std::string failure = Failure([&] {
            for (ReadLineBefore(ctx, 1, line, totals); !line.starts_with("TOTALS:");
                 ReadLineBefore(ctx, 1, line, totals))
                ++lines;
        });
        EXPECT_EQ(failure, c.failure) << c.data;
        EXPECT_EQ(lines, c.lines) << c.data;
        files.Close(1);
    }
}

}  // namespace
}  // namespace zentio::test

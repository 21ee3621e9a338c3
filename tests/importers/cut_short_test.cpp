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

// The same with the place the failure names: " (line 3)", " (after line 2, at the end)".
template <class F>
std::string FailureAt(F check) {
    try {
        check();
    } catch (const RunFailure& e) {
        const StopFacts& f = e.facts();
        return std::string(e.what()) + (f.atEnd ? " (after line " : " (line ") + std::to_string(f.line) +
               (f.atEnd ? ", at the end)" : ")");
    }
    return {};
}

// The tests of a line as the last line of a file: no file is open, so the data has ended there.
class CutShort : public RunFrameTest {};

TEST_F(CutShort, RightAlignedNumbersMustBeFinished) {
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
        {"EMP1 12.5", "The file ends at character 9 of the line, inside the hours (characters 5-10)."},
        {"EMP1 1", "The file ends at character 6 of the line, inside the hours (characters 5-10)."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Failure([&] { RequireNumbersFinished(ctx, 1, c.line, {hours}); }), c.failure) << c.line;
}

TEST_F(CutShort, ValuesTheLayoutAlwaysFillsMustBeReached) {
    EXPECT_EQ(Failure([&] {
                  RequireReaches(ctx, 1, "ABCD0042", {"the flags", 45, 6});
              }),
              "The file ends at character 8 of the line, before the flags (characters 45-50).");
    EXPECT_EQ(Failure([&] {
                  RequireReaches(ctx, 1, "0042  12", {"the hours", 5, 6});
              }),
              "The file ends at character 8 of the line, inside the hours (characters 5-10).");
    EXPECT_EQ(Failure([&] { RequireReaches(ctx, 1, "0042  12.50", {"the hours", 5, 6}); }), "");
    // A left-aligned value whose trailing blanks may be missing: its first position is enough.
    EXPECT_EQ(Failure([&] { RequireReaches(ctx, 1, "0042 D", {"the branch", 6, 6}, true); }), "");
    EXPECT_EQ(Failure([&] {
                  RequireReaches(ctx, 1, "0042 ", {"the branch", 6, 6}, true);
              }),
              "The file ends at character 5 of the line, before the branch (characters 6-11).");
    EXPECT_EQ(Failure([&] {
                  RequireReaches(ctx, 1, "0042 ", {"the type", 6, 1}, true);
              }),
              "The file ends at character 5 of the line, before the type (character 6).");
}

TEST_F(CutShort, DelimitedLinesAndSocialSecurityNumbers) {
    EXPECT_EQ(Failure([&] { RequireFields(ctx, 1, 3, 11); }),
              "The file ends after 3 of the 11 fields of a record.");
    EXPECT_EQ(Failure([&] { RequireFields(ctx, 1, 11, 11); }), "");
    // The number as the line's last field: nine digits, with or without dashes, or none at all.
    for (const char* whole : {",,,987-65-4321", ",,,987654321", ",,,987-6,Host", ",,,", ",,"})
        EXPECT_EQ(Failure([&] { RequireWholeSsn(whole, 4); }), "") << whole;
    EXPECT_EQ(Failure([] { RequireWholeSsn(",,,987-6", 4); }),
              "The file ends inside the social security number (field 4).");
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
    EXPECT_EQ(
        FailureAt([&] { ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest, RestRule::Required); }),
        "The file ends after field 2, before the fields that follow it on its line. (line 3)");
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
         "The file ends with a line of blanks, too short to show what kind of line it is. (line 2)"},
        {"1001 A\r\n1", 2, "The file ends with \"1\", too short to show what kind of line it is. (line 2)"},
        {"1001 A\r\n10", 2, ""},  // reaches what tells its kind
        {"1001 A\r\n1002 B", 1, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        files.Open(1, WriteInput("f" + std::to_string(++n) + ".txt", c.data), OpenMode::Text);
        std::string line;
        const std::string failure = FailureAt([&] {
            while (ReadLine(ctx, 1, line) == ReadResult::Record) RejectEndFragment(ctx, 1, line, c.kindEnd);
        });
        EXPECT_EQ(failure, c.failure) << c.data;
        files.Close(1);
    }
}

// A report whose lines are told by the marker they open with: a last line without its line end that is the
// start of a marker, shorter than it, may have been cut from a line of that kind.
TEST_F(RunFrameTest, AMarkerBegunAtTheVeryEndIsNotPassedOver) {
    const std::string end = ", too short to show what kind of line it is. (line 2)";
    struct Case {
        const char* data;
        std::string failure;  // for the last line; the lines before it always pass
    } cases[] = {
        {"head\r\nTot", "The file ends with \"Tot\"" + end},
        {"head\r\n**", "The file ends with \"**\"" + end},
        {"head\r\nTotal", ""},       // the whole marker: the line's kind shows
        {"head\r\n*** Emp 12", ""},  // past the marker
        {"head\r\nTo", "The file ends with \"To\"" + end},
        {"head\r\nTx", ""},       // the start of no marker: left to the rules
        {"Tot\r\nhead\r\n", ""},  // the same characters as a line in the middle, with its line end
        {"head\r\nTot\r\n", ""},  // or as the last line with its line end
    };
    int n = 0;
    for (const Case& c : cases) {
        files.Open(1, WriteInput("m" + std::to_string(++n) + ".txt", c.data), OpenMode::Text);
        std::string line;
        const std::string failure = FailureAt([&] {
            while (ReadLine(ctx, 1, line) == ReadResult::Record)
                RejectMarkerFragment(ctx, 1, line, {"Total", "***"});
        });
        EXPECT_EQ(failure, c.failure) << c.data;
        files.Close(1);
    }
}

TEST_F(RunFrameTest, WhereOnlyTheClosingLineEndsTheLinesTheDataMustReachIt) {
    // Lines read until one that begins with "TOTALS:"; the end of the data ends nothing.
    const ClosingLine totals{"closing line \"TOTALS:\""};
    // The stop stands at the end of the file, after its last line.
    const std::string stop = "The file ends without its closing line \"TOTALS:\". (after line ";
    struct Case {
        const char* data;
        int lines;  // the lines read before the closing line, or before the stop
        std::string failure;
    } cases[] = {
        {"A 1\r\nB 2\r\nTOTALS: 3\r\nafter\r\n", 2, ""},    // nothing after the closing line is read
        {"A 1\r\nB 2\r\nTOTALS: 3", 2, ""},                 // the closing line lacks only its line end
        {"A 1\r\nB 2\r\n", 2, stop + "2, at the end)"},     // cut at a line end: looks whole, and is not
        {"A 1\r\nB 2\r\nTOT", 3, stop + "3, at the end)"},  // cut inside the closing line
        {"", 0, stop + "0, at the end)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        files.Open(1, WriteInput("c" + std::to_string(++n) + ".txt", c.data), OpenMode::Text);
        std::string line;
        int lines = 0;
        const std::string failure = FailureAt([&] {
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

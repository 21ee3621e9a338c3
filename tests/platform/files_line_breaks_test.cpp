// A line feed alone typed inside a line of CR LF text: every read of a numbered file (whole lines, fields one
// by one, records of fields, fields seen where they lie) stops at it naming the line and the characters
// before the break, and keeps reading the line feeds that end lines of parts written with LF.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/line_breaks.h"
#include "temp_drive.h"

namespace zentio {
namespace {

using testing::TempDrive;

struct BreakCase {
    const char* name;
    std::string bytes;
    // The line the read stops at and the characters before the break there; nullopt where the file reads.
    std::optional<int64_t> line;
    int64_t column = 0;
    std::vector<std::string> lines = {};  // the lines a file that reads gives
};

const BreakCase kCases[] = {
    {"value_broken_after_a_comma", "a,1\r\nb,\n2\r\nc,3\r\n", 2, 2},
    {"value_over_three_lines", "a\r\nb\nc\nd\r\n", 2, 1},
    {"two_line_feeds_in_one_value", "a\r\nb\n\nc\r\n", 2, 1},
    {"whole_record_ended_by_a_line_feed", "a,1\r\nb,2\nc,3\r\n", 2, 3},
    {"last_line_without_its_line_end", "a\r\nb\nc", 2, 1},
    {"between_cr_cr_lf_lines", "a\r\r\nb\nc\r\r\n", 2, 1},
    {"carriage_return_alone_is_a_character", "a\r\nb\rc\nd\r\n", 2, 3},
    {"line_feeds_then_a_line_end", "a\r\nb\nc\n\r\nd\r\n", 2, 1},
    {"part_written_with_lf_between_crlf_parts", "a\r\nb\r\nc\nd\ne\r\n", 3, 1},
    {"part_written_with_lf_at_the_end_unended", "a\r\nb\r\nc\nd", 3, 1},
    {"empty_line_written_with_lf", "a\r\n\nb\r\n", std::nullopt, 0, {"a", "", "b"}},
    {"two_empty_lines_written_with_lf", "a\r\n\n\nb\r\n", std::nullopt, 0, {"a", "", "", "b"}},
    {"line_ended_by_lf_before_an_empty_line", "a\r\nb\n\r\nc\r\n", std::nullopt, 0, {"a", "b", "", "c"}},
    {"the_same_among_cr_cr_lf_lines", "a\r\r\nb\n\r\r\nc\r\n", std::nullopt, 0, {"a", "b", "", "c"}},
    {"heading_written_apart", "h\na\r\nb\r\n", std::nullopt, 0, {"h", "a", "b"}},
    {"part_written_with_lf_at_the_end", "a\r\nb\r\nc\nd\n", std::nullopt, 0, {"a", "b", "c", "d"}},
    {"part_written_with_lf_first", "a\nb\nc\r\nd\r\n", std::nullopt, 0, {"a", "b", "c", "d"}},
    {"file_written_with_lf", "a\nb\nc", std::nullopt, 0, {"a", "b", "c"}},
};

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

// Runs `read` to the end of the file; the line and column of the break it stopped at, if any.
template <class Read>
std::optional<std::pair<int64_t, int64_t>> StopOf(const std::string& path, Read read) {
    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    try {
        while (read(files)) {
        }
    } catch (const FileReadError& e) {
        EXPECT_EQ(e.kind(), FileReadError::Kind::LineBreak) << e.what();
        EXPECT_EQ(e.path(), path);
        return std::make_pair(e.line(), e.column());
    }
    return std::nullopt;
}

TEST_P(LineBreaks, EveryReadStopsAtTheBreakOrReadsTheLines) {
    const BreakCase& c = GetParam();
    TempDrive drive;
    const std::string path = drive.Write("in.txt", c.bytes);
    std::vector<std::string> lines;
    const auto byLines = StopOf(path, [&](FileNumbers& f) {
        std::string line;
        if (!f.LineInput(1, line)) return false;
        lines.push_back(line);
        return true;
    });
    const auto byField = StopOf(path, [](FileNumbers& f) {
        Field field;
        return f.ReadField(1, field);
    });
    const auto byViews = StopOf(path, [](FileNumbers& f) {
        std::vector<FieldView> views(1);
        return f.ReadFieldViews(1, views);
    });
    if (c.line) {
        const auto byRecords = StopOf(path, [](FileNumbers& f) {
            std::vector<Field> fields(2);
            return f.ReadFields(1, fields);
        });
        // A line read names the characters before the break; so do the field reads, which meet it in the
        // same place.
        const std::pair<int64_t, int64_t> want{*c.line, c.column};
        EXPECT_EQ(byLines, want);
        EXPECT_EQ(byField, want);
        EXPECT_EQ(byViews, want);
        EXPECT_EQ(byRecords, want);
    } else {
        EXPECT_EQ(byLines, std::nullopt);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(byField, std::nullopt);
        EXPECT_EQ(byViews, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LineBreaks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A CR LF inside a quoted value that the field reader keeps over lines ends no line: the LFs of a file
// written with LF around it end lines as before.
TEST(LineBreaksQuoted, AQuotedCrLfInAFileOfLfLinesEndsNoLine) {
    TempDrive drive;
    const std::string path = drive.Write("in.txt", "h\n\"x\r\ny\",1\nz,2");
    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    Field field;
    std::vector<std::string> got;
    while (files.ReadField(1, field)) got.push_back(field.text);
    EXPECT_EQ(got, (std::vector<std::string>{"h", "x\r\ny", "1", "z", "2"}));
}

// A reader whose rules say what a line break inside a value is keeps it as a character and learns where it
// stood.
TEST(LineBreaksKept, AKeptBreakIsACharacterOfItsFieldAndNamed) {
    TempDrive drive;
    const std::string path = drive.Write("in.txt", "1,x\r\n4\n004,y\r\n");
    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    files.SetKeepLineBreaks(1, true);
    std::vector<Field> fields(2);
    ASSERT_TRUE(files.ReadFields(1, fields));
    EXPECT_TRUE(files.KeptBreaks(1).empty());
    ASSERT_TRUE(files.ReadFields(1, fields));
    EXPECT_EQ(fields[0].text, "4\n004");
    EXPECT_EQ(fields[1].text, "y");
    ASSERT_EQ(files.KeptBreaks(1).size(), 1u);
    EXPECT_EQ(files.KeptBreaks(1)[0].line, 2);
    EXPECT_EQ(files.KeptBreaks(1)[0].column, 1);
    EXPECT_EQ(files.KeptBreaks(1)[0].before, "4");
    // The line after the break is a line of its own as an editor counts them.
    EXPECT_EQ(files.LineNumber(1), 4);
}

// A break between a quoted value's closing quote and its comma is passed over with what stands there, and
// the line after it is still a line of its own: the lines named after it are the editor's.
TEST(LineBreaksKept, ABreakAfterAClosingQuoteCountsItsLine) {
    TempDrive drive;
    const std::string path = drive.Write("in.txt", "1,x\r\n\"4\"\n,y\r\nz,w\r\n");
    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    files.SetKeepLineBreaks(1, true);
    std::vector<Field> fields(2);
    ASSERT_TRUE(files.ReadFields(1, fields));
    ASSERT_TRUE(files.ReadFields(1, fields));
    EXPECT_EQ(fields[0].text, "4");
    EXPECT_EQ(fields[1].text, "y");
    EXPECT_EQ(files.LineNumber(1), 4);
    ASSERT_TRUE(files.ReadFields(1, fields));
    EXPECT_EQ(fields[0].text, "z");
    EXPECT_EQ(files.LastReadLine(1), 4);
}

// The rule over data held whole (the stored files) judges as the reads do.
TEST(LineBreaksWhole, TheRuleOverDataHeldWholeAgreesWithTheReads) {
    for (const BreakCase& c : kCases) {
        const std::string& d = c.bytes;
        std::optional<int64_t> line;
        int64_t n = 1;
        for (size_t i = 0; i < d.size(); ++i) {
            if (d[i] != '\n') continue;
            if ((i == 0 || d[i - 1] != '\r') && LineFeedBreaksLine(d, i)) {
                line = n;
                break;
            }
            ++n;
        }
        EXPECT_EQ(line, c.line) << c.name;
    }
}

}  // namespace
}  // namespace zentio

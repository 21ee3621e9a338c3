// The end of a record read over lines: the field reads run on across line ends as across commas, and a
// record's last field must end its line. A line that holds values after it (an extra separator, the empty
// fields a spreadsheet program pads at the end of every line when it saves a CSV again) stops the reader
// naming the line, before the next read could start inside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/files.h"
#include "temp_drive.h"

namespace zentio {
namespace {

using testing::TempDrive;
using Records = std::vector<std::vector<std::string>>;

struct RecordEndCase {
    const char* name;
    std::string bytes;
    size_t perRecord;
    Records records;   // the records that ended their lines, field texts as read
    int64_t stopLine;  // the line the first record that ends inside a line ends in; 0: none does
};

// Reads records of `perRecord` fields, ending each with EndRecord, in the three ways readers read fields:
// a record at a time, as views (cut in place where the record lies in the buffer), and field by field.
enum class Way { Fields, Views, OneByOne };

Records ReadAll(const std::string& path, const RecordEndCase& c, Way way, int64_t& stopLine) {
    FileNumbers files;
    files.Open(1, path, OpenMode::Byte);
    Records got;
    stopLine = 0;
    std::vector<Field> fields(c.perRecord);
    std::vector<FieldView> views(c.perRecord);
    try {
        for (;;) {
            std::vector<std::string> texts;
            if (way == Way::Fields) {
                if (!files.ReadFields(1, fields)) break;
                for (const Field& f : fields) texts.push_back(f.text);
            } else if (way == Way::Views) {
                if (!files.ReadFieldViews(1, views)) break;
                for (const FieldView& f : views) texts.push_back(std::string(f.text));
            } else {
                Field f;
                for (size_t i = 0; i < c.perRecord && files.ReadField(1, f); ++i) texts.push_back(f.text);
                if (texts.empty()) break;
            }
            files.EndRecord(1, c.perRecord);
            got.push_back(texts);
        }
    } catch (const FileReadError& e) {
        EXPECT_EQ(e.kind(), FileReadError::Kind::EndsInsideLine) << c.name << ": " << e.what();
        EXPECT_EQ(e.path(), path) << c.name;
        EXPECT_EQ(std::string(e.what()), "the record of " + std::to_string(c.perRecord) +
                                             " fields ends inside line " + std::to_string(e.line()) +
                                             ", which holds further fields after it")
            << c.name;
        stopLine = e.line();
    }
    return got;
}

class RecordEnd : public ::testing::TestWithParam<RecordEndCase> {};

TEST_P(RecordEnd, ARecordThatEndsInsideItsLineStopsNamingTheLine) {
    const RecordEndCase& c = GetParam();
    TempDrive drive;
    const std::string path = drive.Write("in.csv", c.bytes);
    for (Way way : {Way::Fields, Way::Views, Way::OneByOne}) {
        int64_t stopLine = 0;
        const Records got = ReadAll(path, c, way, stopLine);
        EXPECT_EQ(got, c.records) << c.name << " read " << static_cast<int>(way);
        EXPECT_EQ(stopLine, c.stopLine) << c.name << " read " << static_cast<int>(way);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Platform, RecordEnd,
    ::testing::Values(
        RecordEndCase{"records_that_end_their_lines", "a,b\r\nc,d\r\n", 2, {{"a", "b"}, {"c", "d"}}, 0},
        RecordEndCase{"last_line_without_line_end", "a,b\r\nc,d", 2, {{"a", "b"}, {"c", "d"}}, 0},
        RecordEndCase{"blanks_after_the_last_field", "a,b  \r\nc,d \r\n", 2, {{"a", "b"}, {"c", "d"}}, 0},
        RecordEndCase{"records_over_lines_ending_at_line_ends",
                      "a\r\nb,c\r\nd,e\r\nf\r\n",
                      3,
                      {{"a", "b", "c"}, {"d", "e", "f"}},
                      0},
        RecordEndCase{"quoted_field_holding_line_ends",
                      "\"a\r\nx\",b\r\n\"c\",\"d\"\r\n",
                      2,
                      {{"a\r\nx", "b"}, {"c", "d"}},
                      0},
        RecordEndCase{"two_empty_fields_padded_on_every_line", "a,b,,\r\nc,d,,\r\n", 2, {}, 1},
        RecordEndCase{"padding_from_the_second_line_on", "a,b\r\nc,d,,\r\ne,f,,\r\n", 2, {{"a", "b"}}, 2},
        RecordEndCase{"one_comma_after_the_last_field", "a,b\r\nc,d,\r\n", 2, {{"a", "b"}}, 2},
        RecordEndCase{"a_blank_after_the_last_comma", "a,b, \r\n", 2, {}, 1},
        RecordEndCase{"padding_after_a_quoted_last_field", "a,\"b\",,\r\n", 2, {}, 1},
        RecordEndCase{"an_extra_separator_inside_a_line", "a,b\r\nc,,d\r\ne,f\r\n", 2, {{"a", "b"}}, 2},
        RecordEndCase{"a_value_after_the_record", "a,b\r\nc,d,x\r\ne,f\r\n", 2, {{"a", "b"}}, 2},
        RecordEndCase{"record_over_lines_ending_inside_its_last", "a\r\nb,c\r\nd,e\r\n", 2, {}, 2},
        RecordEndCase{"padded_last_line_without_line_end", "a,b\r\nc,d,,", 2, {{"a", "b"}}, 2},
        RecordEndCase{"comma_at_the_end_of_the_data", "a,b,", 2, {}, 1},
        RecordEndCase{"lf_lines", "a,b\nc,d,,\n", 2, {{"a", "b"}}, 2},
        RecordEndCase{"cr_crlf_lines", "a,b\r\r\nc,d,,\r\r\n", 2, {{"a", "b"}}, 2},
        RecordEndCase{"cr_only_file", "a,b\rc,d,,\r", 2, {{"a", "b"}}, 2}),
    [](const ::testing::TestParamInfo<RecordEndCase>& info) { return std::string(info.param.name); });

// Far into a file larger than the read buffer, where records are cut in place, the padded line is named by
// its number.
TEST(RecordEndLarge, ThePaddedLineIsNamedFarIntoALargeFile) {
    TempDrive drive;
    std::string bytes;
    const int lines = 200000;
    for (int i = 1; i <= lines; ++i)
        bytes += std::to_string(i) + ",x,8.50" + (i == lines - 1 ? ",," : "") + "\r\n";
    const std::string path = drive.Write("in.csv", bytes);
    FileNumbers files;
    files.Open(1, path, OpenMode::Byte);
    std::vector<FieldView> rec(3);
    int read = 0;
    try {
        while (files.ReadFieldViews(1, rec)) {
            EXPECT_EQ(files.LineGoesOn(1), read + 1 == lines - 1);
            files.EndRecord(1, rec.size());
            ++read;
        }
        ADD_FAILURE() << "no stop";
    } catch (const FileReadError& e) {
        EXPECT_EQ(e.kind(), FileReadError::Kind::EndsInsideLine);
        EXPECT_EQ(e.line(), lines - 1);
    }
    EXPECT_EQ(read, lines - 2);
}

// A line read whole after a record takes the rest of its line: nothing of a field is left pending.
TEST(RecordEndLine, ALineReadLeavesNoLineGoingOn) {
    TempDrive drive;
    const std::string path = drive.Write("in.csv", "a,b,c\r\nd,e\r\n");
    FileNumbers files;
    files.Open(1, path, OpenMode::Byte);
    std::vector<Field> two(2);
    ASSERT_TRUE(files.ReadFields(1, two));
    EXPECT_TRUE(files.LineGoesOn(1));
    std::string rest;
    ASSERT_TRUE(files.LineInput(1, rest));
    EXPECT_EQ(rest, "c");
    EXPECT_FALSE(files.LineGoesOn(1));
    ASSERT_TRUE(files.ReadFields(1, two));
    EXPECT_NO_THROW(files.EndRecord(1, 2));
}

}  // namespace
}  // namespace zentio

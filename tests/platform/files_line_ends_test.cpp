// Line ends and quotes as every read of a numbered file takes them: whole lines, fields copied out (read
// field by field) and fields seen where they lie (cut in place where the record allows, else read field by
// field), and fixed-length records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/files.h"
#include "temp_drive.h"

namespace zentio {
namespace {

using testing::TempDrive;
using Records = std::vector<std::vector<std::string>>;

struct LineEndCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;     // LineInput
    std::vector<std::string> lineEnds;  // LastLineEnd after each line
    Records records;                    // two fields a record, through ReadFields and ReadFieldViews
};

Records ReadAllFields(FileNumbers& files) {
    Records got;
    std::vector<Field> rec(2);
    while (files.ReadFields(1, rec)) got.push_back({rec[0].text, rec[1].text});
    return got;
}

Records ReadAllViews(FileNumbers& files) {
    Records got;
    std::vector<FieldView> rec(2);
    while (files.ReadFieldViews(1, rec)) got.push_back({std::string(rec[0].text), std::string(rec[1].text)});
    return got;
}

class LineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnds, EveryReadEndsLinesAlike) {
    const LineEndCase& c = GetParam();
    TempDrive drive;
    const std::string path = drive.Write("in.txt", c.bytes);
    {
        FileNumbers files;
        files.Open(1, path, OpenMode::Text);
        std::vector<std::string> lines, ends;
        for (std::string line; files.LineInput(1, line);) {
            lines.push_back(line);
            ends.emplace_back(files.LastLineEnd(1));
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(ends, c.lineEnds);
    }
    {
        FileNumbers files;
        files.Open(1, path, OpenMode::Text);
        EXPECT_EQ(ReadAllFields(files), c.records);
    }
    {
        FileNumbers files;
        files.Open(1, path, OpenMode::Text);
        EXPECT_EQ(ReadAllViews(files), c.records);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Platform, LineEnds,
    ::testing::Values(
        LineEndCase{"lf_only", "a,1\nb,2\n", {"a,1", "b,2"}, {"\n", "\n"}, {{"a", "1"}, {"b", "2"}}},
        LineEndCase{
            "crlf_only", "a,1\r\nb,2\r\n", {"a,1", "b,2"}, {"\r\n", "\r\n"}, {{"a", "1"}, {"b", "2"}}},
        LineEndCase{"crlf_and_lf_mixed",
                    "a,1\r\nb,2\nc,3\r\nd,4",
                    {"a,1", "b,2", "c,3", "d,4"},
                    {"\r\n", "\n", "\r\n", ""},
                    {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        LineEndCase{"cr_only_file", "a,1\rb,2\r", {"a,1", "b,2"}, {"\r", "\r"}, {{"a", "1"}, {"b", "2"}}},
        LineEndCase{"lone_cr_inside_a_crlf_line",
                    "a\rx,1\r\nb,2\r\n",
                    {"a\rx,1", "b,2"},
                    {"\r\n", "\r\n"},
                    {{"a\rx", "1"}, {"b", "2"}}},
        LineEndCase{"lone_cr_inside_an_lf_line",
                    "a,1\nb\rx,2\nc,3\n",
                    {"a,1", "b\rx,2", "c,3"},
                    {"\n", "\n", "\n"},
                    {{"a", "1"}, {"b\rx", "2"}, {"c", "3"}}},
        LineEndCase{"lone_crs_before_a_comma_and_at_a_field_start",
                    "a\r\r,\r1\r\n",
                    {"a\r\r,\r1"},
                    {"\r\n"},
                    {{"a\r\r", "\r1"}}},
        LineEndCase{"cr_cr_lf_of_a_text_mode_writer",
                    "a,1\r\r\nb,2\r\r\n",
                    {"a,1", "b,2"},
                    {"\r\r\n", "\r\r\n"},
                    {{"a", "1"}, {"b", "2"}}},
        LineEndCase{"lone_cr_in_a_quoted_field",
                    "\"a\rx\",1\r\nb,2\r\n",
                    {"\"a\rx\",1", "b,2"},
                    {"\r\n", "\r\n"},
                    {{"a\rx", "1"}, {"b", "2"}}},
        LineEndCase{"lf_inside_a_quoted_field",
                    "\"a\nx\",1\nb,2\n",
                    {"\"a", "x\",1", "b,2"},
                    {"\n", "\n", "\n"},
                    {{"a\nx", "1"}, {"b", "2"}}},
        LineEndCase{"crs_that_end_the_data_end_the_last_line",
                    "a,1\r\nb,2\r",
                    {"a,1", "b,2"},
                    {"\r\n", "\r"},
                    {{"a", "1"}, {"b", "2"}}},
        // Many plain records that the in-place cut takes, one with a CR alone that it leaves to the field
        // reads, and plain ones again after it.
        LineEndCase{"lone_cr_among_records_cut_in_place",
                    [] {
                        std::string s;
                        for (int i = 0; i < 3000; ++i) s += "k,5\r\n";
                        s += "q\rr,6\nk,5\r\n";
                        return s;
                    }(),
                    [] {
                        std::vector<std::string> v(3000, "k,5");
                        v.insert(v.end(), {"q\rr,6", "k,5"});
                        return v;
                    }(),
                    [] {
                        std::vector<std::string> v(3000, "\r\n");
                        v.insert(v.end(), {"\n", "\r\n"});
                        return v;
                    }(),
                    [] {
                        Records r(3000, {"k", "5"});
                        r.push_back({"q\rr", "6"});
                        r.push_back({"k", "5"});
                        return r;
                    }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineEnds, ANumberFieldHoldingACrAloneIsText) {
    TempDrive drive;
    const std::string path = drive.Write("n.csv", "E1,8\r5\r\nE2,8.5\r\n");
    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    std::vector<Value> v(2);
    ASSERT_TRUE(files.ReadValues(1, v));
    EXPECT_EQ(v[1], Value("8\r5"));
    ASSERT_TRUE(files.ReadValues(1, v));
    EXPECT_EQ(v[1], Value(8.5));
}

TEST(LineEnds, FixedRecordsMixCrLfAndLfAndCountACrAsOneCharacter) {
    TempDrive drive;
    // Records of four characters and their line end (L = 6); the second ends in LF alone, the first holds a
    // CR in its second position.
    const std::string path = drive.Write("r.txt", "a\rbc\r\ndefg\nhijk\r\n");
    FileNumbers files;
    files.Open(1, path, OpenMode::Record, 6);
    std::string rec;
    ASSERT_EQ(files.GetRecord(1, rec), RecordRead::Complete);
    EXPECT_EQ(rec, "a\rbc\r\n");
    ASSERT_EQ(files.GetRecord(1, rec), RecordRead::Complete);
    EXPECT_EQ(rec, "defg\r\n");
    ASSERT_EQ(files.GetRecord(1, rec), RecordRead::Complete);
    EXPECT_EQ(rec, "hijk\r\n");
    EXPECT_EQ(files.GetRecord(1, rec), RecordRead::End);
}

TEST(LineEnds, FixedRecordsOpeningWithTheirLineEndMixCrLfAndLf) {
    // A layout whose records open with their line end (the file's first line is empty): records of four
    // characters after it (L = 6), each read by its own line end and handed on with CR LF; a CR alone is
    // data.
    const struct {
        const char* data;
        std::vector<std::string> records;
    } cases[] = {
        {"\r\nabcd\ndefg\r\nhijk", {"\r\nabcd", "\r\ndefg", "\r\nhijk"}},
        {"\nabcd\r\ndefg\nhijk\n", {"\r\nabcd", "\r\ndefg", "\r\nhijk"}},
        {"\nab\rc\r\ndefg", {"\r\nab\rc", "\r\ndefg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.data)));
        TempDrive drive;
        FileNumbers files;
        files.Open(1, drive.Write("r.txt", c.data), OpenMode::Record, 6, RecordLineEnd::First);
        std::string rec;
        for (const std::string& want : c.records) {
            ASSERT_EQ(files.GetRecord(1, rec), RecordRead::Complete);
            EXPECT_EQ(rec, want);
        }
        EXPECT_EQ(files.GetRecord(1, rec), RecordRead::End);
    }
}

// ---- quotes ----

struct QuoteCase {
    const char* name;
    std::string bytes;
    Records records;  // two fields a record
};

class Quotes : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(Quotes, ADoubledQuoteIsOneQuote) {
    const QuoteCase& c = GetParam();
    TempDrive drive;
    const std::string path = drive.Write("q.csv", c.bytes);
    FileNumbers a, b;
    a.Open(1, path, OpenMode::Text);
    b.Open(1, path, OpenMode::Text);
    EXPECT_EQ(ReadAllFields(a), c.records);
    EXPECT_EQ(ReadAllViews(b), c.records);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, Quotes,
    ::testing::Values(QuoteCase{"doubled_quote_with_a_comma_after_it",
                                "\"Smith \"\"Jr\"\", John\",8\r\nE2,9\r\n",
                                {{"Smith \"Jr\", John", "8"}, {"E2", "9"}}},
                      QuoteCase{"doubled_quote_without_a_comma", "\"O\"\"Neil\",8\r\n", {{"O\"Neil", "8"}}},
                      QuoteCase{"doubled_quote_ending_the_value", "\"ab\"\"\",8\n", {{"ab\"", "8"}}},
                      QuoteCase{"empty_quotes", "\"\",8\r\n", {{"", "8"}}},
                      QuoteCase{"a_quote_alone", "\"\"\"\",8\r\n", {{"\"", "8"}}},
                      QuoteCase{"quote_inside_an_unquoted_field_stays", "ab\"c,8\r\n", {{"ab\"c", "8"}}},
                      QuoteCase{"unterminated_quote_runs_to_the_end", "E1,\"ab,c", {{"E1", "ab,c"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Quotes, EmptyQuotesAreTheEmptyValueWhereANumberStands) {
    TempDrive drive;
    const std::string path = drive.Write("e.csv", "\"\",\"x\"\r\n");
    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    std::vector<Value> v(2);
    ASSERT_TRUE(files.ReadValues(1, v));
    EXPECT_TRUE(v[0].IsEmpty());
    EXPECT_EQ(v[1], Value("x"));
}

}  // namespace
}  // namespace zentio

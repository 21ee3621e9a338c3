// Reading inputs through numbered files: comma-delimited fields, whole lines, fixed-length records and the
// end test of each open mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "temp_drive.h"

namespace zentio {
namespace {

using testing::TempDrive;
using Records = std::vector<std::vector<std::string>>;

// ---- comma-delimited fields ----

struct FieldCase {
    const char* name;
    std::string bytes;
    size_t perRecord;
    Records records;         // complete records, field texts as read
    size_t incompleteAfter;  // 0: the data ends cleanly after the records; k: a last read stores k fields
};

class DelimitedFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DelimitedFields, ReadsRecordsAsTheFieldRulesSay) {
    const FieldCase& c = GetParam();
    TempDrive drive;
    const std::string path = drive.Write("in.csv", c.bytes);
    for (OpenMode mode : {OpenMode::Text, OpenMode::Byte}) {
        FileNumbers files;
        files.Open(1, path, mode);
        Records got;
        std::vector<Field> rec(c.perRecord);
        size_t incomplete = 0;
        try {
            while (files.ReadFields(1, rec)) {
                std::vector<std::string> texts;
                for (const Field& f : rec) texts.push_back(f.text);
                got.push_back(texts);
            }
        } catch (const FileReadError& e) {
            ASSERT_EQ(e.kind(), FileReadError::Kind::IncompleteRecord);
            incomplete = e.fieldsRead();
        }
        EXPECT_EQ(got, c.records) << c.name;
        EXPECT_EQ(incomplete, c.incompleteAfter) << c.name;
        EXPECT_TRUE(files.Eof(1)) << c.name;
    }
    // The same records as views.
    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    Records got;
    std::vector<FieldView> rec(c.perRecord);
    size_t incomplete = 0;
    try {
        while (files.ReadFieldViews(1, rec)) {
            std::vector<std::string> texts;
            for (const FieldView& f : rec) texts.push_back(std::string(f.text));
            got.push_back(texts);
        }
    } catch (const FileReadError& e) {
        ASSERT_EQ(e.kind(), FileReadError::Kind::IncompleteRecord);
        incomplete = e.fieldsRead();
    }
    EXPECT_EQ(got, c.records) << c.name << " as views";
    EXPECT_EQ(incomplete, c.incompleteAfter) << c.name << " as views";
    EXPECT_TRUE(files.Eof(1)) << c.name << " as views";
}

INSTANTIATE_TEST_SUITE_P(
    Platform, DelimitedFields,
    ::testing::Values(
        FieldCase{"crlf_lines", "a,b\r\nc,d\r\n", 2, {{"a", "b"}, {"c", "d"}}, 0},
        FieldCase{"last_line_without_line_end", "a,b\r\nc,d", 2, {{"a", "b"}, {"c", "d"}}, 0},
        FieldCase{"lf_only_file", "a,b\nc,d\n", 2, {{"a", "b"}, {"c", "d"}}, 0},
        FieldCase{"cr_only_file", "a,b\rc,d\r", 2, {{"a", "b"}, {"c", "d"}}, 0},
        FieldCase{"quoted_field_holds_commas", "\"Smith, John\",8.5\r\n", 2, {{"Smith, John", "8.5"}}, 0},
        FieldCase{"quoted_field_runs_over_a_line_end", "\"a\r\nb\",c\r\n", 2, {{"a\r\nb", "c"}}, 0},
        FieldCase{"record_over_two_lines", "1,2\r\n3\r\n4,5,6\r\n", 3, {{"1", "2", "3"}, {"4", "5", "6"}}, 0},
        FieldCase{
            "extra_field_shifts_next_record", "1,2,3,4\r\n5,6\r\n", 3, {{"1", "2", "3"}, {"4", "5", "6"}}, 0},
        FieldCase{"tab_is_no_separator", "a\tb\tc\r\nd\r\n", 1, {{"a\tb\tc"}, {"d"}}, 0},
        FieldCase{"blanks_around_fields", "  a  ,  \"b \" ,c\r\n", 3, {{"a", "b ", "c"}}, 0},
        FieldCase{
            "empty_fields_and_blank_line", "a,,c\r\n\r\nd,e\r\n", 3, {{"a", "", "c"}, {"", "d", "e"}}, 0},
        FieldCase{"comma_before_the_end", "a,b,", 3, {{"a", "b", ""}}, 0},
        FieldCase{"quoted_fields_among_plain_ones",
                  "1,\"a, b\",\"\",\"c\"\n2,\"d\"\"e\",\"f\"x,g\n",
                  4,
                  {{"1", "a, b", "", "c"}, {"2", "d\"e", "f", "g"}},
                  0},
        FieldCase{"quoted_fields_before_line_ends",
                  "\"a\",\"b\"\r\n\"c\" ,\"d\"\r\r\n",
                  2,
                  {{"a", "b"}, {"c", "d"}},
                  0},
        FieldCase{"single_quotes_are_ordinary", "O'Brien,'x'\r\n", 2, {{"O'Brien", "'x'"}}, 0},
        FieldCase{"trailing_blank_lines_are_no_record", "a,b\r\n\r\n  \r\n", 2, {{"a", "b"}}, 0},
        FieldCase{"runs_out_after_some_fields", "1,2,3\r\n4,5\r\n", 3, {{"1", "2", "3"}}, 2},
        FieldCase{"runs_out_before_blank_lines", "1,2,3\r\n4\r\n\r\n", 3, {{"1", "2", "3"}}, 1},
        FieldCase{"empty_file", "", 2, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelimitedValues, UnquotedNumbersArriveAsNumbersQuotedTextKeepsItsCharacters) {
    TempDrive drive;
    const std::string path =
        drive.Write("v.csv", "0001,\"0001\",8.50,,abc,  7 ,0.00,12abc,\"\",$25.00,-$5\r\n");
    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    std::vector<Value> v(11);
    ASSERT_TRUE(files.ReadValues(1, v));
    EXPECT_EQ(v[0], Value(1));
    EXPECT_EQ(v[1], Value("0001"));
    EXPECT_EQ(v[2], Value(8.5));
    EXPECT_TRUE(v[3].IsEmpty());
    EXPECT_EQ(v[4], Value("abc"));
    EXPECT_EQ(v[5], Value(7));
    EXPECT_EQ(v[6], Value(0));
    EXPECT_EQ(v[7], Value("12abc"));
    EXPECT_TRUE(v[8].IsEmpty());  // "" is the empty value, as an empty field is
    // An amount with its "$" is text, not a number.
    EXPECT_EQ(v[9], Value("$25.00"));
    EXPECT_EQ(v[10], Value("-$5"));
    EXPECT_FALSE(files.ReadValues(1, v));
}

TEST(DelimitedValues, ConsecutiveReadsEqualOneReadOfTheirSumAndSkippedFieldsAreDropped) {
    TempDrive drive;
    const std::string path = drive.Write("s.csv", "1,2,3,4,5\r\n6,7,8,9,10\r\n");
    FileNumbers files;
    files.Open(1, path, OpenMode::Byte);
    std::vector<Value> two(2), one(1);
    ASSERT_TRUE(files.ReadValues(1, two));
    ASSERT_TRUE(files.SkipFields(1, 2));
    ASSERT_TRUE(files.ReadValues(1, one));
    EXPECT_EQ(two, (std::vector<Value>{1, 2}));
    EXPECT_EQ(one, (std::vector<Value>{5}));
    Field f;
    ASSERT_TRUE(files.ReadField(1, f));
    EXPECT_EQ(f.text, "6");
    EXPECT_EQ(files.LineNumber(1), 2);
}

// Importers read a record's leading fields, then take the rest of the line whole: the comma before the rest
// must not leave an empty field pending at the end of the data.
TEST(DelimitedValues, ALineReadAfterAFieldLeavesNoFieldPending) {
    TempDrive drive;
    for (const OpenMode mode : {OpenMode::Text, OpenMode::Byte}) {
        const std::string path = drive.Write("r.csv", "A,B,C\r\nD,E\r\n");
        FileNumbers files;
        files.Open(1, path, mode);
        Field f;
        std::string rest;
        ASSERT_TRUE(files.ReadField(1, f));
        EXPECT_EQ(f.text, "A");
        ASSERT_TRUE(files.LineInput(1, rest));
        EXPECT_EQ(rest, "B,C");
        ASSERT_TRUE(files.ReadField(1, f));
        EXPECT_EQ(f.text, "D");
        ASSERT_TRUE(files.LineInput(1, rest));
        EXPECT_EQ(rest, "E");
        EXPECT_FALSE(files.ReadField(1, f)) << "a field after the last line: " << f.text;
    }
}

TEST(DelimitedValues, StreamsThroughBufferBoundaries) {
    // About 7 MB: fields and quoted commas fall across every 1 MiB read.
    std::string bytes;
    const int lines = 300000;
    for (int i = 0; i < lines; ++i)
        bytes += std::to_string(i) + ",\"Name, " + std::to_string(i % 97) + "\",4.5\r\n";
    TempDrive drive;
    const std::string path = drive.Write("big.csv", bytes);
    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    std::vector<Value> rec(3);
    int count = 0;
    double sum = 0;
    bool namesOk = true;
    while (files.ReadValues(1, rec)) {
        namesOk = namesOk && rec[0] == Value(count) && rec[1] == Value("Name, " + std::to_string(count % 97));
        sum += rec[2].Number();
        ++count;
    }
    EXPECT_EQ(count, lines);
    EXPECT_TRUE(namesOk);
    EXPECT_DOUBLE_EQ(sum, 4.5 * lines);
}

TEST(DelimitedViews, EmptyFieldsOfASparseRowAreCutAtTheirCommas) {
    // Rows of five fields, most of them empty: each empty field is "" (unquoted, or quoted as ""), a blank
    // field is empty too, and the row's last field, empty or not, ends the line.
    struct Row {
        std::vector<std::string> texts;
        std::vector<bool> quoted;
    };
    const std::string bytes =
        ",,,,\n"
        ",,7,,\n"
        "1,,,,5\n"
        ",\"\",, ,x\n"
        ",,,,\"\"\n";
    const Row expected[] = {
        {{"", "", "", "", ""}, {false, false, false, false, false}},
        {{"", "", "7", "", ""}, {false, false, false, false, false}},
        {{"1", "", "", "", "5"}, {false, false, false, false, false}},
        {{"", "", "", "", "x"}, {false, true, false, false, false}},
        {{"", "", "", "", ""}, {false, false, false, false, true}},
    };
    TempDrive drive;
    FileNumbers files;
    files.Open(1, drive.Write("sparse.csv", bytes), OpenMode::Text);
    std::vector<FieldView> views(5);
    int64_t line = 1;
    for (const Row& row : expected) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(files.ReadFieldViews(1, views));
        for (size_t k = 0; k < views.size(); ++k) {
            EXPECT_EQ(views[k].text, row.texts[k]) << k;
            EXPECT_EQ(views[k].quoted, row.quoted[k]) << k;
        }
        EXPECT_EQ(files.LineNumber(1), ++line);  // the row ended its line
    }
    EXPECT_FALSE(files.ReadFieldViews(1, views));
}

TEST(DelimitedViews, GiveWhatFieldReadsGiveAcrossBufferBoundaries) {
    // Records cut in place and records read field by field (quotes, blank lines, blanks, CR LF split by a
    // read) must agree field for field, line for line, with ReadFields, in files of CR LF, CR and LF lines.
    for (const std::string end : {"\r\n", "\r", "\n"}) {
        std::string bytes;
        // A first record whose CR LF is split by the first 1 MiB read.
        if (end == "\r\n") bytes = "a,b,c," + std::string((size_t{1} << 20) - 7, 'y') + end;
        for (int i = 0; bytes.size() < (size_t{5} << 20); ++i) {
            bytes += std::to_string(i) + ", " + std::string(static_cast<size_t>(i % 7), 'x') + "  ,";
            bytes += (i % 11 == 0) ? "\"Name, " + std::to_string(i) + "\"" : std::string("8.50");
            bytes += (i % 13 == 0) ? "," + end : "," + std::to_string(i % 5) + end;
            if (i % 17 == 0) bytes += end;  // a blank line: an empty first field
        }
        bytes += "9,last,,";
        TempDrive drive;
        const std::string path = drive.Write("mixed.csv", bytes);
        FileNumbers byField, byView;
        byField.Open(1, path, OpenMode::Text);
        byView.Open(1, path, OpenMode::Text);
        byField.FieldReader(1).ReadLongWayOnly();  // no field cut where it lies
        std::vector<Field> fields(4);
        std::vector<FieldView> views(4);
        size_t records = 0, differences = 0;
        for (;;) {
            size_t fieldError = 0, viewError = 0;
            bool field = false, view = false;
            try {
                field = byField.ReadFields(1, fields);
            } catch (const FileReadError& e) {
                fieldError = e.fieldsRead();
            }
            try {
                view = byView.ReadFieldViews(1, views);
            } catch (const FileReadError& e) {
                viewError = e.fieldsRead();
            }
            ASSERT_EQ(field, view) << "record " << records;
            ASSERT_EQ(fieldError, viewError) << "record " << records;
            if (!field) break;
            ++records;
            for (size_t k = 0; k < 4; ++k)
                differences += fields[k].text != views[k].text || fields[k].quoted != views[k].quoted;
            // The reader's state as well: where it stands, whether the line goes on, whether the read ran to
            // the end of the data, and which fields began a further line.
            const FileNumbers::Standing a = byField.StandingOf(1), b = byView.StandingOf(1);
            differences += a.line != b.line || a.lineGoesOn != b.lineGoesOn;
            differences += byField.LastReadUnended(1) != byView.LastReadUnended(1);
            differences += byField.LastReadLine(1) != byView.LastReadLine(1);
            differences += a.lineStarts.size() != b.lineStarts.size();
            for (size_t k = 0; k < std::min(a.lineStarts.size(), b.lineStarts.size()); ++k)
                differences += a.lineStarts[k].field != b.lineStarts[k].field ||
                               a.lineStarts[k].line != b.lineStarts[k].line ||
                               a.lineStarts[k].afterLineEnd != b.lineStarts[k].afterLineEnd;
        }
        EXPECT_GT(records, size_t{150000});
        EXPECT_EQ(differences, size_t{0});
        EXPECT_TRUE(byView.Eof(1));
    }
}

// Readers that take a record field by field (one ReadField, or one ReadFieldViews of a single field, at a
// time) get each field with the line the reader then stands on and whether its line goes on after it.
struct OneField {
    std::string text;
    bool quoted;
    int64_t line;  // LineNumber after the read
    bool goesOn;   // LineGoesOn after the read
};

TEST(DelimitedFieldByField, EachFieldWithItsLineAndWhetherItsLineGoesOn) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<OneField> fields;
    } cases[] = {
        {"crlf_file",
         "a ,  b\r\n\r\n c\r\r\nd\re,\"f, g\"  ,h",
         {{"a", false, 1, true},
          {"b", false, 2, false},
          {"", false, 3, false},     // the blank line
          {"c", false, 4, false},    // CR CR LF ends the line
          {"d\re", false, 4, true},  // a CR alone is a character of its field
          {"f, g", true, 4, true},   // blanks between the closing quote and the comma are dropped
          {"h", false, 4, false}}},  // the last field, without a line end
        {"lf_file", "1,2\n3  \n", {{"1", false, 1, true}, {"2", false, 2, false}, {"3", false, 3, false}}},
        {"cr_file", "x, y\rz\r", {{"x", false, 1, true}, {"y", false, 2, false}, {"z", false, 3, false}}},
        {"comma_before_the_line_end", "a,\r\n", {{"a", false, 1, true}, {"", false, 2, false}}},
    };
    for (const auto& c : cases) {
        TempDrive drive;
        const std::string path = drive.Write("in.csv", c.bytes);
        for (const bool views : {false, true}) {
            for (OpenMode mode : {OpenMode::Text, OpenMode::Byte}) {
                const std::string what = std::string(c.name) + (views ? " as views" : " by ReadField") +
                                         (mode == OpenMode::Text ? " (text)" : " (byte)");
                FileNumbers files;
                files.Open(1, path, mode);
                std::vector<OneField> got;
                for (;;) {
                    Field f;
                    if (views) {
                        FieldView v;
                        if (!files.ReadFieldViews(1, std::span<FieldView>(&v, 1))) break;
                        f.text = std::string(v.text);
                        f.quoted = v.quoted;
                    } else if (!files.ReadField(1, f)) {
                        break;
                    }
                    got.push_back({f.text, f.quoted, files.LineNumber(1), files.LineGoesOn(1)});
                }
                ASSERT_EQ(got.size(), c.fields.size()) << what;
                for (size_t k = 0; k < got.size(); ++k) {
                    EXPECT_EQ(got[k].text, c.fields[k].text) << what << " field " << k + 1;
                    EXPECT_EQ(got[k].quoted, c.fields[k].quoted) << what << " field " << k + 1;
                    EXPECT_EQ(got[k].line, c.fields[k].line) << what << " field " << k + 1;
                    EXPECT_EQ(got[k].goesOn, c.fields[k].goesOn) << what << " field " << k + 1;
                }
            }
        }
    }
}

// ---- whole lines ----

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class WholeLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(WholeLine, ReadsLinesAsTheLineRuleSays) {
    const LineCase& c = GetParam();
    TempDrive drive;
    const std::string path = drive.Write("in.txt", c.bytes);
    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    std::vector<std::string> got;
    std::string line = "left over";
    while (files.LineInput(1, line)) got.push_back(line);
    EXPECT_EQ(got, c.lines);
    EXPECT_EQ(line, got.empty() ? "left over" : got.back()) << "a failed read stores nothing";
}

INSTANTIATE_TEST_SUITE_P(Platform, WholeLine,
                         ::testing::Values(LineCase{"crlf", "l1\r\nl2\r\n", {"l1", "l2"}},
                                           LineCase{"last_line_without_line_end", "l1\r\nl2", {"l1", "l2"}},
                                           LineCase{"cr_only", "l1\rl2\r", {"l1", "l2"}},
                                           LineCase{"lf_and_crlf_mix", "a\nb\r\nc\r\n", {"a", "b", "c"}},
                                           LineCase{"lf_only_file", "a\nb\n", {"a", "b"}},
                                           LineCase{"lf_only_without_last_line_end", "a\nb", {"a", "b"}},
                                           LineCase{"blank_lines_kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                                           LineCase{"commas_and_quotes_kept", "\"x\",y\r\n", {"\"x\",y"}},
                                           LineCase{"empty_file", "", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WholeLineLong, LineEndSplitAcrossReadsAndLinesLongerThanTheBuffer) {
    std::string first(1048575,
                      'x');  // its CR is the last byte of the first 1 MiB, the LF the first of the next
    std::string second(3 * 1048576 + 7, 'y');
    TempDrive drive;
    const std::string path = drive.Write("long.txt", first + "\r\n" + second + "\r\nz");
    FileNumbers files;
    files.Open(1, path, OpenMode::Byte);
    std::string line;
    ASSERT_TRUE(files.LineInput(1, line));
    EXPECT_EQ(line.size(), first.size());
    ASSERT_TRUE(files.LineInput(1, line));
    EXPECT_EQ(line.size(), second.size());
    ASSERT_TRUE(files.LineInput(1, line));
    EXPECT_EQ(line, "z");
    EXPECT_FALSE(files.LineInput(1, line));
}

// A line put back is read again, as a line or as fields, on its own line number; a line that stands across
// the buffer's refill (here its first characters end the first chunk read) comes back whole.
TEST(WholeLineUnread, ALinePutBackIsReadAgainAsALineOrAsFields) {
    std::string first(1048570, 'x');
    TempDrive drive;
    const std::string path = drive.Write("unread.txt", first + "\r\n7,a b,\"c,d\"\r\nlast\r\n");
    FileNumbers files;
    files.Open(1, path, OpenMode::Byte);
    std::string line;
    ASSERT_TRUE(files.LineInput(1, line));
    ASSERT_TRUE(files.LineInput(1, line));
    EXPECT_EQ(line, "7,a b,\"c,d\"");
    EXPECT_EQ(files.LineNumber(1), 3);
    files.UnreadLine(1);
    EXPECT_EQ(files.LineNumber(1), 2);
    EXPECT_THROW(files.UnreadLine(1), std::logic_error) << "one line, once";
    std::vector<Field> rec(3);
    ASSERT_TRUE(files.ReadFields(1, rec));
    EXPECT_EQ(rec[0].text, "7");
    EXPECT_EQ(rec[1].text, "a b");
    EXPECT_EQ(rec[2].text, "c,d");
    EXPECT_THROW(files.UnreadLine(1), std::logic_error) << "only right after a line read";
    ASSERT_TRUE(files.LineInput(1, line));
    EXPECT_EQ(line, "last");
    files.UnreadLine(1);
    ASSERT_TRUE(files.LineInput(1, line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(files.LineInput(1, line));
    EXPECT_THROW(files.UnreadLine(1), std::logic_error) << "a read that found no line puts nothing back";
}

// ---- end test per open mode ----

TEST(EndTest, TextModeEndsWhenNoUnreadDataRemainsByteModeOnlyAfterAFailedRead) {
    TempDrive drive;
    const std::string path = drive.Write("e.txt", "a\r\nb\r\n");
    std::string line;

    FileNumbers files;
    files.Open(1, path, OpenMode::Text);
    EXPECT_FALSE(files.Eof(1));
    files.LineInput(1, line);
    EXPECT_FALSE(files.Eof(1));
    files.LineInput(1, line);
    EXPECT_TRUE(files.Eof(1)) << "text mode: nothing unread";

    files.Open(2, path, OpenMode::Byte);
    files.LineInput(2, line);
    files.LineInput(2, line);
    EXPECT_FALSE(files.Eof(2)) << "byte mode: no read has run out yet";
    EXPECT_FALSE(files.LineInput(2, line));
    EXPECT_TRUE(files.Eof(2));

    EXPECT_THROW(files.Eof(3), FileReadError);
}

// ---- a last line without its line end (the one line the end of the data may have cut) ----

TEST(EndOfData, OnlyALastLineOrFieldThatRunsToTheEndOfTheDataIsUnended) {
    TempDrive drive;
    struct Case {
        const char* bytes;
        std::vector<bool> linesUnended;   // after each LineInput
        std::vector<bool> fieldsUnended;  // after each ReadField
    };
    const Case cases[] = {
        {"a,b\r\nc,d\r\n", {false, false}, {false, false, false, false}},
        {"a,b\r\nc,d", {false, true}, {false, false, false, true}},
        {"a,b\nc,", {false, true}, {false, false, false, true}},  // LF only; a last comma
        {"\"x,y\"\r\n\"z", {false, true}, {false, true}},         // a quote left open at the end
    };
    for (const Case& c : cases) {
        const std::string path = drive.Write("u.txt", c.bytes);
        FileNumbers files;
        files.Open(1, path, OpenMode::Byte);
        files.Open(2, path, OpenMode::Byte);
        std::string line;
        for (size_t i = 0; i < c.linesUnended.size(); ++i) {
            ASSERT_TRUE(files.LineInput(1, line)) << c.bytes;
            EXPECT_EQ(files.LastReadUnended(1), c.linesUnended[i]) << c.bytes << " line " << i + 1;
        }
        Field f;
        for (size_t i = 0; i < c.fieldsUnended.size(); ++i) {
            ASSERT_TRUE(files.ReadField(2, f)) << c.bytes;
            EXPECT_EQ(files.LastReadUnended(2), c.fieldsUnended[i]) << c.bytes << " field " << i + 1;
        }
        // The views of a whole record cut in place say the same.
        FileNumbers views;
        views.Open(3, path, OpenMode::Byte);
        std::vector<FieldView> rec(c.fieldsUnended.size());
        ASSERT_TRUE(views.ReadFieldViews(3, rec)) << c.bytes;
        EXPECT_EQ(views.LastReadUnended(3), c.fieldsUnended.back()) << c.bytes;
    }
}

TEST(EndOfData, BlanksAfterTheLastLineEndWithoutOneOfTheirOwnAreTheStartOfACutLine) {
    TempDrive drive;
    const std::pair<const char*, bool> cases[] = {
        {"a,b\r\n  ", true},      {"a,b\n ", true}, {"  ", true},  // blanks alone, or after a line end
        {"a,b\r\n  \r\n", false},                                  // a blank line with its line end
        {"a,b\r  ", true},                                         // after a CR, in a file without LF
        {"a\nb\r  ", false},                                       // after a CR alone, in one with LF
        {"a,b  ", false},                                          // trailing blanks of a last line
        {"a,b\r\n", false},       {"", false},
    };
    for (const auto& [bytes, fragment] : cases) {
        const std::string path = drive.Write("b.txt", bytes);
        FileNumbers files;
        files.Open(1, path, OpenMode::Byte);
        EXPECT_EQ(files.EndsInBlankFragment(1), fragment) << '"' << bytes << '"';
    }
}

// ---- fixed-length records ----

struct RecordCase {
    const char* name;
    std::string bytes;
    int length;
    std::vector<std::string> records;  // handed on, in order
    RecordRead last;                   // what the read after them reports
    std::string leftover;              // bytes of an incomplete last record
};

class FixedRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(FixedRecord, ReadsRecordsOfTheRecordLength) {
    const RecordCase& c = GetParam();
    TempDrive drive;
    const std::string path = drive.Write("in.dat", c.bytes);
    FileNumbers files;
    files.Open(1, path, OpenMode::Record, c.length);
    std::vector<std::string> got;
    std::string rec;
    RecordRead r;
    while ((r = files.GetRecord(1, rec)) == RecordRead::Complete) {
        EXPECT_FALSE(files.Eof(1));
        got.push_back(rec);
    }
    EXPECT_EQ(got, c.records);
    EXPECT_EQ(r, c.last);
    if (r == RecordRead::Incomplete) {
        EXPECT_EQ(rec, c.leftover);
    }
    EXPECT_TRUE(files.Eof(1));
}

INSTANTIATE_TEST_SUITE_P(
    Platform, FixedRecord,
    ::testing::Values(
        RecordCase{"crlf_records", "abc\r\ndef\r\n", 5, {"abc\r\n", "def\r\n"}, RecordRead::End, ""},
        RecordCase{"blanks_kept", "a  \r\n   \r\n", 5, {"a  \r\n", "   \r\n"}, RecordRead::End, ""},
        RecordCase{"short_last_record_lacking_its_line_end",
                   "abc\r\ndef",
                   5,
                   {"abc\r\n", "def\r\n"},
                   RecordRead::End,
                   ""},
        RecordCase{"short_last_record_lacking_its_lf",
                   "abc\r\ndef\r",
                   5,
                   {"abc\r\n", "def\r\n"},
                   RecordRead::End,
                   ""},
        RecordCase{"truncated_last_record", "abc\r\nde", 5, {"abc\r\n"}, RecordRead::Incomplete, "de"},
        RecordCase{"extra_line_end_at_the_end", "abc\r\n\r\n", 5, {"abc\r\n"}, RecordRead::End, ""},
        RecordCase{
            "lf_only_records", "abc\ndef\nghi", 5, {"abc\r\n", "def\r\n", "ghi\r\n"}, RecordRead::End, ""},
        RecordCase{"empty_file", "", 5, {}, RecordRead::End, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedRecordMode, FieldsAndLinesAreRefusedOnARecordFileAndRecordsOnATextFile) {
    TempDrive drive;
    const std::string path = drive.Write("m.dat", "abc\r\n");
    FileNumbers files;
    files.Open(1, path, OpenMode::Record, 5);
    files.Open(2, path, OpenMode::Text);
    std::string s;
    try {
        files.LineInput(1, s);
        ADD_FAILURE() << "no error";
    } catch (const FileReadError& e) {
        EXPECT_EQ(e.kind(), FileReadError::Kind::WrongMode);
    }
    EXPECT_THROW(files.GetRecord(2, s), FileReadError);
}

}  // namespace
}  // namespace zentio

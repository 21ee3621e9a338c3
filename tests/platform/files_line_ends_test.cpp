// Line ends and quotes as every read of a numbered file takes them: whole lines, fields copied out (read
// field by field) and fields seen where they lie (cut in place where the record allows, else read field by
// field). Fixed-length records read by their line ends: files_fixed_records_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/files.h"
#include "support/marked_text.h"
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
        // A heading written apart with LF, CR LF lines, and a part at the end written with LF again.
        LineEndCase{"crlf_and_lf_mixed",
                    "h,0\na,1\r\nb,2\r\nc,3\nd,4\n",
                    {"h,0", "a,1", "b,2", "c,3", "d,4"},
                    {"\n", "\r\n", "\r\n", "\n", "\n"},
                    {{"h", "0"}, {"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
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
        LineEndCase{"crs_ending_a_file_without_lf_each_end_a_line",
                    "a,1\rb,2\r\r",
                    {"a,1", "b,2", ""},
                    {"\r", "\r", "\r"},
                    {{"a", "1"}, {"b", "2"}}},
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
                        s += "q\rr,6\r\nk,5\r\n";
                        return s;
                    }(),
                    [] {
                        std::vector<std::string> v(3000, "k,5");
                        v.insert(v.end(), {"q\rr,6", "k,5"});
                        return v;
                    }(),
                    [] {
                        std::vector<std::string> v(3000, "\r\n");
                        v.insert(v.end(), {"\r\n", "\r\n"});
                        return v;
                    }(),
                    [] {
                        Records r(3000, {"k", "5"});
                        r.push_back({"q\rr", "6"});
                        r.push_back({"k", "5"});
                        return r;
                    }()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- whether a file holds an LF, told where the data is far longer than one read ----

// The first place two lists differ, told without printing texts of a megabyte.
std::string FirstDifference(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        if (got[i] != want[i]) {
            return "item " + std::to_string(i) + ": " + std::to_string(got[i].size()) + " characters, " +
                   std::to_string(want[i].size()) + " expected";
        }
    }
    return std::to_string(got.size()) + " items, " + std::to_string(want.size()) + " expected";
}

std::vector<std::string> Flatten(Records records) {
    std::vector<std::string> all;
    all.reserve(records.size() * 2);
    for (auto& r : records)
        for (auto& f : r) all.push_back(std::move(f));
    return all;
}

// A CR alone ends a line only in a file holding no LF at all, wherever in the file its first LF lies: in the
// first read of 1 MiB, after it, or nowhere in a file longer than it. Every reading shape, in every saved
// form (a UTF-16 file holds twice the bytes of its characters, so its first LF lies further in still).
TEST(LineEnds, AFileWhoseFirstLfLiesPastTheFirstReadStillHoldsOne) {
    TempDrive drive;
    // Reads the case in every shape from the file saved in each of `forms`.
    const auto check = [&](const LineEndCase& c, std::initializer_list<testing::Mark> forms) {
        const std::vector<std::string> want = Flatten(c.records);
        for (const testing::Mark mark : forms) {
            SCOPED_TRACE(std::string(c.name) + ", mark " + std::to_string(static_cast<int>(mark)) + ", " +
                         std::to_string(c.bytes.size()) + " characters");
            const std::string path =
                drive.Write("far.txt", mark == testing::Mark::None
                                           ? c.bytes
                                           : testing::SavedWithMark(testing::FromCodePage(c.bytes), mark));
            FileNumbers files;
            files.Open(1, path, OpenMode::Text);
            std::vector<std::string> lines, ends;
            for (std::string line; files.LineInput(1, line);) {
                lines.push_back(std::move(line));
                ends.emplace_back(files.LastLineEnd(1));
            }
            EXPECT_TRUE(lines == c.lines) << "lines: " << FirstDifference(lines, c.lines);
            EXPECT_TRUE(ends == c.lineEnds) << "line ends: " << FirstDifference(ends, c.lineEnds);
            files.Close(1);
            files.Open(1, path, OpenMode::Text);
            const std::vector<std::string> fields = Flatten(ReadAllFields(files));
            EXPECT_TRUE(fields == want) << "fields: " << FirstDifference(fields, want);
            files.Close(1);
            files.Open(1, path, OpenMode::Text);
            const std::vector<std::string> views = Flatten(ReadAllViews(files));
            EXPECT_TRUE(views == want) << "views: " << FirstDifference(views, want);
        }
    };
    const auto everyForm = {testing::Mark::None, testing::Mark::Utf8, testing::Mark::Utf16Le};
    constexpr size_t kRead = size_t{1} << 20;
    const std::string longValue(kRead + 1000, 'x');  // longer than one read, no CR or LF
    {
        const std::string value(200, 'v');
        LineEndCase c{"mac_form_longer_than_a_read", "", {}, {}, {}};
        for (int i = 0; i < 6000; ++i) c.bytes += "k," + value + "\r";
        c.lines.assign(6000, "k," + value);
        c.lineEnds.assign(6000, "\r");
        c.records.assign(6000, {"k", value});
        check(c, everyForm);
    }
    check({"lone_crs_in_the_first_read_its_lf_after_it",
           "a,x\ry\r" + longValue + "\nb,2\r\n",
           {"a,x\ry\r" + longValue, "b,2"},
           {"\n", "\r\n"},
           {{"a", "x\ry\r" + longValue}, {"b", "2"}}},
          everyForm);
    check({"lone_cr_and_the_first_lf_both_after_the_first_read",
           "a," + longValue + "\ry\nb,2\n",
           {"a," + longValue + "\ry", "b,2"},
           {"\n", "\n"},
           {{"a", longValue + "\ry"}, {"b", "2"}}},
          everyForm);
    check({"lone_cr_only_lf_the_last_character",
           "a,1\rb," + longValue + ",\n",
           {"a,1\rb," + longValue + ","},
           {"\n"},
           {{"a", "1\rb"}, {longValue, ""}}},
          everyForm);
    // The first line end (CR LF, CR CR LF) lies across the end of the first read (its last character is
    // the one before character kRead), or just after it.
    for (size_t n = kRead - 5; n <= kRead - 2; ++n) {
        for (const std::string end : {"\r\n", "\r\r\n"}) {
            const std::string x(n, 'x');
            check({"first_line_end_across_the_first_read",
                   "a," + x + end + "b,2\r\n",
                   {"a," + x, "b,2"},
                   {end, "\r\n"},
                   {{"a", x}, {"b", "2"}}},
                  {testing::Mark::None});
        }
    }
}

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

// Whether the rest of a line holds so many commas before any quote or CR, looked at without reading it: the
// line end, a quote or a CR inside a field answers no, so does the end of the data and the end of the part
// looked at; a line that runs on past the data read so far is looked at as read on.
TEST(LineEnds, CommasAheadOnTheLineAreCountedWithoutReadingThem) {
    const std::string wide = std::string(20000, 'x');
    const std::string chunk = std::string((size_t{1} << 20) - 8, 'z');  // a line over the first 1 MiB read
    const struct {
        const char* name;
        std::string bytes;
        size_t skip;  // fields read before the look
        size_t commas, most;
        bool ahead;
        const char* next;  // the field read after the look
    } cases[] = {
        {"before the line end", "K,a,b,c\r\nd,e\r\n", 1, 2, 100, true, "a"},
        {"the line ends first", "K,a,b,c\r\nd,e\r\n", 1, 3, 100, false, "a"},
        {"before a quote", "K,a,\"b\",c\r\n", 1, 1, 100, true, "a"},
        {"a quote first", "K,a,\"b\",c\r\n", 1, 2, 100, false, "a"},
        {"before a CR alone", "K,a,b\rc,d\r\n", 1, 1, 100, true, "a"},
        {"a CR alone first", "K,a,b\rc,d\r\n", 1, 2, 100, false, "a"},
        {"a last line without its end", "K,a,b", 1, 1, 100, true, "a"},
        {"the data ends first", "K,a,b", 1, 2, 100, false, "a"},
        {"a line of forty values",
         "K,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,"
         "30,31,32,33,34,35,36,37,38,39,40\n1\n",
         1, 39, 1000, true, "1"},
        {"forty values, one comma short",
         "K,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,"
         "26,27,28,29,30,31,32,33,34,35,36,37,38,39,40\n1\n",
         1, 40, 1000, false, "1"},
        {"past the part looked at", "K," + wide + ",y\r\n", 1, 1, 16384, false, wide.c_str()},
        {"inside the part looked at", "K," + wide + ",y\r\n", 1, 1, 30000, true, wide.c_str()},
        {"over the first read", chunk + "\r\nK,a,b,c,d,e\r\n", 2, 4, 100, true, "a"},
        {"over the first read, a comma short", chunk + "\r\nK,a,b,c,d,e\r\n", 2, 5, 100, false, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive drive;
        FileNumbers files;
        files.Open(1, drive.Write("c.csv", c.bytes), OpenMode::Text);
        Field field;
        for (size_t k = 0; k < c.skip; ++k) ASSERT_TRUE(files.ReadField(1, field));
        EXPECT_EQ(field.text, "K");
        EXPECT_EQ(files.FieldReader(1).CommasAhead(c.commas, c.most), c.ahead);
        ASSERT_TRUE(files.ReadField(1, field));  // nothing was read by the look
        EXPECT_EQ(field.text, c.next);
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

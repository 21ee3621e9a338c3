// Reading a record's leading fields and dropping the rest of its line: every kind of target is filled.
// Reading all fields of one line, for records whose field count the importer checks. Records read wherever
// the lines break.
#include "importers/common/line_records.h"

#include "conversion/reader_loops.h"
#include "conversion/run_frame_fixture.h"

namespace zentio::test {
namespace {

class LineRecordsTest : public RunFrameTest {};

using Texts = std::vector<std::string>;
Texts texts(const std::vector<Field>& f) {
    Texts t;
    for (const Field& x : f) t.push_back(x.text);
    return t;
}

TEST_F(LineRecordsTest, FillsValueTextAndTextValueTargetsAndDropsTheRest) {
    files.Open(1, WriteInput("r.csv", "0042,01,8.50,extra,more\r\n7,\"02\",3\r\n"), OpenMode::Text);
    Value number, code;
    std::string hours;
    std::string rest;
    const Into targets[] = {Into(&number), Into::Text(&code), Into(&hours)};

    ASSERT_EQ(ReadFieldsDropRest(ctx, 1, targets, rest), ReadResult::Record);
    EXPECT_EQ(number, Value(42));  // an untyped field reads as a number
    EXPECT_EQ(code, Value("01"));  // a text field kept in a value keeps its characters
    EXPECT_EQ(hours, "8.50");
    EXPECT_EQ(rest, "extra,more");

    ASSERT_EQ(ReadFieldsDropRest(ctx, 1, targets, rest), ReadResult::Record);
    EXPECT_EQ(number, Value(7));
    EXPECT_EQ(code, Value("02"));
    EXPECT_EQ(hours, "3");
    EXPECT_EQ(rest, "");

    EXPECT_EQ(ReadFieldsDropRest(ctx, 1, targets, rest), ReadResult::EndOfData);
}

TEST_F(LineRecordsTest, ReadLineFieldsTakesTheFieldsOfOneLineWhateverTheirCount) {
    files.Open(1, WriteInput("r.csv", "a,\"b,c\",d\r\n\r\n  \r\n\"x\r\ny\",2,\r\nH,03\r\nlast\r\n\r\n\r\n"),
               OpenMode::Byte);
    std::vector<Field> f;
    auto texts = [&] {
        std::vector<std::string> t;
        for (const Field& x : f) t.push_back(x.text);
        return t;
    };
    ASSERT_EQ(ReadLineFields(ctx, 1, f), ReadResult::Record);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b,c", "d"}));
    EXPECT_TRUE(f[1].quoted);
    // Blank lines, also of blanks only, are one empty field each.
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(ReadLineFields(ctx, 1, f), ReadResult::Record);
        EXPECT_TRUE(IsBlankLine(f));
    }
    // A quoted field may hold a line end; a trailing comma gives an empty last field.
    ASSERT_EQ(ReadLineFields(ctx, 1, f), ReadResult::Record);
    EXPECT_EQ(texts(), (std::vector<std::string>{"x\r\ny", "2", ""}));
    EXPECT_FALSE(IsBlankLine(f));
    ASSERT_EQ(ReadLineFields(ctx, 1, f), ReadResult::Record);
    EXPECT_EQ(texts(), (std::vector<std::string>{"H", "03"}));
    EXPECT_THROW(RequireFieldCount(f, 3, "a header record"), RunFailure);
    EXPECT_NO_THROW(RequireFieldCount(f, 2, "a header record"));
    ASSERT_EQ(ReadLineFields(ctx, 1, f), ReadResult::Record);
    EXPECT_EQ(texts(), (std::vector<std::string>{"last"}));
    // The blank lines after the last line are the end of the data.
    EXPECT_EQ(ReadLineFields(ctx, 1, f), ReadResult::EndOfData);
}

TEST_F(LineRecordsTest, ARecordOverLinesIsReadOnFromTheNextLineButMustEndItsLine) {
    std::vector<Field> f;
    // A record of three written over two lines, a blank line between records, a last record without its line
    // end: three records.
    files.Open(1, WriteInput("o.csv", "1,2,3\r\n4,5\r\n6\r\n\r\n7,\"8\r\n9\",10"), OpenMode::Byte);
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, 3, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"1", "2", "3"}));
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, 3, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"4", "5", "6"}));
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, 3, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"7", "8\r\n9", "10"}));
    EXPECT_EQ(ReadRecordOverLines(ctx, 1, 3, f), ReadResult::EndOfData);

    // A record that ends inside a line would shift every record after it; data that ends inside a record was
    // cut short. Both stop.
    for (const char* bytes : {"1,2,3,4\r\n5,6\r\n", "1,2,3\r\n4,5\r\n", "1,2,3\r\n4,5"}) {
        files.Close(2);
        files.Open(2, WriteInput("b.csv", bytes), OpenMode::Byte);
        EXPECT_THROW(
            {
                while (ReadRecordOverLines(ctx, 2, 3, f) == ReadResult::Record) {
                }
            },
            RunFailure)
            << bytes;
    }
}

TEST_F(LineRecordsTest, ARecordsFirstFieldGivesItsCountAndFurtherColumnsOfItsLastLineAreDropped) {
    std::vector<Field> f;
    // Headers of 3 fields and details of 4, each written over two lines.
    const auto countOf = [](const Field& first) { return first.text == "H" ? size_t{3} : size_t{4}; };
    files.Open(1, WriteInput("h.csv", "H,03\r\n13804\r\n,,E\r\n7\r\nH,04,2\r\n"), OpenMode::Byte);
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, countOf, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"H", "03", "13804"}));
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, countOf, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"", "", "E", "7"}));
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, countOf, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"H", "04", "2"}));
    EXPECT_EQ(ReadRecordOverLines(ctx, 1, countOf, f), ReadResult::EndOfData);

    // With a rest, the columns after the record's last field are dropped into it; a line that ends with the
    // record's last field has none, and the next line is the next record. Data that end inside a record stop.
    const auto three = [](const Field&) { return size_t{3}; };
    std::string rest;
    files.Open(2, WriteInput("r.csv", "1,2\r\n3,x,\"y,z\"\r\n4,5,6\r\n7,8,9,w\r\n1,2"), OpenMode::Byte);
    ASSERT_EQ(ReadRecordOverLines(ctx, 2, three, f, &rest), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"1", "2", "3"}));
    EXPECT_EQ(rest, "x,y,z");
    ASSERT_EQ(ReadRecordOverLines(ctx, 2, three, f, &rest), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"4", "5", "6"}));
    EXPECT_EQ(rest, "");
    ASSERT_EQ(ReadRecordOverLines(ctx, 2, three, f, &rest), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"7", "8", "9"}));
    EXPECT_EQ(rest, "w");
    EXPECT_THROW(ReadRecordOverLines(ctx, 2, three, f, &rest), RunFailure);
}

}  // namespace
}  // namespace zentio::test

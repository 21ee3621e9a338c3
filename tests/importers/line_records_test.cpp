// Reading a record's leading fields and dropping the rest of its line: every kind of target is filled.
// Reading all fields of one line, for records whose field count the importer checks.
#include "importers/common/line_records.h"

#include "conversion/reader_loops.h"
#include "conversion/run_frame_fixture.h"

namespace zentio::test {
namespace {

class LineRecordsTest : public RunFrameTest {};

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
    auto texts = [](const std::vector<Field>& f) {
        std::vector<std::string> t;
        for (const Field& x : f) t.push_back(x.text);
        return t;
    };
    using Texts = std::vector<std::string>;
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

TEST_F(LineRecordsTest, RecordsOverLinesFillTargetsAndMayDropTheRestOfTheirLastLine) {
    Value number, code;
    std::string hours, rest;
    const Into targets[] = {Into(&number), Into::Text(&code), Into(&hours)};

    // Into targets: a record of three over two lines, "0042" read as a number, "07" kept as text.
    files.Open(1, WriteInput("t.csv", "0042,07\r\n8.50\r\n\r\n1,2,3"), OpenMode::Byte);
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, targets), ReadResult::Record);
    EXPECT_EQ(number, Value(42));
    EXPECT_EQ(code, Value("07"));
    EXPECT_EQ(hours, "8.50");
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, targets), ReadResult::Record);
    EXPECT_EQ(hours, "3");
    EXPECT_EQ(ReadRecordOverLines(ctx, 1, targets), ReadResult::EndOfData);

    // Dropping the rest: the record runs on into the next line and the rest of the line where its last field
    // stands is dropped; a line that holds exactly the record leaves nothing to drop; blank lines before a
    // record are passed over.
    files.Open(2, WriteInput("d.csv", "5,\"a,b\"\r\n6.0,x,y\r\n\r\n7,08,9\r\n1,2,3,4"), OpenMode::Byte);
    ASSERT_EQ(ReadRecordDropRest(ctx, 2, targets, rest), ReadResult::Record);
    EXPECT_EQ(number, Value(5));
    EXPECT_EQ(code, Value("a,b"));
    EXPECT_EQ(hours, "6.0");
    EXPECT_EQ(rest, "x,y");
    ASSERT_EQ(ReadRecordDropRest(ctx, 2, targets, rest), ReadResult::Record);
    EXPECT_EQ(code, Value("08"));
    EXPECT_EQ(hours, "9");
    EXPECT_EQ(rest, "");
    ASSERT_EQ(ReadRecordDropRest(ctx, 2, targets, rest), ReadResult::Record);
    EXPECT_EQ(number, Value(1));
    EXPECT_EQ(rest, "4");
    EXPECT_EQ(ReadRecordDropRest(ctx, 2, targets, rest), ReadResult::EndOfData);

    // Data that ends inside a record was cut short, with or without a line end after its last field.
    for (const char* bytes : {"1,2,3\r\n4,5\r\n", "1,2,3\r\n4"}) {
        files.Close(3);
        files.Open(3, WriteInput("c.csv", bytes), OpenMode::Byte);
        ASSERT_EQ(ReadRecordDropRest(ctx, 3, targets, rest), ReadResult::Record) << bytes;
        EXPECT_THROW(ReadRecordDropRest(ctx, 3, targets, rest), RunFailure) << bytes;
    }
}

}  // namespace
}  // namespace zentio::test

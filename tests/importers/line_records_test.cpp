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

TEST_F(LineRecordsTest, ARecordOverLinesFillsItsTargetsAndMayDropTheRestOfItsLastLine) {
    // Two records of four fields, the first written over two lines; the columns after the fourth are dropped
    // where the layout says so, the last line without its line end included.
    files.Open(1, WriteInput("t.csv", "0042,\"Lee, Ann\"\r\n08.50,x,extra,more\r\n\r\n7,Roe,3,y,z"),
               OpenMode::Byte);
    Value number, hours;
    std::string name;
    const Into targets[] = {Into(&number), Into(&name), Into::Text(&hours), Skip};
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, targets, RecordRest::Dropped), ReadResult::Record);
    EXPECT_EQ(number, Value(42));      // an untyped field reads as a number
    EXPECT_EQ(name, "Lee, Ann");       // a quoted field keeps its comma
    EXPECT_EQ(hours, Value("08.50"));  // a text field keeps its characters
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, targets, RecordRest::Dropped), ReadResult::Record);
    EXPECT_EQ(number, Value(7));
    EXPECT_EQ(name, "Roe");
    EXPECT_EQ(hours, Value("3"));
    EXPECT_EQ(ReadRecordOverLines(ctx, 1, targets, RecordRest::Dropped), ReadResult::EndOfData);

    // Where every record must end its line, the same first record stops the run at its second line.
    files.Close(2);
    files.Open(2, WriteInput("u.csv", "0042,Lee\r\n08.50,x,extra\r\n"), OpenMode::Byte);
    EXPECT_THROW(ReadRecordOverLines(ctx, 2, targets), RunFailure);
}

}  // namespace
}  // namespace zentio::test

// Reading a record's leading fields and dropping the rest of its line: every kind of target is filled.
// Reading all fields of one line, for records whose field count the importer checks.
// Reading a record of N fields wherever the lines break, into the targets a delimited read fills.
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

TEST_F(LineRecordsTest, ARecordOverLinesFillsEveryKindOfTarget) {
    // A record of four over two lines, then one on its own line after a blank line.
    files.Open(1, WriteInput("t.csv", "0042,x\r\n08.50,\"0100\"\r\n\r\n7,y,2.25,03\r\n"), OpenMode::Byte);
    Value number, hours;
    std::string code;
    const Into targets[] = {Into(&number), Skip, Into::Text(&hours), Into(&code)};

    ASSERT_EQ(ReadRecordOverLines(ctx, 1, targets), ReadResult::Record);
    EXPECT_EQ(number, Value(42));      // an untyped field reads as a number
    EXPECT_EQ(hours, Value("08.50"));  // a text kept in a value keeps its zero
    EXPECT_EQ(code, "0100");
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, targets), ReadResult::Record);
    EXPECT_EQ(number, Value(7));
    EXPECT_EQ(hours, Value("2.25"));
    EXPECT_EQ(code, "03");
    EXPECT_EQ(ReadRecordOverLines(ctx, 1, targets), ReadResult::EndOfData);
}

TEST_F(LineRecordsTest, ARecordWhoseLineEndsEarlyIsReadOnWhenTheLayoutTakesTheNextFields) {
    // Three fields read, the rest of the line dropped: the first record's line ends after one field, so its
    // other two come from the next line, whose rest ("x") is dropped; a blank line before a record is passed
    // over; data that ends inside a record stops the run.
    files.Open(1, WriteInput("r.csv", "1\r\n2,3,x\r\n\r\n4,5,6,y,z\r\n7,8"), OpenMode::Byte);
    std::string a, b, c, rest;
    const Into targets[] = {Into(&a), Into(&b), Into(&c)};
    auto read = [&] {
        return ReadFieldsDropRest(ctx, 1, targets, rest, RestRule::MayBeAbsent, ShortLine::ReadsOn);
    };
    ASSERT_EQ(read(), ReadResult::Record);
    EXPECT_EQ(std::vector<std::string>({a, b, c, rest}), std::vector<std::string>({"1", "2", "3", "x"}));
    ASSERT_EQ(read(), ReadResult::Record);
    EXPECT_EQ(std::vector<std::string>({a, b, c, rest}), std::vector<std::string>({"4", "5", "6", "y,z"}));
    EXPECT_THROW(read(), RunFailure);

    // The same line read without ShortLine::ReadsOn stops at the line that ends early.
    files.Open(2, WriteInput("s.csv", "1\r\n2,3,x\r\n"), OpenMode::Byte);
    EXPECT_THROW(ReadFieldsDropRest(ctx, 2, targets, rest), RunFailure);
}

TEST_F(LineRecordsTest, ARecordOverLinesMayTakeItsLengthFromItsFirstField) {
    // Records whose first field is a number hold four fields, the others two; either may run over a line
    // end, and either must end its line.
    auto countOf = [](const Field& first) { return IsNumeric(first.text) ? size_t{4} : size_t{2}; };
    auto texts = [](const std::vector<Field>& f) {
        std::vector<std::string> t;
        for (const Field& x : f) t.push_back(x.text);
        return t;
    };
    using Texts = std::vector<std::string>;
    std::vector<Field> f;
    files.Open(1, WriteInput("v.csv", "7,a,b\r\nc\r\nTotal,9\r\nName\r\n1\r\n"), OpenMode::Byte);
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, countOf, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"7", "a", "b", "c"}));
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, countOf, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"Total", "9"}));
    ASSERT_EQ(ReadRecordOverLines(ctx, 1, countOf, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"Name", "1"}));
    EXPECT_EQ(ReadRecordOverLines(ctx, 1, countOf, f), ReadResult::EndOfData);

    // A two-field record whose line holds a third field stops the run.
    files.Open(2, WriteInput("w.csv", "Total,9,8\r\n"), OpenMode::Byte);
    EXPECT_THROW(ReadRecordOverLines(ctx, 2, countOf, f), RunFailure);
}

}  // namespace
}  // namespace zentio::test

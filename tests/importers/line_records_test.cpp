// Reading a record's leading fields and dropping the rest of its line: every kind of target is filled.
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
    EXPECT_EQ(number, Value(42));     // an untyped field reads as a number
    EXPECT_EQ(code, Value("01"));     // a text field kept in a value keeps its characters
    EXPECT_EQ(hours, "8.50");
    EXPECT_EQ(rest, "extra,more");

    ASSERT_EQ(ReadFieldsDropRest(ctx, 1, targets, rest), ReadResult::Record);
    EXPECT_EQ(number, Value(7));
    EXPECT_EQ(code, Value("02"));
    EXPECT_EQ(hours, "3");
    EXPECT_EQ(rest, "");

    EXPECT_EQ(ReadFieldsDropRest(ctx, 1, targets, rest), ReadResult::EndOfData);
}

}  // namespace
}  // namespace zentio::test

// A record read field by field (a key, then the fields after it): every field with its value and the line
// it stands on, whether the record lies on its key's line or runs over lines, and the read that meets the
// end of the data with the count of the fields it read.
#include "importers/common/record_places.h"

#include "conversion/reader_loops.h"
#include "conversion/run_frame_fixture.h"

namespace zentio::test {
namespace {

class RecordPlacesTest : public RunFrameTest {};

TEST_F(RecordPlacesTest, ReadsEachFieldWithTheLineItStandsOn) {
    struct Row {
        Value key, a, b, c;
        std::vector<int64_t> lines;  // the lines of fields 1 .. 4
        int64_t lineAfter;           // the line the file is read on after the record
    };
    // Line 1: a record on its key's line. Lines 2-3: a record over two lines. Line 4: quoted fields, the
    // last before CR LF. Line 5: a record whose line goes on after it: the next record's key follows, its
    // first field the empty one before the line end, the others on line 6 with blanks around them.
    const std::string input =
        "K1,8,2.50,x\r\n"
        "K2,1\r\n"
        "3,4\r\n"
        "K3,\"0007\",\"a, b\",\"\"\r\n"
        "K4,1,2,3,K5,\r\n"
        " 4 ,  \r\n";
    const Row expected[] = {
        {Value("K1"), Value(8), Value(2.5), Value("x"), {1, 1, 1, 1}, 2},
        {Value("K2"), Value(1), Value(3), Value(4), {2, 2, 3, 3}, 4},
        {Value("K3"), Value("0007"), Value("a, b"), Value(), {4, 4, 4, 4}, 5},
        {Value("K4"), Value(1), Value(2), Value(3), {5, 5, 5, 5}, 5},
        {Value("K5"), Value(), Value(4), Value(), {5, 5, 6, 6}, 7},
    };
    files.Open(1, WriteInput("rows.csv", input), OpenMode::Text);
    Value key, a, b, c;
    const Into rest[] = {&a, &b, &c};
    RecordPlaces places;
    for (const Row& row : expected) {
        SCOPED_TRACE(TextOf(row.key));
        ASSERT_EQ(places.ReadKey(ctx, 1, &key), ReadResult::Record);
        ASSERT_EQ(places.ReadOn(ctx, 1, rest), size_t{3});
        EXPECT_EQ(key, row.key);
        EXPECT_EQ(a, row.a);
        EXPECT_EQ(b, row.b);
        EXPECT_EQ(c, row.c);
        for (size_t field = 1; field <= 4; ++field)
            EXPECT_EQ(places.LineOf(field), row.lines[field - 1]) << field;
        EXPECT_EQ(files.LineNumber(1), row.lineAfter);
    }
    EXPECT_EQ(places.ReadKey(ctx, 1, &key), ReadResult::EndOfData);
}

TEST_F(RecordPlacesTest, TellsHowManyFieldsItReadBeforeTheDataEnded) {
    const struct {
        const char* input;
        size_t read;  // of the three fields after the key
    } cases[] = {
        {"K,1,2\r\n", 2},  // the line ends, the data with it
        {"K,1,2,", 3},     // a comma before the end: an empty last field
        {"K\r\n", 0},
        {"K,1\r\n2", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        files.Open(1, WriteInput("cut.csv", c.input), OpenMode::Text);
        Value key, a, b, d;
        const Into rest[] = {&a, &b, &d};
        RecordPlaces places;
        ASSERT_EQ(places.ReadKey(ctx, 1, &key), ReadResult::Record);
        EXPECT_EQ(places.ReadOn(ctx, 1, rest), c.read);
        files.Close(1);
    }
}

}  // namespace
}  // namespace zentio::test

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

// Records of a fixed count read into targets wherever the lines break: the values of each, and a stop about
// one of its values that names no line of its own sent to the line that holds the value it quotes (blanks
// around it aside), whether the record stood on one line, held a quoted field, was followed by columns the
// layout drops, or ran over a line end.
TEST_F(RecordPlacesTest, StopQuotingAValueNamesTheLineThatHoldsIt) {
    const std::string input =
        "A,1,x\r\n"
        "B,\"2\", y \r\n"
        "C,3\r\n"
        "z\r\n"
        "D,4,w,dropped,too\r\n";
    const struct {
        bool reads;  // false: a second stop about the record read before
        Value key, number;
        std::string text;
        const char* quoted;  // the value a stop about the record quotes
        int64_t line;        // the line that stop names
        std::string rest;    // what the line holds after the record
    } expected[] = {
        {true, Value("A"), Value(1), "x", "x", 1, ""},
        {true, Value("B"), Value("2"), "y", " y", 2, ""},
        {true, Value("C"), Value(3), "z", "z", 4, ""},
        {false, Value("C"), Value(3), "z", "3", 3, ""},
        {true, Value("D"), Value(4), "w", "w", 5, "dropped,too"},
    };
    files.Open(1, WriteInput("records.csv", input), OpenMode::Text);
    Value key, number;
    std::string text, rest;
    const Into targets[] = {&key, &number, &text};
    RecordPlaces places;
    for (const auto& row : expected) {
        SCOPED_TRACE(row.quoted);
        if (row.reads) {
            ASSERT_EQ(places.Read(ctx, 1, targets, LineRest::Dropped, &rest, 2), ReadResult::Record);
        }
        EXPECT_EQ(key, row.key);
        EXPECT_EQ(number, row.number);
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(rest, row.rest);
        try {
            places.Import([&] { throw RunFailure(Fault::NotOfItsKind).Value(row.quoted); });
            ADD_FAILURE() << "no stop";
        } catch (const RunFailure& f) {
            EXPECT_EQ(f.facts().line, row.line);
        }
    }
    EXPECT_EQ(places.Read(ctx, 1, targets), ReadResult::EndOfData);
}

}  // namespace
}  // namespace zentio::test

// Reading a record's leading fields and dropping the rest of its line: every kind of target is filled.
// Reading all fields of one line, for records whose field count the importer checks.
// Reading a record of N fields wherever the lines break, into the targets a delimited read fills.
#include "importers/common/line_records.h"

#include <iterator>
#include <string>
#include <vector>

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

    ASSERT_EQ(ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest), ReadResult::Record);
    EXPECT_EQ(number, Value(42));  // an untyped field reads as a number
    EXPECT_EQ(code, Value("01"));  // a text field kept in a value keeps its characters
    EXPECT_EQ(hours, "8.50");
    EXPECT_EQ(rest, "extra,more");

    ASSERT_EQ(ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest), ReadResult::Record);
    EXPECT_EQ(number, Value(7));
    EXPECT_EQ(code, Value("02"));
    EXPECT_EQ(hours, "3");
    EXPECT_EQ(rest, "");

    EXPECT_EQ(ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest), ReadResult::EndOfData);
}

TEST_F(LineRecordsTest, ReadLineFieldsTakesTheFieldsOfOneLineWhateverTheirCount) {
    files.Open(1, WriteInput("r.csv", "a,\"b,c\",d\r\n\r\n  \r\n\"x\r\ny\",2,\r\nH,03\r\nlast\r\n\r\n\r\n"),
               OpenMode::Byte);
    std::vector<Field> f;
    ASSERT_EQ(ReadLineFields(ctx, 1, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (std::vector<std::string>{"a", "b,c", "d"}));
    EXPECT_TRUE(f[1].quoted);
    // Blank lines, also of blanks only, are one empty field each.
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(ReadLineFields(ctx, 1, f), ReadResult::Record);
        EXPECT_TRUE(IsBlankLine(f));
    }
    // A quoted field may hold a line end; a trailing comma gives an empty last field.
    ASSERT_EQ(ReadLineFields(ctx, 1, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (std::vector<std::string>{"x\r\ny", "2", ""}));
    EXPECT_FALSE(IsBlankLine(f));
    ASSERT_EQ(ReadLineFields(ctx, 1, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (std::vector<std::string>{"H", "03"}));
    EXPECT_THROW(RequireFieldCount(ctx, 1, f, 3, "a header record"), RunFailure);
    EXPECT_NO_THROW(RequireFieldCount(ctx, 1, f, 2, "a header record"));
    ASSERT_EQ(ReadLineFields(ctx, 1, f), ReadResult::Record);
    EXPECT_EQ(texts(f), (std::vector<std::string>{"last"}));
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
    // A line short of fields, a whole record after it: the record begun on line 2 cannot be completed from
    // line 3, which would be taken apart. The line end of line 2 is a line break inside the record.
    files.Close(2);
    files.Open(2, WriteInput("c.csv", "1,2,3\r\n4\r\n5,6,7\r\n"), OpenMode::Byte);
    ASSERT_EQ(ReadRecordOverLines(ctx, 2, 3, f), ReadResult::Record);
    try {
        ReadRecordOverLines(ctx, 2, 3, f);
        ADD_FAILURE() << "read";
    } catch (const RunFailure& e) {
        EXPECT_EQ(e.fault(), Fault::LineBreak);
        EXPECT_EQ(e.facts().line, 2);
        EXPECT_EQ(std::string(e.what()),
                  "The line ends after 1 of the 3 fields of its record: a line break inside a value (a name "
                  "typed over two lines, say) splits the record.");
    }
}

// A record that ends inside a line: where it ran over a line end, its lines hold more than the record, and
// the stop is the line break at the line where it broke, whatever the rest of the line holds (a value broken
// in two, a line end after a comma, padding or an extra column after a record written over two lines); only
// a record that stands on one line is followed by a spreadsheet program's padding or an extra column. The
// same whichever read took the record: fields into targets, into a list, or a line's leading fields.
TEST_F(LineRecordsTest, ARecordThatRanOverALineEndAndEndsInsideALineIsALineBreak) {
    struct Case {
        const char* bytes;
        Fault fault;
        int64_t line;
    };
    const Case cases[] = {
        {"1,2,3\r\n4,5,6,7,8,9\r\n", Fault::LineBreak, 1},             // line 1 lost three fields
        {"1,2,3,4,5,6\r\n7,8,9,1\n0,11,12\r\n", Fault::LineBreak, 2},  // the value 10 typed over two lines
        {"1,2,3,4,5,6\r\n7,8,\n9,10,11,12\r\n", Fault::LineBreak, 2},  // a line end after a comma
        {"1,2,3,,\r\n4,5,6,,\r\n", Fault::LineBreak, 1},               // a record over two lines, padded
        {"1,2,3,X\r\n4,5,6,X\r\n", Fault::LineBreak, 1},               // the same with an extra column
        {"1,2,3,4,5,6,,\r\n", Fault::ValuesAfterLastField, 1},         // a record on one line, padded
    };
    int n = 0;
    for (const Case& c : cases) {
        for (const int read : {0, 1, 2}) {
            const std::string name = "w" + std::to_string(++n) + ".csv";
            files.Close(3);
            files.Open(3, WriteInput(name, c.bytes), OpenMode::Byte);
            std::vector<Field> f;
            std::string rest;
            Value v[6];
            const Into targets[] = {Into(&v[0]), Into(&v[1]), Into(&v[2]),
                                    Into(&v[3]), Into(&v[4]), Into(&v[5])};
            try {
                for (int k = 0; k < 3; ++k) {
                    if (read == 0) ReadFields(ctx, 3, targets);
                    if (read == 1) ReadRecordOverLines(ctx, 3, 6, f);
                    if (read == 2)
                        ReadLineRecord(ctx, 3, targets, LineRest::Stops, rest, RestRule::MayBeAbsent,
                                       ShortLine::ReadsOn);
                }
                ADD_FAILURE() << c.bytes << " read";
            } catch (const std::exception& e) {
                // A line feed alone inside a CR LF line stops the read itself, as the run words it.
                const RunFailure f = FailureOf(e);
                EXPECT_EQ(f.fault(), c.fault) << c.bytes << " (read " << read << ")";
                EXPECT_EQ(f.facts().line, c.line) << c.bytes << " (read " << read << ")";
            }
        }
    }
}

// Where the rules drop the rest of the line a record ends on, a record that ran over a line end is read as
// they say, and its line break is named only by a stop that its values make: its values stand shifted, and
// the stop is the line break at the line where the record broke, not a value blamed on the line after it.
TEST_F(LineRecordsTest, AStopInARecordThatRanOverALineEndWhoseRestIsDroppedIsTheLineBreak) {
    // Name, hours, E/D letter, the rest of the line dropped. Bo's hours 8.50 typed over two lines of a file
    // written with LF: the record reads "Bo", "8." and "50", and its letter E is dropped with the rest of
    // line
    // 3. The letter test fails on "50", which stands on line 3; the fault is the line break that ended
    // line 2. (Among CR LF lines the line feed alone is told from a line end by the file itself.)
    const std::string path = WriteInput("d.csv", "Cy,4,E\nBo,8.\n50,E\nAl,2,E\n");
    files.Open(1, path, OpenMode::Byte);
    std::string name, hours, letter, rest;
    const Into targets[] = {Into(&name), Into(&hours), Into(&letter)};
    std::vector<std::string> read;
    EXPECT_THROW(ReadThenImport(
                     ctx, 1,
                     [&] {
                         return ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest,
                                               RestRule::MayBeAbsent, ShortLine::ReadsOn);
                     },
                     [&] {
                         if (letter != "E" && letter != "D")
                             throw RunFailure(Fault::NotOfItsKind)
                                 .Subject("the E/D letter")
                                 .Value(letter)
                                 .Expected("E or D");
                         read.push_back(name);
                     }),
                 DispatchLeft);
    EXPECT_EQ(read, (std::vector<std::string>{"Cy"}));
    EXPECT_NE(
        prompts.Transcript().find("The conversion stopped at line 2 of " + path +
                                  ":\nThe line ends after 2 of the 3 fields of its record: a line break "
                                  "inside a value (a name typed over two lines, say) splits the record.\n"),
        std::string::npos)
        << prompts.Transcript();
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

// An untyped field is a number where the delimited reads take it for one, else its text; a number keeps the
// text it was read from only where that text is the number's own (what writing the number gives), on a record
// cut where it lies on its line and on one read field by field over lines alike.
TEST_F(LineRecordsTest, AnUntypedFieldKeepsItsTextOnlyWhereThatIsItsNumbersOwn) {
    const struct {
        const char* field;  // as the file holds it
        Value value;
        const char* asRead;  // the text kept with a number ("": none)
    } cases[] = {
        {"40", Value(40), "40"},
        {"8.5", Value(8.5), "8.5"},
        {"-2", Value(-2), "-2"},
        {"0042", Value(42), ""},
        {"8.50", Value(8.5), ""},
        {"00049.30", Value(49.3), ""},
        {"5.", Value(5), ""},
        {"+3", Value(3), ""},
        {"123456789012345678", Value(123456789012345678.0), ""},
        {"1e3", Value("1e3"), ""},
        {"$5", Value("$5"), ""},
        {"TNP", Value("TNP"), ""},
        {"\"12\"", Value("12"), ""},
        {"", Value(), ""},
    };
    constexpr size_t n = std::size(cases);
    std::string line, brokenLine;
    for (size_t k = 0; k < n; ++k) {
        line += std::string(k ? "," : "") + cases[k].field;
        brokenLine += std::string(k == 0 ? "" : k == n / 2 ? "\r\n" : ",") + cases[k].field;
    }
    files.Open(1, WriteInput("one.csv", line + "\r\n"), OpenMode::Byte);
    files.Open(2, WriteInput("two.csv", brokenLine + "\r\n"), OpenMode::Byte);
    std::vector<Value> values(n, Value("left from before"));
    std::vector<Into> targets;
    for (Value& v : values) targets.emplace_back(&v);
    std::string rest;
    for (int fileNo : {1, 2}) {
        SCOPED_TRACE(fileNo == 1 ? "on one line" : "over two lines");
        if (fileNo == 1)
            ASSERT_EQ(ReadLineRecord(ctx, 1, targets, LineRest::Stops, rest), ReadResult::Record);
        else
            ASSERT_EQ(ReadRecordOverLines(ctx, 2, targets), ReadResult::Record);
        for (size_t k = 0; k < n; ++k) {
            SCOPED_TRACE(cases[k].field);
            EXPECT_EQ(values[k], cases[k].value);
            EXPECT_EQ(values[k].AsReadText(), cases[k].asRead);
        }
    }
}

// Fields read each as a read of it alone reads it: in one read where they lie on one line without quotes,
// one by one where a quote or a line end comes first, and the count read before the data ended.
TEST_F(LineRecordsTest, FieldsReadEachAsAloneTellHowManyWereReadBeforeTheDataEnded) {
    files.Open(1, WriteInput("e.csv", "7,0042,x,\"a,b\",8.50\r\n9,y"), OpenMode::Byte);
    Value a, b, c, d;
    std::string text;
    const Into three[] = {Into(&a), Into(&b), Into(&text)};
    ASSERT_EQ(ReadEachField(ctx, 1, three), 3u);
    EXPECT_EQ(a, Value(7));
    EXPECT_EQ(b, Value(42));
    EXPECT_EQ(text, "x");
    // A quoted field with a comma in it, then a line end, then the last line's two fields.
    const Into four[] = {Into(&a), Into(&b), Into(&c), Into(&text)};
    ASSERT_EQ(ReadEachField(ctx, 1, four), 4u);
    EXPECT_EQ(a, Value("a,b"));
    EXPECT_EQ(b, Value(8.5));
    EXPECT_EQ(c, Value(9));
    EXPECT_EQ(text, "y");
    EXPECT_EQ(ctx.files.LineNumber(1), 2);
    // The data ends before the first of them.
    const Into two[] = {Into(&c), Into(&d)};
    EXPECT_EQ(ReadEachField(ctx, 1, two), 0u);

    // The data ends after two of three fields on the last line.
    files.Open(2, WriteInput("f.csv", "1,2"), OpenMode::Byte);
    const Into threeMore[] = {Into(&a), Into(&b), Into(&c)};
    EXPECT_EQ(ReadEachField(ctx, 2, threeMore), 2u);
    EXPECT_EQ(a, Value(1));
    EXPECT_EQ(b, Value(2));
}

TEST_F(LineRecordsTest, ARecordWhoseLineEndsEarlyIsReadOnWhenTheLayoutTakesTheNextFields) {
    // Three fields read, the rest of the line dropped: the first record's line ends after one field, so its
    // other two come from the next line, whose rest ("x") is dropped; a blank line before a record is passed
    // over; data that ends inside a record stops the run.
    files.Open(1, WriteInput("r.csv", "1\r\n2,3,x\r\n\r\n4,5,6,y,z\r\n7,8"), OpenMode::Byte);
    std::string a, b, c, rest;
    const Into targets[] = {Into(&a), Into(&b), Into(&c)};
    auto read = [&] {
        return ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent,
                              ShortLine::ReadsOn);
    };
    ASSERT_EQ(read(), ReadResult::Record);
    EXPECT_EQ(std::vector<std::string>({a, b, c, rest}), std::vector<std::string>({"1", "2", "3", "x"}));
    ASSERT_EQ(read(), ReadResult::Record);
    EXPECT_EQ(std::vector<std::string>({a, b, c, rest}), std::vector<std::string>({"4", "5", "6", "y,z"}));
    EXPECT_THROW(read(), RunFailure);

    // The same line read without ShortLine::ReadsOn stops at the line that ends early.
    files.Open(2, WriteInput("s.csv", "1\r\n2,3,x\r\n"), OpenMode::Byte);
    EXPECT_THROW(ReadLineRecord(ctx, 2, targets, LineRest::Dropped, rest), RunFailure);
}

TEST_F(LineRecordsTest, ARecordOverLinesMayTakeItsLengthFromItsFirstField) {
    // Records whose first field is a number hold four fields, the others two; either may run over a line
    // end, and either must end its line.
    auto countOf = [](const Field& first) { return IsNumeric(first.text) ? size_t{4} : size_t{2}; };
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

TEST_F(LineRecordsTest, RecordsReadIntoTargetsOverLinesWithTheRestOfTheirLine) {
    struct Case {
        const char* bytes;
        bool dropRest;
        size_t trailing;
        Texts records;  // the three targets of each record read, joined by "|"
        bool stops;     // the reading ends with a RunFailure after those records
    };
    const Case cases[] = {
        // One record a line; a record over two lines; a blank line between records; no line end at the
        // end.
        {"a,1,x\r\nb,2\r\ny\r\n\r\nc,3,z", false, 0, {"a|1|x", "b|2|y", "c|3|z"}, false},
        // Columns after a record on its own line are dropped when the layout has them.
        {"a,1,x,q,r\r\nb,2,y\r\n", true, 0, {"a|1|x", "b|2|y"}, false},
        // ... and refused where it has none: they would be the next record's first fields.
        {"a,1,x,q,r\r\nb,2,y\r\n", false, 0, {}, true},
        // A short line followed by a whole record: the record read on from the short line ends inside the
        // next line, which holds a record of its own.
        {"a,1\r\nb,2,y,q\r\n", true, 0, {}, true},
        // Unless the further fields are the layout's own trailing columns.
        {"a,1\r\nx,q\r\nb,2,y,q\r\n", true, 1, {"a|1|x", "b|2|y"}, false},
        {"a,1\r\nx,q,r\r\n", true, 1, {}, true},
        // Data that ends inside a record.
        {"a,1,x\r\nb,2", true, 0, {"a|1|x"}, true},
    };
    for (const Case& c : cases) {
        files.Close(1);
        files.Open(1, WriteInput("r.csv", c.bytes), OpenMode::Byte);
        Value number;
        std::string name, code, rest;
        const Into targets[] = {Into(&name), Into::Text(&number), Into(&code)};
        Texts got;
        bool stopped = false;
        try {
            while (ReadRecordOverLines(ctx, 1, targets, c.dropRest ? LineRest::Dropped : LineRest::Stops,
                                       &rest, c.trailing) == ReadResult::Record)
                got.push_back(name + "|" + number.Text() + "|" + code);
        } catch (const RunFailure&) {
            stopped = true;
        }
        EXPECT_EQ(got, c.records) << c.bytes;
        EXPECT_EQ(stopped, c.stops) << c.bytes;
    }
}

TEST_F(LineRecordsTest, ARecordOverLinesHoldsItsOwnFieldsWhateverTheRecordBeforeHeld) {
    // Records of three, three, two and three fields read into one list: each holds its own texts and
    // quotes, not what a longer or quoted field of the record before left there.
    files.Open(1,
               WriteInput("f.csv",
                          "\"Baker, Bob\",a name much longer than any field after it,x\r\n"
                          "y,\"\",z\r\n"
                          "p,q\r\n"
                          "r,s\r\nt\r\n"),
               OpenMode::Byte);
    const struct {
        size_t count;
        Texts texts;
        std::vector<bool> quoted;
    } expected[] = {
        {3, {"Baker, Bob", "a name much longer than any field after it", "x"}, {true, false, false}},
        {3, {"y", "", "z"}, {false, true, false}},
        {2, {"p", "q"}, {false, false}},
        {3, {"r", "s", "t"}, {false, false, false}},
    };
    std::vector<Field> f;
    for (const auto& record : expected) {
        SCOPED_TRACE(record.texts[0]);
        ASSERT_EQ(ReadRecordOverLines(ctx, 1, record.count, f), ReadResult::Record);
        EXPECT_EQ(texts(f), record.texts);
        std::vector<bool> quoted;
        for (const Field& x : f) quoted.push_back(x.quoted);
        EXPECT_EQ(quoted, record.quoted);
    }
    EXPECT_EQ(ReadRecordOverLines(ctx, 1, 2, f), ReadResult::EndOfData);
    EXPECT_TRUE(f.empty());
}

TEST_F(LineRecordsTest, ARecordTakenInPartsReadsOnAsItsFirstFieldsSay) {
    // A record type says how many fields follow: type 1 has two, type 2 none (the rest of its line
    // dropped).
    files.Open(1, WriteInput("t.csv", "E1,1,08.50\r\n7\r\nE1,2,whatever,else\r\nE2,1\r\n3,4"),
               OpenMode::Byte);
    std::vector<Field> f;
    std::string rest;
    std::vector<std::string> seen;
    for (;;) {
        RecordOverLines record(ctx, 1, f);
        if (record.Take(2) == ReadResult::EndOfData) break;
        if (f[1].text == "1") record.Take(2);
        record.Finish(LineRest::Dropped, &rest);
        std::string joined;
        for (const Field& x : f) joined += x.text + "|";
        seen.push_back(joined);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"E1|1|08.50|7|", "E1|2|", "E2|1|3|4|"}));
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

    // Dropping the rest, read on: the record runs on into the next line and the rest of the line where its
    // last field stands is dropped; a line that holds exactly the record leaves nothing to drop; blank lines
    // before a record are passed over.
    files.Open(2, WriteInput("d.csv", "5,\"a,b\"\r\n6.0,x,y\r\n\r\n7,08,9\r\n1,2,3,4"), OpenMode::Byte);
    ASSERT_EQ(
        ReadLineRecord(ctx, 2, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent, ShortLine::ReadsOn),
        ReadResult::Record);
    EXPECT_EQ(number, Value(5));
    EXPECT_EQ(code, Value("a,b"));
    EXPECT_EQ(hours, "6.0");
    EXPECT_EQ(rest, "x,y");
    ASSERT_EQ(
        ReadLineRecord(ctx, 2, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent, ShortLine::ReadsOn),
        ReadResult::Record);
    EXPECT_EQ(code, Value("08"));
    EXPECT_EQ(hours, "9");
    EXPECT_EQ(rest, "");
    ASSERT_EQ(
        ReadLineRecord(ctx, 2, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent, ShortLine::ReadsOn),
        ReadResult::Record);
    EXPECT_EQ(number, Value(1));
    EXPECT_EQ(rest, "4");
    EXPECT_EQ(
        ReadLineRecord(ctx, 2, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent, ShortLine::ReadsOn),
        ReadResult::EndOfData);

    // Data that ends inside a record was cut short, with or without a line end after its last field.
    for (const char* bytes : {"1,2,3\r\n4,5\r\n", "1,2,3\r\n4"}) {
        files.Close(3);
        files.Open(3, WriteInput("c.csv", bytes), OpenMode::Byte);
        ASSERT_EQ(ReadLineRecord(ctx, 3, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent,
                                 ShortLine::ReadsOn),
                  ReadResult::Record)
            << bytes;
        EXPECT_THROW(ReadLineRecord(ctx, 3, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent,
                                    ShortLine::ReadsOn),
                     RunFailure)
            << bytes;
    }
}

TEST_F(LineRecordsTest, ARecordOverLinesFillsItsTargetsAndMayDropTheRestOfItsLastLine) {
    // Two records of four fields, the first written over two lines; the columns after the fourth are
    // dropped where the layout says so, the last line without its line end included.
    files.Open(1, WriteInput("t.csv", "0042,\"Lee, Ann\"\r\n08.50,x,extra,more\r\n\r\n7,Roe,3,y,z"),
               OpenMode::Byte);
    Value number, hours;
    std::string name;
    std::string rest;
    const Into targets[] = {Into(&number), Into(&name), Into::Text(&hours), Skip};
    ASSERT_EQ(
        ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent, ShortLine::ReadsOn),
        ReadResult::Record);
    EXPECT_EQ(number, Value(42));      // an untyped field reads as a number
    EXPECT_EQ(name, "Lee, Ann");       // a quoted field keeps its comma
    EXPECT_EQ(hours, Value("08.50"));  // a text field keeps its characters
    ASSERT_EQ(
        ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent, ShortLine::ReadsOn),
        ReadResult::Record);
    EXPECT_EQ(number, Value(7));
    EXPECT_EQ(name, "Roe");
    EXPECT_EQ(hours, Value("3"));
    EXPECT_EQ(
        ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest, RestRule::MayBeAbsent, ShortLine::ReadsOn),
        ReadResult::EndOfData);

    // Where every record must end its line, the same first record stops the run at its second line.
    files.Close(2);
    files.Open(2, WriteInput("u.csv", "0042,Lee\r\n08.50,x,extra\r\n"), OpenMode::Byte);
    EXPECT_THROW(ReadRecordOverLines(ctx, 2, targets), RunFailure);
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
    ASSERT_EQ(ReadRecordOverLines(ctx, 2, three, f, LineRest::Dropped, &rest), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"1", "2", "3"}));
    EXPECT_EQ(rest, "x,y,z");
    ASSERT_EQ(ReadRecordOverLines(ctx, 2, three, f, LineRest::Dropped, &rest), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"4", "5", "6"}));
    EXPECT_EQ(rest, "");
    ASSERT_EQ(ReadRecordOverLines(ctx, 2, three, f, LineRest::Dropped, &rest), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"7", "8", "9"}));
    EXPECT_EQ(rest, "w");
    EXPECT_THROW(ReadRecordOverLines(ctx, 2, three, f, LineRest::Dropped, &rest), RunFailure);
}

TEST_F(LineRecordsTest, ValuesAfterALinesRecordStopUnlessTheLayoutDropsThem) {
    struct Case {
        const char* bytes;
        Texts records;     // the three fields of each record read before the stop, joined by "|"
        int64_t stopAt;    // the line the stop names; 0: no stop
        const char* what;  // what the stop says is on that line
        Texts dropped;     // the records where the layout drops the rest of the line
    };
    // Records of three fields, one a line.
    const Case cases[] = {
        {"a,1,x\r\nb,2,y", {"a|1|x", "b|2|y"}, 0, "", {"a|1|x", "b|2|y"}},
        // A comma inside an unquoted name.
        {"a,1,x\r\nSmith, Ann,2,y\r\n",
         {"a|1|x"},
         2,
         "The line holds more after field 3, the last field of its record: \",y\".",
         {"a|1|x", "Smith|Ann|2"}},
        {"\"Smith, Ann\",2,y\r\n", {"Smith, Ann|2|y"}, 0, "", {"Smith, Ann|2|y"}},
        // One more column.
        {"a,1,x\r\nb,2,y,more\r\n",
         {"a|1|x"},
         2,
         "The line holds more after field 3, the last field of its record: \",more\".",
         {"a|1|x", "b|2|y"}},
        // A spreadsheet's padding; one empty field on a last line without its line end.
        {"a,1,x,,\r\nb,2,y,,\r\n",
         {},
         1,
         "The line holds empty fields after field 3, the last field of its record: \",,\".",
         {"a|1|x", "b|2|y"}},
        {"a,1,x\r\nb,2,y,",
         {"a|1|x"},
         2,
         "The line holds empty fields after field 3, the last field of its record: \",\".",
         {"a|1|x", "b|2|y"}},
    };
    for (const Case& c : cases) {
        for (const LineRest lineRest : {LineRest::Stops, LineRest::Dropped}) {
            files.Close(1);
            files.Open(1, WriteInput("r.csv", c.bytes), OpenMode::Byte);
            std::string name, number, code, rest;
            const Into targets[] = {Into(&name), Into(&number), Into(&code)};
            Texts got;
            std::string stop;
            try {
                while (ReadLineRecord(ctx, 1, targets, lineRest, rest) == ReadResult::Record)
                    got.push_back(name + "|" + number + "|" + code);
            } catch (const RunFailure& e) {
                EXPECT_EQ(e.fault(), Fault::ValuesAfterLastField) << c.bytes;
                stop = std::string(e.what()) + " (line " + std::to_string(e.facts().line) + ")";
            }
            const bool stops = lineRest == LineRest::Stops && c.stopAt > 0;
            EXPECT_EQ(got, lineRest == LineRest::Stops ? c.records : c.dropped) << c.bytes;
            EXPECT_EQ(stop, !stops ? "" : c.what + std::string(" (line ") + std::to_string(c.stopAt) + ")")
                << c.bytes;
        }
    }
}

TEST_F(LineRecordsTest, RecordsOnOneLineAndRecordsThatAreNotReadAlike) {
    // Records of two fields: on one line with blanks around their values, two on one line, one over two
    // lines, one with a quoted value, blank lines between them, the last without its line end.
    files.Open(1, WriteInput("r.csv", " 7 , 8.50 \n\n  \r\nA,B,C,D\r\nE,\r\nF\r\n\"G,H\",I\r\nJ,K"),
               OpenMode::Byte);
    std::vector<Field> f;
    struct Read {
        Texts texts;
        int64_t firstLine, lineAfter;
        bool endsItsLine;
    };
    const Read expected[] = {
        {{"7", "8.50"}, 1, 2, true}, {{"A", "B"}, 4, 4, false},   {{"C", "D"}, 4, 5, true},
        {{"E", ""}, 5, 6, true},     {{"F", "G,H"}, 6, 7, false}, {{"I", "J"}, 7, 8, false},
    };
    for (const Read& e : expected) {
        RecordOverLines record(ctx, 1, f);
        ASSERT_EQ(record.Take(2), ReadResult::Record);
        EXPECT_EQ(texts(f), e.texts);
        EXPECT_EQ(ctx.state.spread.firstLine, e.firstLine) << e.texts[0];
        EXPECT_EQ(ctx.files.LineNumber(1), e.lineAfter) << e.texts[0];
        EXPECT_EQ(record.EndsItsLine(), e.endsItsLine) << e.texts[0];
    }
    // A quoted value on the record's one line stays quoted (a text, however it reads): "5" and "" here,
    // in the record after the first (read where the data already stands).
    files.Close(1);
    files.Open(1, WriteInput("q.csv", "a,b,c\r\n\"5\",6,\"\"\r\n"), OpenMode::Byte);
    ASSERT_EQ(RecordOverLines(ctx, 1, f).Take(3), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"a", "b", "c"}));
    ASSERT_EQ(RecordOverLines(ctx, 1, f).Take(3), ReadResult::Record);
    EXPECT_EQ(texts(f), (Texts{"5", "6", ""}));
    ASSERT_EQ(f.size(), 3u);
    EXPECT_TRUE(f[0].quoted);
    EXPECT_FALSE(f[1].quoted);
    EXPECT_TRUE(f[2].quoted);

    // A lone field after a comma that ends its line is a blank line between records: the record of one
    // field after it is the next line's.
    files.Close(1);
    files.Open(1, WriteInput("s.csv", "a,b,\r\nc\r\n"), OpenMode::Byte);
    ASSERT_EQ(RecordOverLines(ctx, 1, f).Take(2), ReadResult::Record);
    ASSERT_EQ(RecordOverLines(ctx, 1, f).Take(1), ReadResult::Record);
    EXPECT_EQ(texts(f), Texts{"c"});
    EXPECT_EQ(ctx.state.spread.firstLine, 2);

    // Records of two fields a line, the rest of each line dropped: the values stored as every read stores
    // them.
    files.Close(1);
    files.Open(1, WriteInput("t.csv", " 0042 ,x, y \r\n\r\n5,\"6\"\r\n7,8"), OpenMode::Byte);
    Value number, text;
    std::string rest;
    const Into targets[] = {Into(&number), Into::Text(&text)};
    ASSERT_EQ(ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest), ReadResult::Record);
    EXPECT_EQ(number, Value(42));
    EXPECT_EQ(text, Value("x"));
    EXPECT_EQ(rest, "y");
    ASSERT_EQ(ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest), ReadResult::Record);
    EXPECT_EQ(number, Value(5));
    EXPECT_EQ(text, Value("6"));
    EXPECT_EQ(ctx.files.LineNumber(1), 4);
    ASSERT_EQ(ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest), ReadResult::Record);
    EXPECT_EQ(number, Value(7));
    EXPECT_EQ(text, Value("8"));
    EXPECT_EQ(ReadLineRecord(ctx, 1, targets, LineRest::Dropped, rest), ReadResult::EndOfData);
}

}  // namespace
}  // namespace zentio::test

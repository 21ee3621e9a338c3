// Reading and writing lines of the earning-code file, and the normalising that Save Changes applies.
#include "conversion/ecode_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace zentio {
namespace {

struct ReadResult {
    std::vector<ECodeRow> rows;
    std::optional<ECodeReadError> error;
};

ReadResult ReadAll(const std::string& bytes) {
    std::istringstream in(bytes);
    ECodeFileReader reader(in);
    ReadResult r;
    while (auto row = reader.Next()) r.rows.push_back(*row);
    r.error = reader.Error();
    return r;
}

ECodeRow Row(std::string co, std::string pkg, int32_t pos, std::string de, std::string code, std::string ha,
             int32_t shift, std::string skip) {
    return ECodeRow{co, pkg, pos, de, code, ha, shift, skip};
}

TEST(ECodeFileReader, ReadsRowsWhateverTheLineEnds) {
    const std::vector<ECodeRow> expected = {
        Row("123", "ADI", 1, "E", "01", "H", 1, "N"),
        Row("123 ", "Kronos v6", 12, "d", "tp", "$", 0, "y"),
        Row("O'Hara", "", 3, "", "", "", 4, ""),
    };
    const std::string crlf =
        "\"123\",\"ADI\",\"1\",\"E\",\"01\",\"H\",1,\"N\"\r\n"
        "\"123 \",\"Kronos v6\",\"12\",\"d\",\"tp\",\"$\",0,\"y\"\r\n"
        "\"O'Hara\",\"\",\"3\",\"\",\"\",\"\",4,\"\"\r\n";
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"CR LF", crlf},
        {"last line without its line end", crlf.substr(0, crlf.size() - 2)},
        {"LF only",
         "\"123\",\"ADI\",\"1\",\"E\",\"01\",\"H\",1,\"N\"\n"
         "\"123 \",\"Kronos v6\",\"12\",\"d\",\"tp\",\"$\",0,\"y\"\n"
         "\"O'Hara\",\"\",\"3\",\"\",\"\",\"\",4,\"\"\n"},
        {"blank lines between and after rows",
         "\r\n\"123\",\"ADI\",\"1\",\"E\",\"01\",\"H\",1,\"N\"\r\n\r\n  \r\n" + crlf.substr(36) +
             "\r\n  \r\n"},
        {"a row split over two lines, blanks before fields",
         "\"123\",\"ADI\",\"1\",\"E\"\r\n \"01\", \"H\",1,\"N\"\r\n"
         "\"123 \",\"Kronos v6\",\"12\",\"d\",\"tp\",\"$\",0,\"y\"\r\n"
         "\"O'Hara\",\"\",\"3\",\"\",\"\",\"\",4,\"\"\r\n"},
        {"unquoted fields and a quoted shift",
         "123,ADI,1,E,01,H,\"1\",N\r\n"
         "\"123 \",Kronos v6,12,d,tp,$,0,y\r\n"
         "O'Hara,,3,,,,4,\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = ReadAll(c.bytes);
        EXPECT_FALSE(r.error.has_value()) << r.error->reason;
        EXPECT_EQ(r.rows, expected);
    }
}

TEST(ECodeFileReader, EmptyFileHoldsNoRows) {
    for (const std::string bytes : {"", "\r\n", "\n\n"}) {
        const auto r = ReadAll(bytes);
        EXPECT_TRUE(r.rows.empty());
        EXPECT_FALSE(r.error.has_value());
    }
}

TEST(ECodeFileReader, EmptyShiftIsZeroAndFractionsRoundToEven) {
    const auto r = ReadAll(
        "\"1\",\"P\",\"2.5\",\"E\",\"1\",\"H\",,\"N\"\r\n\"1\",\"P\",\" 7 "
        "\",\"E\",\"1\",\"H\",3.5,\"N\"\r\n");
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].HrsPos, 2);
    EXPECT_EQ(r.rows[0].Shift, 0);
    EXPECT_EQ(r.rows[1].HrsPos, 7);
    EXPECT_EQ(r.rows[1].Shift, 4);
}

// A damaged row stops the reading; the rows before it stay and the error names the line the row starts on.
TEST(ECodeFileReader, DamagedRowIsReportedByLine) {
    const std::string good = "\"1\",\"P\",\"1\",\"E\",\"01\",\"H\",1,\"N\"\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        size_t rowsBefore;
        int64_t line;
        std::string reason;
    } cases[] = {
        {"non-numeric column number",
         good + "\r\n" + good + "\"1\",\"P\",\"x\",\"E\",\"01\",\"H\",1,\"N\"\r\n" + good, 2, 4,
         "its Time Category# \"x\" is not a whole number"},
        {"empty column number", good + "\"1\",\"P\",\"\",\"E\",\"01\",\"H\",1,\"N\"\r\n", 1, 2,
         "its Time Category# \"\" is not a whole number"},
        {"non-numeric shift", good + good + "\"1\",\"P\",\"2\",\"E\",\"01\",\"H\",one,\"N\"\r\n", 2, 3,
         "its Shift \"one\" is not a whole number"},
        {"last row short of fields", good + "\"1\",\"P\",\"2\",\"E\",\"01\"\r\n", 1, 2,
         "it holds 5 of the 8 values of a row"},
        {"last row short of fields, no line end", good + "\"1\",\"P\",\"2\"", 1, 2,
         "it holds 3 of the 8 values of a row"},
        // A row short by one value, a whole row after it: named on its own line, never completed from the
        // next line (which would report the next line, its column number "D").
        {"row short of one value", good + "\"1\",\"P\",\"2\",\"E\",\"02\",\"H\",1\r\n" + good, 1, 2,
         "it holds 7 of the 8 values of a row"},
        // A quote not doubled ends the value early: the value is quoted as the file holds it.
        {"quote inside a value", good + "\"1\",\"P\",\"2\",\"E\",\"0\"1\",\"H\",1,\"N\"\r\n", 1, 2,
         "the value \"0\"1\" goes on after its closing double quote"},
        // Doubled, it reads as one double quote, which the file could not write back.
        {"doubled quote inside a value", good + "\"1\",\"P\",\"2\",\"E\",\"0\"\"1\",\"H\",1,\"N\"\r\n", 1, 2,
         "the value \"0\"1\" holds a double quote, which the earning-code table cannot hold in a value"},
        {"unclosed quote", good + "\"1\",\"P\",\"2\",\"E\",\"01,H,1,N\r\n", 1, 2,
         "a quoted value is not closed"},
        // Read whole, these could not be written back: the line would end inside the value.
        {"unquoted value holding a quote", good + "1,P,2,E,0\"1,H,1,N\r\n" + good, 1, 2,
         "the value \"0\"1\" holds a double quote, which the earning-code table cannot hold in a value"},
        {"quoted value holding a line break",
         good + "\"1\",\"P\",\"2\",\"E\",\"0\r\n1\",\"H\",1,\"N\"\r\n" + good, 1, 2,
         "the value \"0[line break]1\" holds a line break, which the earning-code table cannot hold in a "
         "value"},
        {"column number beyond 32 bits", "\"1\",\"P\",\"3000000000\",\"E\",\"01\",\"H\",1,\"N\"\r\n", 0, 1,
         "its Time Category# \"3000000000\" is not a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = ReadAll(c.bytes);
        EXPECT_EQ(r.rows.size(), c.rowsBefore);
        ASSERT_TRUE(r.error.has_value());
        EXPECT_EQ(r.error->line, c.line);
        EXPECT_EQ(r.error->reason, c.reason);
    }
}

// A line with a ninth field shifts the fields that follow, as the file has always been read; the row that
// then fails is reported at the line where it starts.
TEST(ECodeFileReader, ANinthValueIsNamedOnItsLine) {
    const auto r = ReadAll(
        "\"1\",\"P\",\"1\",\"E\",\"01\",\"H\",1,\"N\",\"extra\"\r\n"
        "\"1\",\"P\",\"2\",\"E\",\"02\",\"H\",1,\"N\"\r\n");
    EXPECT_EQ(r.rows.size(), 0u);
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->line, 1);
    EXPECT_EQ(r.error->reason, "it holds more than the 8 values of a row");
}

TEST(ECodeLine, WritesEveryFieldQuotedButTheShift) {
    EXPECT_EQ(ECodeLine(Row("123", "Time Manager v2.8 csv", 12, "E", "01", "$", 0, "N")),
              "\"123\",\"Time Manager v2.8 csv\",\"12\",\"E\",\"01\",\"$\",0,\"N\"");
    EXPECT_EQ(ECodeLine(Row(" 12 ", "", -3, "", "", "", 1, "")),
              "\" 12 \",\"\",\"-3\",\"\",\"\",\"\",1,\"\"");
}

TEST(NormaliseECodeRow, UpperCasesAndDefaultsWhatIsNotAllowed) {
    struct Case {
        ECodeRow in, out;
    } cases[] = {
        {Row("1", "P", 3, "d", "ab", "h", 2, "y"), Row("1", "P", 3, "D", "ab", "H", 2, "Y")},
        {Row("1", "P", 3, "s", "x", "$", 0, "n"), Row("1", "P", 3, "S", "x", "$", 0, "N")},
        {Row("1", "P", 3, "m", "x", "H", 4, "N"), Row("1", "P", 3, "M", "x", "H", 4, "N")},
        // an H typed as the E/D letter, empty values, shift out of range
        {Row("1", "P", 3, "H", "", "", 5, ""), Row("1", "P", 3, "E", "", "H", 1, "N")},
        {Row(" a", "p", 9, "ee", "e", "D", -1, "YES"), Row(" a", "p", 9, "E", "e", "H", 1, "N")},
    };
    for (auto c : cases) {
        NormaliseECodeRow(c.in);
        EXPECT_EQ(c.in, c.out) << ECodeLine(c.out);
    }
}

TEST(RefuseECodeText, RefusesWhatTheFileCannotHold) {
    EXPECT_FALSE(RefuseECodeText("O'Hara, Inc.").has_value());
    EXPECT_FALSE(RefuseECodeText("").has_value());
    EXPECT_TRUE(RefuseECodeText("12\"").has_value());
    EXPECT_TRUE(RefuseECodeText("a\rb").has_value());
    EXPECT_TRUE(RefuseECodeText("a\nb").has_value());
    // The first such character of the value is the one named, as the table's loader names it.
    EXPECT_EQ(RefuseECodeText("a\nb\""), "The earning-code table cannot hold a line break in a value.");
    EXPECT_EQ(
        RefuseECodeText("a\"b\n"),
        "The earning-code table cannot hold a double quote (\") in a value.\rPlease type the value without "
        "it.");
}

}  // namespace
}  // namespace zentio

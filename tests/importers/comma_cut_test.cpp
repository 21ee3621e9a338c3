// The shared steps for lines that a system's rules cut at every comma (a quoted value holding a comma kept
// whole, the one comma its layout counts read as its two fields, or the record stopped), and for the employee
// number whose rules pass over a line when it is no number or that a reader keeps to write later.
#include "importers/common/comma_cut.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "conversion/reader_loops.h"
#include "conversion/run_context.h"
#include "conversion/run_frame_fixture.h"
#include "importers/common/keys.h"

namespace zentio::test {
namespace {

std::vector<std::string> Cut(std::string_view line) {
    std::vector<std::string> out;
    for (const CommaField& f : CutKeepingQuotedValues(line)) {
        EXPECT_EQ(line.substr(f.start, f.raw.size()), f.raw);
        out.emplace_back(f.raw);
    }
    return out;
}

TEST(CommaCut, AQuotedValueKeepsItsCommasAndDoubledQuotesEveryOtherCommaCuts) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Cut("a,b,,c"), (V{"a", "b", "", "c"}));
    EXPECT_EQ(Cut(""), (V{""}));
    EXPECT_EQ(Cut("\"101\",\"Baker, Bob\",9.00"), (V{"\"101\"", "\"Baker, Bob\"", "9.00"}));
    EXPECT_EQ(Cut(" \"Sm\"\"th, Al\" ,8"), (V{" \"Sm\"\"th, Al\" ", "8"}));
    EXPECT_EQ(Cut("\"\",\"\"\"\",x"), (V{"\"\"", "\"\"\"\"", "x"}));
    // A quote inside an unquoted value opens nothing; a quote that never closes keeps the rest of the line.
    EXPECT_EQ(Cut("5\" pipe,8"), (V{"5\" pipe", "8"}));
    EXPECT_EQ(Cut("1,\"open, to the end"), (V{"1", "\"open, to the end"}));
}

TEST(CommaCut, QuotedValuesReadWithDoubledQuotesAsOneAndUnquotedFieldsAreNoQuotedValue) {
    struct Case {
        std::string_view field;
        const char* value;  // nullptr: not a value in quotes of its own
    };
    const Case cases[] = {
        {"\"Baker, Bob\"", "Baker, Bob"},
        {" \"O\"\"Neil\" ", "O\"Neil"},
        {"\"\"", ""},
        {"\"\"\"\"", "\""},
        {"Baker", nullptr},
        {"\"Sm\"th\"", nullptr},
        {"\"open", nullptr},
        {"\"", nullptr},
        {"a\"b\"", nullptr},
    };
    for (const Case& c : cases) {
        std::string value = "left over";
        EXPECT_EQ(QuotedValue(c.field, value), c.value != nullptr) << c.field;
        if (c.value) {
            EXPECT_EQ(value, c.value) << c.field;
        }
    }
}

TEST(CommaCut, ATextFieldCutFromAQuotedValueStopsAWholeOneIsReadAsItsValue) {
    struct Case {
        std::string_view field;
        const char* gives;  // nullptr: the record stops
    };
    const Case cases[] = {
        {"Cook", "Cook"},  {"\"Cook\"", "Cook"},  {"\"O\"\"Neil\"", "O\"Neil"}, {"\"\"", ""},       {"", ""},
        {"\"Ba", nullptr}, {"er Bob\"", nullptr}, {"\"Sm\"\"th", nullptr},      {" Al\"", nullptr},
    };
    for (const Case& c : cases) {
        if (c.gives) {
            EXPECT_EQ(UnquotedTextField(c.field), c.gives) << c.field;
        } else {
            EXPECT_THROW(UnquotedTextField(c.field), RunFailure) << c.field;
        }
    }
}

TEST(CommaCut, ALineWithAQuotedTextHoldingACommaStopsAQuotedNumberIsLeftToItsField) {
    for (std::string_view line :
         {"1,2,3", "\"101\",\"Baker Bob\",8.00", "\"1,250.00\",x", "a,\" 2,500 \",b", "\"\",\"O\"\"Neil\",1"})
        EXPECT_NO_THROW(RefuseQuotedComma(line)) << line;
    for (std::string_view line :
         {"\"101\",\"Baker, Bob\",8.00", "x, \"Cook, Line\",1", "\"Sm\"\"th, Al\"", "1,\"open, never closed"})
        EXPECT_THROW(RefuseQuotedComma(line), RunFailure) << line;
    // A quoted number whose comma is no thousands separator is no number: it stops as one the import line
    // cannot carry, at the field it opens (its comma taken out, it would be another number).
    for (const auto& [line, field, value] :
         {std::tuple<std::string_view, int64_t, std::string>{"101,\"7,5\",8.00", 2, "7,5"},
          {"101,8.00,\"$12,34\"", 3, "$12,34"},
          {"\"1,2345\",x", 1, "1,2345"}}) {
        try {
            RefuseQuotedComma(line);
            ADD_FAILURE() << line;
        } catch (const RunFailure& f) {
            EXPECT_EQ(f.fault(), Fault::NumberNotCarried) << line;
            EXPECT_EQ(f.facts().place.first, field) << line;
            EXPECT_EQ(f.facts().value, value) << line;
        }
    }
}

TEST(CommaCut, OnlyTheCommaTheLayoutCountsMayStandInsideAQuotedValue) {
    // Name pair at field 3 (last and first name), fields 1 to 11 read.
    struct Case {
        std::string_view line;
        bool stops;
    };
    const Case cases[] = {
        {"7,0,\"SMITH, JOHN\",1001,0,0,0,0,0,12.50,", false},          // the described name
        {"7,0,\"SMITH\",\"JOHN\",\"1001\",0,0,0,0,0,12.50,", false},   // two values of their own
        {"7,0,\"SM\"\"TH, JOHN\",1001,0,0,0,0,0,12.50,", false},       // a doubled quote is no comma
        {"7,0, \"SMITH, JOHN\" ,1001,0,0,0,0,0,12.50,", false},        // blanks around it
        {"7,0,\"SMITH, JOHN\",1001,0,0,0,0,0,12.50,\"x,y\",", false},  // past the fields read
        {"7,0,\"MARLOWE, TE,SA\",1001,0,0,0,0,0,12.50,", true},        // a second comma in the name
        {"7,0,\"MARLOWE, TE\"\",SA\",1001,0,0,0,0,0,12.50,", true},    // one after a doubled quote
        {"7,0,\"SMITH, JOHN\",\"10,01\",0,0,0,0,0,12.50,", true},      // a comma in another value
        {"7,0,\"SMITH\",\"JO,HN\",1001,0,0,0,0,0,12.50,", true},       // in the first name of its own
        {"7,0,\"SMITH, JOHN\",1001,0,0,0,0,0,\"1,250.00\",", true},    // a quoted number too
        {"7,0,\"SMITH, JOHN,1001,0,0,0,0,0,12.50,", true},             // a quote that never closes
        {"\"7,1\",0,\"SMITH, JOHN\",1001,0,0,0,0,0,12.50,", true},     // before the pair
    };
    for (const Case& c : cases) {
        if (c.stops) {
            EXPECT_THROW(RefuseUncountedQuotedComma(c.line, 3, 11), RunFailure) << c.line;
        } else {
            EXPECT_NO_THROW(RefuseUncountedQuotedComma(c.line, 3, 11)) << c.line;
        }
    }
    // A line without a pair: every quoted comma among the fields read stops.
    EXPECT_NO_THROW(RefuseUncountedQuotedComma("7,1,004,\"10\",1,30.00,2.130,\"a,b\"", 0, 7));
    EXPECT_THROW(RefuseUncountedQuotedComma("7,1,\"004,5\",10,1,30.00,2.130,", 0, 7), RunFailure);
    try {
        RefuseUncountedQuotedComma("7,0,\"MARLOWE, TE,SA\",1001,", 3, 5);
        ADD_FAILURE() << "no stop";
    } catch (const RunFailure& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "The value \"MARLOWE, TE,SA\" of field 3 holds 2 commas where the export holds one (between the "
            "last and the first name): each field after it would move one place.");
    }
}

TEST(CommaCut, TheCountedPairGivesItsTwoValuesOtherFieldsLoseTheirQuotes) {
    struct Case {
        std::string_view line;
        const char* first;  // nullptr: no pair at field 3
        const char* second;
    };
    const Case cases[] = {
        {"7,0,\"SMITH, JOHN\",1001,", "SMITH", "JOHN"},
        {"7,0, \"SMITH ,JOHN \" ,1001,", "SMITH", "JOHN"},
        {"7,0,\"QUINTARD \"\"Q\"\", ABEL\",1001,", "QUINTARD \"Q\"", "ABEL"},
        {"7,0,\", \",1001,", "", ""},
        {"7,0,\"SMITH\",\"JOHN\",1001,", nullptr, nullptr},
        {"7,0,SMITH,JOHN,1001,", nullptr, nullptr},
        {"7,\"SMITH, JOHN\",1001,", nullptr, nullptr},        // the pair stands at field 3 only
        {"\"7, 0\",\"SMITH, JOHN\",1001,", "SMITH", "JOHN"},  // fields counted at every comma
    };
    for (const Case& c : cases) {
        std::string first = "left", second = "over";
        EXPECT_EQ(QuotedPair(c.line, 3, first, second), c.first != nullptr) << c.line;
        EXPECT_EQ(first, c.first ? c.first : "left") << c.line;
        EXPECT_EQ(second, c.second ? c.second : "over") << c.line;
    }
    EXPECT_EQ(QuotesRemoved("\"0085\""), "0085");
    EXPECT_EQ(QuotesRemoved(" \"O\"\"Neil\" "), "O\"Neil");
    EXPECT_EQ(QuotesRemoved("\"\""), "");
    EXPECT_EQ(QuotesRemoved("O\"Neil"), "ONeil");  // a quote of no quoted value is removed
    EXPECT_EQ(QuotesRemoved("1001"), "1001");
}

TEST(CommaCut, FieldsCountedAtEveryCommaFindTheQuotedValueOpeningThereAndOneLeftOpen) {
    struct Case {
        std::string_view line;
        size_t field;
        const char* value;     // QuotedValueAtField(line, field)
        size_t openAt;         // the field of a value that does not close on the line; 0: none
        const char* openText;  // its text after the opening quote
    };
    const Case cases[] = {
        {"a,\"1,250.00\",x", 2, "1,250.00", 0, ""},
        {"a,\"1,250.00\",x", 3, "", 0, ""},  // the piece 250.00" opens no value
        {"a,\"1,250.00\",x", 4, "", 0, ""},  // x: the field after both pieces
        {"\"a,b\",\"c\",d", 3, "c", 0, ""},
        {" \"O\"\"Neil\" ,2", 1, "O\"Neil", 0, ""},
        {"5\" pipe,8", 1, "", 0, ""},  // a quote inside an unquoted value opens nothing
        {"1,\"open, to the end", 2, "", 2, "open, to the end"},
        {"\"a,b\",x,\"8.00", 4, "", 4, "8.00"},
        {"1,\"", 2, "", 2, ""},
        {"\"x\"\"", 1, "", 1, "x\"\""},  // a doubled quote does not close it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuotedValueAtField(c.line, c.field), c.value) << c.line;
        const std::optional<OpenQuote> open = OpenQuoteOf(c.line);
        EXPECT_EQ(open ? open->field : 0, c.openAt) << c.line;
        if (open) {
            EXPECT_EQ(open->text, c.openText) << c.line;
        }
    }
}

TEST(CommaCut, ALastFieldReadToTheEndOfTheLineHoldsNoSeparator) {
    // The third field is the rest of the line.
    const std::string after = "after field 3, the last field of its record: ";
    struct Case {
        std::string_view line;
        size_t start;
        char separator;
        bool closed;  // the export ends the field with a separator of its own
        std::string failure;
    } cases[] = {
        {"1,2,tips", 4, ',', false, ""},
        {"1,2,", 4, ',', false, ""},
        {"1,2,tips,X", 4, ',', false, "The line holds more " + after + "\",X\"."},
        {"Al\t8\tx\t", 5, '\t', true, ""},
        {"Al\t8\tx\t\t", 5, '\t', true, "The line holds empty fields " + after + "\"[tab][tab]\"."},
    };
    for (const Case& c : cases) {
        std::string failure;
        try {
            RefuseValuesInLastField(c.line, c.start, 3, c.separator, c.closed);
        } catch (const RunFailure& e) {
            failure = e.what();
        }
        EXPECT_EQ(failure, c.failure) << c.line;
    }
}

// A number field of a line cut at every comma: a value in double quotes that does not close on its line ran
// over its line end, or was cut short where the data ends inside it; a quoted number cut at its comma is
// named whole; a piece that opens no value is named as it stands.
TEST_F(RunFrameTest, ANumberPieceInQuotesIsALineBreakACutOrANumberCutAtItsComma) {
    const std::string lineBreak = "The value \"8.00[line break]\" of the hours (field 2) holds a line break.";
    const std::string cut = "The file ends inside the hours (field 2), after \"8.0\".";
    struct Case {
        const char* data;  // the line read is the file's first
        size_t field;
        std::string failure;
        int64_t line;  // the line the stop names itself; 0: the reader's loop names it
    } cases[] = {
        {"1,\"8.00\r\n\",x\r\n", 2, lineBreak, 1},
        {"1,\"8.0", 2, cut, 1},
        // The data ends after the line end inside the value: cut short as well.
        {"1,\"8.0\r\n", 2, cut, 1},
        {"1,\"1,250.00\",x\r\n", 2,
         "The value \"1,250.00\" of the hours (field 2) holds a comma, which no number of the import file "
         "can "
         "carry.",
         0},
        {"1,\"1,250.00\",x\r\n", 3,
         "The value \"250.00\"\" of the hours (field 3) is part of a number in double quotes that holds a "
         "comma "
         "(a thousands separator), and this export is read at every comma.",
         0},
        {"1,\"8.00\",x\r\n", 2, "", 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        files.Open(1, WriteInput("q" + std::to_string(++n) + ".csv", c.data), OpenMode::Text);
        std::string line;
        ASSERT_EQ(ReadLine(ctx, 1, line), ReadResult::Record);
        std::string piece(line);
        for (size_t k = 1; k < c.field; ++k) piece.erase(0, piece.find(',') + 1);
        piece = piece.substr(0, piece.find(','));
        std::string failure;
        int64_t at = 0;
        try {
            RefuseCutNumber(ctx, 1, line, c.field, piece,
                            {"the hours", FieldNo(static_cast<int64_t>(c.field))});
        } catch (const RunFailure& e) {
            failure = e.what();
            at = e.facts().line;
        }
        EXPECT_EQ(failure, c.failure) << c.data;
        EXPECT_EQ(at, c.line) << c.data;
        files.Close(1);
    }
    // A field without a name of its own: called a value in double quotes where the file ends inside it; the
    // value shown whole, to its closing quote on the next line, and without its line break (as its line holds
    // it) where the reader shows it so.
    files.Open(1, WriteInput("open.csv", "1,\"Lu\r\nBell\"\r\n"), OpenMode::Text);
    std::string line;
    ASSERT_EQ(ReadLine(ctx, 1, line), ReadResult::Record);
    EXPECT_EQ(std::string(OpenQuoteStop(ctx, 1, {"", FieldNo(2)}, "Lu").what()),
              "The value \"Lu[line break]Bell\" of field 2 holds a line break.");
    EXPECT_EQ(std::string(OpenQuoteStop(ctx, 1, {"", FieldNo(2)}, "Lu", false).what()),
              "The value \"Lu\" of field 2 holds a line break.");
    files.Close(1);
    // A value that does not close on the next line either is shown to its first line break.
    files.Open(1, WriteInput("open_long.csv", "1,\"Lu\r\nBell\r\nRay\"\r\n"), OpenMode::Text);
    ASSERT_EQ(ReadLine(ctx, 1, line), ReadResult::Record);
    EXPECT_EQ(std::string(OpenQuoteStop(ctx, 1, {"", FieldNo(2)}, "Lu").what()),
              "The value \"Lu[line break]\" of field 2 holds a line break.");
    files.Close(1);
    files.Open(1, WriteInput("open_cut.csv", "1,\"Lu"), OpenMode::Text);
    ASSERT_EQ(ReadLine(ctx, 1, line), ReadResult::Record);
    EXPECT_EQ(std::string(OpenQuoteStop(ctx, 1, {"", FieldNo(2)}, "Lu").what()),
              "The file ends inside a value in double quotes (field 2), after \"Lu\".");
    files.Close(1);
}

TEST(Keys, AKeyHoldingAControlCharacterStopsWhereItWouldBeANumberWithoutIt) {
    struct Case {
        std::string key;
        int gives;  // 1 a number, 0 passed over, -1 the record stops
    };
    const Case cases[] = {
        {"1001", 1},
        {" 1001 ", 1},
        {"Employee", 0},
        {"", 0},
        {"10\t01", 0},  // a tab is no control character here, and the text is no number
        {std::string("10\x01"
                     "01"),
         -1},
        {"1001\r", -1},
        {"\x1a"
         "1001",
         -1},
        {std::string("10\0"
                     "01",
                     5),
         -1},
        {"\x0c"
         "Page 2",
         0},  // a page heading after a form feed
        {"\x0c", 0},
    };
    for (const Case& c : cases) {
        if (c.gives < 0) {
            EXPECT_THROW(NumericKey(c.key), RunFailure) << c.key;
            EXPECT_THROW(NumericKey(Value(c.key)), RunFailure) << c.key;
        } else {
            EXPECT_EQ(NumericKey(c.key), c.gives == 1) << c.key;
            EXPECT_EQ(NumericKey(Value(c.key)), c.gives == 1) << c.key;
        }
    }
    EXPECT_TRUE(NumericKey(Value(1001)));
}

TEST(Keys, AKeyKeptToBeWrittenLaterStopsOnAnyControlCharacterNumberOrNot) {
    for (std::string_view key : {"1001", "E1001", " 42 ", "10\t01", "Emp Num", ""})
        EXPECT_NO_THROW(RequireCarriableKey(key)) << key;
    for (std::string_view key : {"10\x01"
                                 "01",
                                 "E\x1f"
                                 "1001",
                                 "42\r",
                                 "\x0c"
                                 "Page 2"})
        EXPECT_THROW(RequireCarriableKey(key), RunFailure) << key;
}

}  // namespace
}  // namespace zentio::test

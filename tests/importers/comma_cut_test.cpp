// The shared steps for lines that a system's rules cut at every comma (a quoted value holding a comma kept
// whole, the one comma its layout counts read as its two fields, or the record stopped), and for the employee
// number whose rules pass over a line when it is no number or that a reader keeps to write later.
#include "importers/common/comma_cut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/run_context.h"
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

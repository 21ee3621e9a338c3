// The one reading of a number: what a text is in each dialect, the number it gives, and a field read into an
// untyped value through it.
#include "runtime/number_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "runtime/legacy.h"
#include "runtime/value.h"

namespace zentio {
namespace {

constexpr NumberForm kNumber = NumberForm::Number;
constexpr NumberForm kNone = NumberForm::NoNumber;
constexpr NumberForm kCommas = NumberForm::CommasOnly;
constexpr NumberForm kExponent = NumberForm::ExponentForm;

TEST(NumberReader, FormsAndNumbersInEachDialect) {
    struct Case {
        const char* text;
        NumberForm typed;  // read with the currency sign (the numeric test, the conversions)
        NumberForm field;  // read as an unquoted delimited field, where "$" keeps a text
        double number;     // where it is one
    };
    const Case cases[] = {
        // plain, and blanks around
        {"40", kNumber, kNumber, 40},
        {" -8.25 ", kNumber, kNumber, -8.25},
        {"+12", kNumber, kNumber, 12},
        {".5", kNumber, kNumber, 0.5},
        {"5.", kNumber, kNumber, 5},
        {"-.5", kNumber, kNumber, -0.5},
        {"0001", kNumber, kNumber, 1},
        {"", kNone, kNone, 0},
        {"   ", kNone, kNone, 0},
        {".", kNone, kNone, 0},
        {"-", kNone, kNone, 0},
        {"- 12", kNone, kNone, 0},
        {"\t12", kNone, kNone, 0},  // a tab is no blank
        {"1.2.3", kNone, kNone, 0},
        {"12-", kNone, kNone, 0},
        // the currency sign: one, leading, before or after the sign
        {"$5", kNumber, kNone, 5},
        {"-$5", kNumber, kNone, -5},
        {"$-5", kNumber, kNone, -5},
        {"$25.00", kNumber, kNone, 25},
        {"$$5", kNone, kNone, 0},
        {"5$", kNone, kNone, 0},
        // thousands separators between groups of three whole digits
        {"1,234.50", kNumber, kNumber, 1234.5},
        {"12,345", kNumber, kNumber, 12345},
        {"1,234,567", kNumber, kNumber, 1234567},
        {"1,500", kNumber, kNumber, 1500},
        {"$1,234.50", kNumber, kNone, 1234.5},
        // no number only because of the separators
        {"12,34", kCommas, kCommas, 0},
        {"7,5", kCommas, kCommas, 0},
        {"0,5", kCommas, kCommas, 0},
        {"1,2345", kCommas, kCommas, 0},
        {"1,23,456", kCommas, kCommas, 0},
        {"1234,567", kCommas, kCommas, 0},
        {",5", kCommas, kCommas, 0},
        {"5,", kCommas, kCommas, 0},
        {"12.5,", kCommas, kCommas, 0},
        {"1.234,50", kCommas, kCommas, 0},
        {"-12,34", kCommas, kCommas, 0},
        {"1,5e3", kCommas, kCommas, 0},
        {"$12,34", kCommas, kNone, 0},  // without its comma still no number where "$" keeps a text
        // exponent forms
        {"1e3", kExponent, kExponent, 0},
        {"1d3", kExponent, kExponent, 0},
        {"-2.5E-1", kExponent, kExponent, 0},
        {" 1D+3 ", kExponent, kExponent, 0},
        {"1,000e3", kExponent, kExponent, 0},
        {"$1e3", kExponent, kNone, 0},
        {"1e", kNone, kNone, 0},
        {"1e+", kNone, kNone, 0},
        {"e3", kNone, kNone, 0},
        {"1e3x", kNone, kNone, 0},
        // texts that are no number, commas or not
        {"TOTAL", kNone, kNone, 0},
        {"TOTAL 1,234", kNone, kNone, 0},
        {"Hours,Reg", kNone, kNone, 0},
        {"1,2x", kNone, kNone, 0},
        {"12, 5", kNone, kNone, 0},
        {"(12,34)", kNone, kNone, 0},
        {",", kNone, kNone, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyNumber(c.text, kTypedNumbers), c.typed) << "\"" << c.text << "\"";
        EXPECT_EQ(ClassifyNumber(c.text, kFieldNumbers), c.field) << "\"" << c.text << "\" as a field";
        const std::optional<double> typed = ReadNumber(c.text, kTypedNumbers);
        const std::optional<double> field = ReadNumber(c.text, kFieldNumbers);
        EXPECT_EQ(typed.has_value(), c.typed == kNumber) << "\"" << c.text << "\"";
        EXPECT_EQ(field.has_value(), c.field == kNumber) << "\"" << c.text << "\" as a field";
        EXPECT_EQ(typed.value_or(c.number), c.number) << "\"" << c.text << "\"";
        EXPECT_EQ(field.value_or(c.number), c.number) << "\"" << c.text << "\" as a field";
        // The numeric test and the exponent test are this reading in the numeric test's dialect.
        EXPECT_EQ(IsNumeric(c.text), c.typed == kNumber) << "\"" << c.text << "\"";
        EXPECT_EQ(IsExponentForm(c.text), c.typed == kExponent) << "\"" << c.text << "\"";
    }

    // A dialect without a thousands separator takes a comma for any other character.
    const NumberDialect plain{'$', '\0'};
    EXPECT_EQ(ClassifyNumber("1,234", plain), kNone);
    EXPECT_EQ(ClassifyNumber("$1234", plain), kNumber);
    // Nor is a NUL character a currency sign where the dialect has none.
    EXPECT_EQ(ClassifyNumber(std::string_view("\0"
                                              "5",
                                              2),
                             kFieldNumbers),
              kNone);
    // More digits than a double holds are no number.
    EXPECT_EQ(ClassifyNumber(std::string(400, '9')), kNone);
    EXPECT_EQ(ClassifyNumber(std::string(300, '9')), kNumber);
}

// A field read into an untyped value: the as-read text is set where, and only where, it is the number's own.
TEST(NumberReader, FieldReadIntoAValue) {
    struct Case {
        const char* text;
        bool quoted;
        const char* kind;  // "empty", "number", "text"
        double number;
        const char* asRead;
    };
    const Case cases[] = {
        {"", false, "empty", 0, ""},
        {"", true, "empty", 0, ""},
        {"40", false, "number", 40, "40"},
        {"-0.5", false, "number", -0.5, "-0.5"},
        {"8.50", false, "number", 8.5, ""},
        {"0001", false, "number", 1, ""},
        {"-0", false, "number", 0, ""},
        {"12345678901234", false, "number", 12345678901234, "12345678901234"},
        {"123456789012345", false, "number", 123456789012345, ""},  // longer than a value keeps as read
        {" 5", false, "number", 5, ""},
        {"1,234", false, "number", 1234, ""},
        {"+7", false, "number", 7, ""},
        {"40", true, "text", 0, ""},
        {"TNP", false, "text", 0, ""},
        {"$25.00", false, "text", 0, ""},
        {"-$5", false, "text", 0, ""},
        {"12,34", false, "text", 0, ""},
        {"1e3", false, "text", 0, ""},
        {"-", false, "text", 0, ""},
        {"   ", false, "text", 0, ""},
    };
    for (const Case& c : cases) {
        Value v("room from before");
        v.SetRead(c.text, c.quoted);
        const std::string kind = v.IsEmpty() ? "empty" : v.IsNumber() ? "number" : "text";
        EXPECT_EQ(kind, c.kind) << "\"" << c.text << "\"";
        EXPECT_EQ(v.IsNumber() ? *v.NumberIf() : 0, c.number) << "\"" << c.text << "\"";
        EXPECT_EQ(v.RawText(), std::string(v.IsText() ? c.text : "")) << "\"" << c.text << "\"";
        EXPECT_EQ(v.AsReadText(), c.asRead) << "\"" << c.text << "\"";
    }

    // The inline stages against the full reading: random texts of the characters a number is made of.
    std::mt19937_64 random(20261218);
    const std::string alphabet = "0123456789.,-+$ eX";
    int numbers = 0, differing = 0;
    for (int i = 0; i < 100000; ++i) {
        std::string t;
        const size_t length = 1 + random() % 12;
        // Mostly digits and points, now and then any of the others.
        for (size_t k = 0; k < length; ++k)
            t += alphabet[random() % (random() % 3 == 0 ? alphabet.size() : 11)];
        Value v;
        v.SetRead(t, false);
        const std::optional<double> n = ReadNumber(t, kFieldNumbers);
        numbers += n.has_value();
        if (n ? !v.IsNumber() || std::bit_cast<uint64_t>(*v.NumberIf()) != std::bit_cast<uint64_t>(*n)
              : !v.IsText() || v.RawText() != t) {
            if (++differing <= 5) ADD_FAILURE() << "\"" << t << "\"";
        }
        if (!v.AsReadText().empty() && NumberText(*v.NumberIf()) != v.AsReadText()) ++differing;
    }
    EXPECT_GT(numbers, 10000);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace zentio

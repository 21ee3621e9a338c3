// Legacy .xls texts that run on into CONTINUE records as the writers at hand save them, and the number
// formats that decide whether an .xls number is a date: files put together here record by record, as
// workbook streams without their compound file (which read as they do inside one).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sheets/workbook.h"
#include "tests/platform/xls_fixtures.h"

namespace zentio {
namespace {

using namespace test;
using namespace std::string_literals;

constexpr uint16_t kString = 0x0207, kContinue = 0x003C, kLabel = 0x0204;

// Windows-1252 of the plain and Latin-1 characters of `s` (the tests write no other).
std::string Cp1252(const std::u16string& s) {
    std::string out;
    for (const char16_t c : s) out += c == u'\u20AC' ? '\x80' : static_cast<char>(c);
    return out;
}

// A formula with a text result, whose STRING record follows as `string`.
std::string TextResult(uint32_t row, const std::string& string) {
    return Formula(row, 0, 0, Result(0, 0)) + string;
}

// gnumeric saves an Excel 97 formula's long text result in a STRING record continued in CONTINUE records
// that hold the rest of the characters without the flags the file format puts before them; where the text
// is of two-byte characters, a character may be cut in two. The format's own form, with the flags, reads
// as before. Each text is the result of a formula in column A, one a row.
TEST(XlsTexts, Biff8TextsRunningOnWithOrWithoutTheirFlags) {
    // A text of 5,000 two-byte characters, cut where gnumeric cuts it: a record holds 8,224 bytes, the
    // count and flags take 3, so the 4,111th character is cut in two.
    std::u16string longText;
    while (longText.size() < 5000) longText += u"Jos\u00E9 \u20AC ";
    longText.resize(5000);
    const std::string longData = Le16(5000) + '\1' + Utf16(longText);
    struct Case {
        const char* what;
        std::string records;  // the STRING record and its CONTINUE records
        std::string text;
    } cases[] = {
        {"the flags of the rest, the width changing",
         Rec(kString, Le16(4) + '\0' + "ab") + Rec(kContinue, '\1' + Utf16(u"\u00E9\u20AC")), "ab\xE9\x80"},
        {"the flags of the rest, in one byte a character",
         Rec(kString, Le16(6) + '\1' + Utf16(u"Ann")) + Rec(kContinue, '\0' + "Lee"s), "AnnLee"},
        {"one-byte characters running on", Rec(kString, Le16(10) + '\0' + "Smith,") + Rec(kContinue, " Ann"),
         "Smith, Ann"},
        {"over two CONTINUE records",
         Rec(kString, Le16(9) + '\0' + "abc") + Rec(kContinue, "def") + Rec(kContinue, "ghi"), "abcdefghi"},
        {"two-byte characters running on",
         Rec(kString, Le16(4) + '\1' + Utf16(u"Jo")) + Rec(kContinue, Utf16(u"s\u00E9")), "Jos\xE9"},
        {"a two-byte character cut in two",
         Rec(kString, Le16(3) + '\1' + Utf16(u"\u00E9") + "\xAC") + Rec(kContinue, "\x20" + Utf16(u"Z")),
         "\xE9\x80Z"},
        {"a character cut where the rest begins with a zero byte",
         Rec(kString, Le16(2) + '\1' + "a") + Rec(kContinue, '\0' + Utf16(u"b")), "ab"},
        {"a long text cut at the end of a full record",
         Rec(kString, longData.substr(0, 8224)) + Rec(kContinue, longData.substr(8224)), Cp1252(longText)},
    };
    std::string sheet;
    for (size_t i = 0; i < std::size(cases); ++i)
        sheet += TextResult(static_cast<uint32_t>(i), cases[i].records);
    // A cell's own text (LABEL) runs on the same way.
    const auto labelRow = static_cast<uint32_t>(std::size(cases));
    sheet += Rec(kLabel, Cell(labelRow, 0, 0) + Le16(6) + '\0' + "Smi") + Rec(kContinue, "th!");
    TempFolder tmp;
    const std::string path = tmp.File("gnumeric.xls");
    WriteFile(path, WorkbookStream(true, "", {{"Hours", 0, sheet}}));
    Workbook wb(path);
    Worksheet& s = wb.Sheet(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(s.At("A", static_cast<int64_t>(i) + 1).Kind(), CellKind::Text);
        EXPECT_EQ(s.Cell("A", static_cast<int64_t>(i) + 1), Value(cases[i].text));
    }
    EXPECT_EQ(s.Cell("A", labelRow + 1), Value("Smith!"));
    EXPECT_EQ(s.LastRow(), labelRow + 1);
}

// Excel 5/95 texts are bytes of the workbook's code page: a LABEL or STRING record that gnumeric continues
// simply goes on in the CONTINUE record's bytes (a record holds at most 2,080 bytes there).
TEST(XlsTexts, Biff5TextsRunningOnInTheirCodePage) {
    std::string longText;
    while (longText.size() < 2100) longText += "Caf\xE9 ";  // 0xE9 is "é" in the Central European page too
    longText.resize(2100);
    const std::string labelData = Cell(0, 0, 0) + Le16(2100) + longText;
    const std::string sheet =
        Rec(kLabel, labelData.substr(0, 2080)) + Rec(kContinue, labelData.substr(2080)) +
        // 0xA3 is "Ł", which Windows-1252 cannot hold, and 0xF3 "ó".
        Rec(kLabel, Cell(1, 0, 0) + Le16(8) + "Jos\xE9") + Rec(kContinue, " \xA3\xF3z") +
        TextResult(2, Rec(kString, Le16(8) + "Smi") + Rec(kContinue, "th, A"));
    TempFolder tmp;
    const std::string path = tmp.File("gnumeric95.xls");
    WriteFile(path, WorkbookStream(false, Rec(0x0042, Le16(1250)), {{"Hours", 0, sheet}}));
    Workbook wb(path);
    Worksheet& s = wb.Sheet(1);
    EXPECT_EQ(s.Cell("A", 1), Value(longText));
    EXPECT_EQ(s.Cell("A", 2), Value("Jos\xE9 ?\xF3z"));
    EXPECT_EQ(s.Cell("A", 3), Value("Smith, A"));
    EXPECT_EQ(s.LastRow(), 3);
}

// Excel 5/95 texts and sheet names are bytes of the workbook's code page, each read whole: the converters
// of some code pages (Vietnamese, Hebrew) hold a character back in case a combining mark follows, and give
// it only when told that the text has ended. A character Windows-1252 cannot hold is one "?"; a letter and
// the combining mark after it are one character, as the code page's converter joins them. Each text is
// read as a sheet name, as a cell's text and as a formula's text result, at the end of its record.
TEST(XlsTexts, EveryCodePageReadsEveryTextWhole) {
    struct Case {
        uint16_t page;
        std::string bytes;  // in the code page
        std::string text;   // in Windows-1252
    } cases[] = {
        {1252, "Smith John", "Smith John"},
        {1258, "Smith John", "Smith John"},
        {1258, "Implied", "Implied"},
        {1258, "Nguy\xEA\xF5n", "Nguy\xEA?n"},  // 0xF5 is "ơ"
        {1258, "Cafe\xEC", "Caf\xE9"},          // "e" and a combining acute accent: "é"
        {1258, "\xD0\xF4\xF2ng", "??ng"},       // "Đ", then "ô" and a combining dot below: "ộ"
        {1255, "Hours", "Hours"},
        {1255, "\xF9\xEC\xE5\xED", "????"},  // four Hebrew letters
        {1255, "Levi \xEB\xE4\xEF", "Levi ???"},
        {1250,
         "\xA3\xF3"
         "d\xBC",
         "?\xF3"
         "d?"},                              // "Łódľ"
        {1251, "\xC8\xE2\xE0\xED", "????"},  // "Иван"
        {1253, "\xC6\xF9\xDE", "???"},       // "Ζωή"
        {1254, "\xD0\xFC", "?\xFC"},         // "Ğü"
        {1256, "\xE3\xCD\xE3\xCF", "????"},
        {1257, "\xD0ilas", "\x8Ailas"},  // "Š", which Windows-1252 holds
        {874, "\xA1\xD2\xC3", "???"},
        {932, "\x93\xFA\x96\x7B Hours", "?? Hours"},  // two characters of two bytes each
        {936, "\xD6\xD0\xCE\xC4", "??"},
        {949, "\xC7\xD1\xB1\xDB", "??"},
        {950, "\xA4\xA4\xA4\xE5", "??"},
        {437, "Jos\x82", "Jos\xE9"},
        {850, "\x90ric", "\xC9ric"},
        {10000, "Jos\x8E", "Jos\xE9"},
        {32768, "Jos\x8E", "Jos\xE9"},
        {1, "Jos\xE9", "Jos\xE9"},  // a code page the converter does not know: bytes as they stand
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " " + c.text);
        const auto count = static_cast<uint32_t>(c.bytes.size());
        const std::string sheet = Rec(kLabel, Cell(0, 0, 0) + Le16(count) + c.bytes) +
                                  TextResult(1, Rec(kString, Le16(count) + c.bytes));
        TempFolder tmp;
        const std::string path = tmp.File("excel95.xls");
        WriteFile(path, WorkbookStream(false, Rec(0x0042, Le16(c.page)), {{c.bytes, 0, sheet}}));
        Workbook wb(path);
        EXPECT_EQ(wb.SheetNames(), std::vector<std::string>{c.text});
        Worksheet& s = wb.Sheet(1);
        EXPECT_EQ(s.Cell("A", 1), Value(c.text));
        EXPECT_EQ(s.Cell("A", 2), Value(c.text));
    }
}

// A colour, a condition or a locale makes no number a date; the elapsed [h] makes a time.
TEST(XlsTexts, NumberFormatsWithColoursConditionsAndElapsedTime) {
    const auto format = [](uint16_t id, const std::string& code) {
        return Rec(0x041E, Le16(id) + Le16(static_cast<uint32_t>(code.size())) + '\0' + code);
    };
    std::string globals = format(164, "[Magenta]0.00") + format(165, "[h]:mm") +
                          format(166, "[Yellow][>100]0.00;[Red]-0.00") + format(167, "[$-409]m/d/yyyy");
    for (const uint32_t id : {0u, 164u, 165u, 166u, 167u})
        globals += Rec(0x00E0, Le16(0) + Le16(id) + std::string(16, '\0'));
    const std::string sheet =
        Rec(0x0203, Cell(0, 0, 1) + Double(40)) + Rec(0x027E, Cell(0, 1, 1) + Le32((750u << 2) | 3)) +  // 7.5
        Rec(0x0203, Cell(0, 2, 2) + Double(0.75)) + Rec(0x0203, Cell(0, 3, 3) + Double(150)) +
        Rec(0x0203, Cell(0, 4, 4) + Double(45296));
    TempFolder tmp;
    const std::string path = tmp.File("colours.xls");
    WriteFile(path, WorkbookStream(true, globals, {{"Hours", 0, sheet}}));
    Workbook wb(path);
    Worksheet& s = wb.Sheet(1);
    struct Case {
        const char* column;
        CellKind kind;
        Value value;
    } cases[] = {
        {"A", CellKind::Number, 40},  {"B", CellKind::Number, 7.5},      {"C", CellKind::Time, "6:00:00 PM"},
        {"D", CellKind::Number, 150}, {"E", CellKind::Date, "1/5/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(s.At(c.column, 1).Kind(), c.kind);
        EXPECT_EQ(s.Cell(c.column, 1), c.value);
    }
}

}  // namespace
}  // namespace zentio

// Legacy .xls workbooks that name what they lack, hold something twice, or hold more than the program reads
// from one workbook: each is refused with a message naming the workbook and saying why, never read with a
// value in the wrong place or the memory of the machine. A format the file lacks is no damage: the number
// reads as General. Files put together here record by record, as workbook streams without
// their compound file.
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

std::string Xf(uint32_t format) {
    return Rec(0x00E0, Le16(0) + Le16(format) + std::string(16, '\0'));
}
std::string Format(uint16_t id, const std::string& code) {
    return Rec(0x041E, Le16(id) + Le16(static_cast<uint32_t>(code.size())) + '\0' + code);
}
std::string Number(uint32_t row, uint32_t col, uint32_t xf, double value) {
    return Rec(0x0203, Cell(row, col, xf) + Double(value));
}
// One shared text, "Ann".
const std::string kSst = Rec(0x00FC, Le32(1) + Le32(1) + Le16(3) + '\0' + "Ann");

// A reference to a shared text the file lacks is damage (the text cannot be known), as is a worksheet the
// sheet list places past the end of the workbook stream.
TEST(XlsReferences, WhatTheFileLacksIsDamage) {
    const ReadError text = ErrorOfReading(
        WorkbookStream(true, Xf(0) + kSst, {{"Hours", 0, Rec(0x00FD, Cell(1, 2, 0) + Le32(1))}}));
    EXPECT_EQ(text.message,
              "The workbook \"" + text.path +
                  "\" cannot be read, worksheet \"Hours\" is damaged (the shared text 1 of cell "
                  "C2 is missing).");
    const std::string outside = Bof(true, 5) + Rec(0x0085, Le32(5000) + std::string("\0\0\1\0H", 5)) + kEof;
    const ReadError e = ErrorOfReading(outside);
    EXPECT_EQ(e.message,
              "The workbook \"" + e.path +
                  "\" is damaged and cannot be read (the worksheet \"H\", at byte 5000 of a workbook "
                  "stream of " +
                  std::to_string(outside.size()) + " bytes, is missing).");
}

// A cell format past the table, or a number format neither defined nor built in, shows the number as
// General, as spreadsheet programs read it and as an .xlsx cell whose style the file lacks reads; the cell
// formats the file holds still decide (1, a date; 3, a date of the file's own).
TEST(XlsReferences, FormatsTheFileLacksReadAsGeneral) {
    const std::string globals = Format(164, "d/m/yyyy") + Xf(0) + Xf(14) + Xf(200) + Xf(164) + kSst;
    // MULRK: cells A2 to C2, in cell formats 1, 9 and 3.
    const std::string row =
        Rec(0x00BD, Le16(1) + Le16(0) + Le16(1) + Le32((45296u << 2) | 2) + Le16(9) +
                        Le32((45296u << 2) | 2) + Le16(3) + Le32((45296u << 2) | 2) + Le16(2));
    const std::string sheet = Number(0, 0, 4, 8.5) + Number(0, 1, 2, 45296) + Formula(0, 2, 7, Double(40)) +
                              Number(0, 3, 0xFFFF, 7.5) + row +
                              Rec(0x0204, Cell(2, 0, 50) + Le16(3) + '\0' + "Lee");
    TempFolder tmp;
    const std::string path = tmp.File("general.xls");
    WriteFile(path, WorkbookStream(true, globals, {{"Hours", 0, sheet}}));
    Workbook wb(path);
    Worksheet& s = wb.Sheet(1);
    struct Case {
        const char* column;
        int64_t row;
        CellValue value;
    } cases[] = {
        {"A", 1, CellValue::Number(8.5)},    // cell format 4, past the table of four
        {"B", 1, CellValue::Number(45296)},  // cell format 2, number format 200, which nobody defines
        {"C", 1, CellValue::Number(40)},     // a formula's number in cell format 7
        {"D", 1, CellValue::Number(7.5)},    // cell format 65535
        {"A", 2, CellValue::DateSerial(CellKind::Date, 45296)},
        {"B", 2, CellValue::Number(45296)},  // cell format 9 in a row of numbers
        {"C", 2, CellValue::DateSerial(CellKind::Date, 45296)},
        {"A", 3, CellValue::Text("Lee")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + std::to_string(c.row));
        EXPECT_EQ(s.At(c.column, c.row), c.value);
    }
}

// A FORMAT record too short for the code its length gives (as some writers save the built-in currency
// formats) is a number format that cannot be read: it decides nothing but how a number shows, so a number
// in it reads as General, and the rest of the workbook reads. In an Excel 97 file and in an Excel 5/95 one.
TEST(XlsReferences, ANumberFormatLongerThanItsRecordReadsAsGeneral) {
    for (const bool biff8 : {true, false}) {
        SCOPED_TRACE(biff8 ? "Excel 97" : "Excel 5/95");
        // The code after its length: its length is `says` characters, the record holds `code`.
        const auto format = [&](uint16_t id, uint32_t says, const std::string& code) {
            return Rec(
                0x041E,
                Le16(id) + (biff8 ? Le16(says) + '\0' : std::string(1, static_cast<char>(says))) + code);
        };
        const std::string globals = format(5, 17, "$#,##0_") + format(164, 30, "m/d/yyyy") +
                                    format(165, 8, "m/d/yyyy") + Xf(0) + Xf(5) + Xf(164) + Xf(165) + Xf(14);
        const std::string sheet = Number(0, 0, 1, 1250) + Number(0, 1, 2, 45296) + Number(0, 2, 3, 45296) +
                                  Number(0, 3, 4, 45296) +
                                  Rec(0x0204, Cell(1, 0, 0) + Le16(3) + (biff8 ? "\0"s : "") + "Ann");
        TempFolder tmp;
        const std::string path = tmp.File("formats.xls");
        WriteFile(path, WorkbookStream(biff8, globals, {{"Hours", 0, sheet}}));
        Workbook wb(path);
        Worksheet& s = wb.Sheet(1);
        EXPECT_EQ(s.At("A", 1), CellValue::Number(1250));
        EXPECT_EQ(s.At("B", 1), CellValue::Number(45296));  // the date format cut short: General
        EXPECT_EQ(s.At("C", 1), CellValue::DateSerial(CellKind::Date, 45296));
        EXPECT_EQ(s.At("D", 1), CellValue::DateSerial(CellKind::Date, 45296));
        EXPECT_EQ(s.Cell("A", 2), Value("Ann"));
    }
}

// What would read two sheets' cells as one, keep a cell no spreadsheet shows, or let a later format replace
// an earlier one in silence is damage naming the workbook: two worksheets listed at one position, a cell past
// column IV (the last of every .xls), a number format defined twice.
TEST(XlsReferences, WhatWouldReadTwiceOrOutsideIsDamage) {
    const std::string hours = Number(0, 0, 0, 8);
    std::string twice = WorkbookStream(true, Xf(0), {{"Hours", 0, hours}, {"Again", 0, hours}});
    // The second BOUNDSHEET (after BOF and the XF record) gives the position of the first.
    const size_t first = Bof(true, 5).size() + Xf(0).size();
    const size_t second = first + Rec(0x0085, Le32(0) + std::string(9, 'x')).size();
    twice.replace(second + 4, 4, twice.substr(first + 4, 4));
    struct Case {
        const char* what;
        std::string bytes;
        std::string says;
    } cases[] = {
        {"two worksheets at one position", twice,
         "is damaged (its worksheets \"Hours\" and \"Again\" are one sheet in the file)."},
        {"a number format defined twice",
         WorkbookStream(true, Format(164, "0.00") + Format(164, "m/d/yyyy") + Xf(164), {{"Hours", 0, hours}}),
         "is damaged and cannot be read (the number format 164 is defined twice)."},
        {"a built-in number format defined twice",
         WorkbookStream(true, Format(14, "m/d/yyyy") + Format(14, "0.00") + Xf(14), {{"Hours", 0, hours}}),
         "is damaged and cannot be read (the number format 14 is defined twice)."},
        {"a cell past column IV", WorkbookStream(true, Xf(0), {{"Hours", 0, hours + Number(4, 256, 0, 1)}}),
         "cannot be read, worksheet \"Hours\" is damaged (cell IW5 is outside the sheet, past its last "
         "column "
         "IV)."},
        {"a row of numbers that runs past column IV",
         WorkbookStream(true, Xf(0),
                        {{"Hours", 0,
                          Rec(0x00BD, Le16(0) + Le16(254) + Le16(0) + Le32(6) + Le16(0) + Le32(6) + Le16(0) +
                                          Le32(6) + Le16(256))}}),
         "cannot be read, worksheet \"Hours\" is damaged (cell IW1 is outside the sheet, past its last "
         "column "
         "IV)."},
        {"a text past column IV, Excel 5",
         WorkbookStream(false, Xf(0), {{"Hours", 0, Rec(0x0204, Cell(0, 300, 0) + Le16(1) + "x")}}),
         "cannot be read, worksheet \"Hours\" is damaged (cell KO1 is outside the sheet, past its last "
         "column "
         "IV)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadError e = ErrorOfReading(c.bytes);
        EXPECT_EQ(e.message, "The workbook \"" + e.path + "\" " + c.says);
    }
    // Column IV itself is the sheet's last.
    TempFolder tmp;
    const std::string path = tmp.File("iv.xls");
    WriteFile(path, WorkbookStream(true, Xf(0), {{"Hours", 0, Number(0, 255, 0, 8.5)}}));
    Workbook wb(path);
    EXPECT_EQ(wb.Sheet(1).Cell("IV", 1), Value(8.5));
}

// What the file does not lack reads: a built-in number format needs no definition, format 0 is General, and
// a text, a boolean or an error shows no number, so its cell format decides nothing.
TEST(XlsReferences, WhatNeedsNoDefinitionReads) {
    const std::string globals = Xf(0) + Xf(14) + Xf(0) + kSst;
    const std::string sheet =
        Number(0, 0, 1, 45296) + Number(0, 1, 2, 8.5) + Rec(0x0204, Cell(0, 2, 40) + Le16(3) + '\0' + "Lee") +
        Rec(0x00FD, Cell(0, 3, 40) + Le32(0)) + Rec(0x0205, Cell(0, 4, 40) + std::string("\1\0", 2)) +
        Formula(0, 5, 40, Result(2, 0x07));
    TempFolder tmp;
    const std::string path = tmp.File("refs.xls");
    WriteFile(path, WorkbookStream(true, globals, {{"Hours", 0, sheet}}));
    Workbook wb(path);
    Worksheet& s = wb.Sheet(1);
    EXPECT_EQ(s.At("A", 1).Kind(), CellKind::Date);
    EXPECT_EQ(s.Cell("A", 1), Value("1/5/2024"));
    EXPECT_EQ(s.Cell("B", 1), Value(8.5));
    EXPECT_EQ(s.Cell("C", 1), Value("Lee"));
    EXPECT_EQ(s.Cell("D", 1), Value("Ann"));
    EXPECT_EQ(s.Cell("E", 1), Value("True"));
    EXPECT_EQ(s.Cell("F", 1), Value("#DIV/0!"));
}

// The sheet list and the formats count against the workbook's allowance (65,536 sheets; 1,048,576 cell
// formats and number formats together) before they are kept.
TEST(XlsReferences, SheetsAndFormatsPastTheAllowance) {
    const auto sheets = [](uint32_t count) {
        std::string globals;
        // Each at a position of its own (two at one position are damage).
        for (uint32_t i = 0; i < count; ++i) globals += Rec(0x0085, Le32(i) + std::string("\0\0\1\0S", 5));
        return Bof(true, 5) + globals + kEof;
    };
    {
        TempFolder tmp;
        const std::string path = tmp.File("sheets.xls");
        WriteFile(path, sheets(65536));
        EXPECT_EQ(Workbook(path).SheetCount(), 65536);
    }
    const ReadError tooMany = ErrorOfReading(sheets(65537));
    EXPECT_EQ(tooMany.message, "The workbook \"" + tooMany.path +
                                   "\" is too large to read: it holds more than 65,536 sheets, more than the "
                                   "program reads from one workbook.");
    // Every number format id once (a second definition of one is damage), the rest cell formats.
    std::string formats;
    for (uint32_t i = 0; i < 65536; ++i) formats += Format(static_cast<uint16_t>(i), "0");
    for (uint32_t i = 65536; i <= 1048576; ++i) formats += Rec(0x00E0, Le16(0) + Le16(0));
    const ReadError e = ErrorOfReading(Bof(true, 5) + formats + kEof);
    EXPECT_EQ(e.message, "The workbook \"" + e.path +
                             "\" is too large to read: it holds more than 1,048,576 cell formats and number "
                             "formats, more than the program reads from one workbook.");
}

}  // namespace
}  // namespace zentio

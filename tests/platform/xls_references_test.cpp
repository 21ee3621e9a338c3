// Legacy .xls workbooks that name what they lack, or hold more than the program reads from one workbook:
// each is refused with a message naming the workbook and saying why, never read with a value in the wrong
// place or the memory of the machine. Files put together here record by record, as workbook streams without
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

// A reference to a shared text, a cell format or a number format the file lacks is damage where it decides
// a value: the shared text of a text cell, the formats of a number (which decide whether it is a date).
TEST(XlsReferences, WhatTheFileLacksIsDamage) {
    const std::string globals = Format(164, "0.00") + Xf(0) + Xf(14) + Xf(164) + Xf(200) + kSst;
    struct Case {
        const char* what;
        std::string cell;
        const char* missing;
    } cases[] = {
        {"a shared text past the table", Rec(0x00FD, Cell(1, 2, 0) + Le32(1)),
         "the shared text 1 of cell C2"},
        {"a cell format past the table", Number(0, 0, 4, 8.5), "the cell format 4 of cell A1"},
        {"a cell format past the table in a row of numbers",
         Rec(0x00BD,
             Le16(0) + Le16(1) + Le16(0) + Le32((1u << 2) | 2) + Le16(9) + Le32((2u << 2) | 2) + Le16(2)),
         "the cell format 9 of cell C1"},
        {"a number format the file does not define", Number(4, 0, 3, 8.5),
         "the number format 200 of cell A5"},
        {"a formula's number result in a cell format past the table", Formula(0, 1, 7, Double(1)),
         "the cell format 7 of cell B1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadError e = ErrorOfReading(WorkbookStream(true, globals, {{"Hours", 0, c.cell}}));
        EXPECT_EQ(e.message, "The workbook \"" + e.path +
                                 "\" cannot be read, worksheet \"Hours\" is damaged (" + c.missing +
                                 " is missing).");
    }
    // A worksheet that the sheet list places past the end of the workbook stream.
    const std::string outside = Bof(true, 5) + Rec(0x0085, Le32(5000) + std::string("\0\0\1\0H", 5)) + kEof;
    const ReadError e = ErrorOfReading(outside);
    EXPECT_EQ(e.message,
              "The workbook \"" + e.path +
                  "\" is damaged and cannot be read (the worksheet \"H\", at byte 5000 of a workbook "
                  "stream of " +
                  std::to_string(outside.size()) + " bytes, is missing).");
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
        for (uint32_t i = 0; i < count; ++i) globals += Rec(0x0085, Le32(0) + std::string("\0\0\1\0S", 5));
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
    std::string formats;
    for (uint32_t i = 0; i < 524288; ++i) formats += Rec(0x00E0, Le16(0) + Le16(0));
    for (uint32_t i = 0; i <= 524288; ++i) formats += Format(164, "0");
    const ReadError e = ErrorOfReading(Bof(true, 5) + formats + kEof);
    EXPECT_EQ(e.message, "The workbook \"" + e.path +
                             "\" is too large to read: it holds more than 1,048,576 cell formats and number "
                             "formats, more than the program reads from one workbook.");
}

}  // namespace
}  // namespace zentio

// Times, durations and dates in the two date systems. A workbook saved in the 1904 system (Excel for Mac)
// counts its dates from 1/1/1904, day 1462 of the 1900 system; a time of day or a duration is the same number
// in both. So only a number format that shows a day, a month or a year moves by 1462: a time-only or elapsed
// format gives the number and text the same cell gives in a 1900 workbook, and in an .ods. An hours column
// of 10.6 must never read as 1,472.6.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "platform/sheets/workbook.h"
#include "tests/platform/xls_fixtures.h"
#include "tests/platform/xml_package_fixtures.h"

namespace zentio {
namespace {

using namespace test;

// The number formats of the table below, in the order of their cell formats (1 on; 0 is General).
struct Format {
    int id;  // a built-in id, or 164 on for the code
    const char* code;
};
constexpr Format kFormats[] = {
    {164, "[hh]:mm:ss"}, {165, "h:mm"}, {166, "[m]"},      {167, "mm:ss"},
    {46, nullptr},       {20, nullptr}, {168, "m/d/yyyy"}, {169, "m/d/yyyy h:mm:ss"},
    {14, nullptr},
};

// One cell: the number the file holds, its cell format, and what it reads in each date system.
struct Expected {
    CellKind kind;
    double number;
    const char* text;
};
struct Row {
    double stored;
    int xf;
    Expected in1900, in1904;
};
// Worked out by hand: 255:10:10 is 10 days and 54,610 seconds; serial 10 is 1/9/1900 (day 0 is 12/30/1899);
// 43834 is 1/4/2020 in the 1900 system and 1/5/2024 in the 1904 one (43834 + 1462 = 45296); 2958465 is
// 12/31/9999, the last day a spreadsheet shows, and 1462 days before it is 12/30/9995.
const Row kRows[] = {
    {10.632060185185185,
     1,
     {CellKind::Time, 10.632060185185185, "1/9/1900 3:10:10 PM"},
     {CellKind::Time, 10.632060185185185, "1/9/1900 3:10:10 PM"}},
    {0.4236111111111111,
     2,
     {CellKind::Time, 0.4236111111111111, "10:10:00 AM"},
     {CellKind::Time, 0.4236111111111111, "10:10:00 AM"}},
    {0.03125, 3, {CellKind::Time, 0.03125, "12:45:00 AM"}, {CellKind::Time, 0.03125, "12:45:00 AM"}},
    {0.5, 4, {CellKind::Time, 0.5, "12:00:00 PM"}, {CellKind::Time, 0.5, "12:00:00 PM"}},
    {1.5,
     5,
     {CellKind::Time, 1.5, "12/31/1899 12:00:00 PM"},
     {CellKind::Time, 1.5, "12/31/1899 12:00:00 PM"}},
    {0.75, 6, {CellKind::Time, 0.75, "6:00:00 PM"}, {CellKind::Time, 0.75, "6:00:00 PM"}},
    {43834, 7, {CellKind::Date, 43834, "1/4/2020"}, {CellKind::Date, 45296, "1/5/2024"}},
    {43834.57326388889,
     8,
     {CellKind::DateTime, 43834.57326388889, "1/4/2020 1:45:30 PM"},
     {CellKind::DateTime, 45296.57326388889, "1/5/2024 1:45:30 PM"}},
    {43834, 9, {CellKind::Date, 43834, "1/4/2020"}, {CellKind::Date, 45296, "1/5/2024"}},
    {10.632060185185185,
     0,
     {CellKind::Number, 10.632060185185185, nullptr},
     {CellKind::Number, 10.632060185185185, nullptr}},
    // The last day either system shows as a date; a day past it stays its number.
    {2957003, 7, {CellKind::Date, 2957003, "12/30/9995"}, {CellKind::Date, 2958465, "12/31/9999"}},
    {2957004, 7, {CellKind::Date, 2957004, "12/31/9995"}, {CellKind::Number, 2957004, nullptr}},
};

// The table's workbook as an .xlsx: its cells in row 1, A on.
std::string XlsxCall(bool date1904) {
    std::string numFmts, xfs = "<xf numFmtId=\"0\"/>", cells;
    for (const Format& f : kFormats) {
        if (f.code)
            numFmts += "<numFmt numFmtId=\"" + std::to_string(f.id) + "\" formatCode=\"" + f.code + "\"/>";
        xfs += "<xf numFmtId=\"" + std::to_string(f.id) + "\"/>";
    }
    for (size_t i = 0; i < std::size(kRows); ++i) {
        char value[40];
        std::snprintf(value, sizeof value, "%.17g", kRows[i].stored);
        cells += "<c r=\"" + Worksheet::ColumnLetters(static_cast<int64_t>(i) + 1) + "1\" s=\"" +
                 std::to_string(kRows[i].xf) + "\"><v>" + value + "</v></c>";
    }
    return "xlsx(out, rows('<row r=\"1\">" + cells +
           "</row>'), styles=f'<styleSheet xmlns=\"{MAIN}\"><numFmts>" + numFmts + "</numFmts><cellXfs>" +
           xfs +
           "</cellXfs></styleSheet>', workbook=f'<workbook xmlns=\"{MAIN}\" xmlns:r=\"{REL}\"><workbookPr "
           "date1904=\"" +
           (date1904 ? "1" : "0") +
           "\"/><sheets><sheet name=\"Hours\" sheetId=\"1\" r:id=\"s1\"/></sheets></workbook>')";
}

// The same as an .xls (BIFF8), whose DATEMODE record says the date system.
std::string XlsBytes(bool date1904) {
    std::string globals = Rec(0x0022, Le16(date1904 ? 1 : 0));
    std::string xfs = Rec(0x00E0, Le16(0) + Le16(0) + std::string(16, '\0'));
    for (const Format& f : kFormats) {
        if (f.code) {
            const std::string code = f.code;
            globals += Rec(0x041E, Le16(f.id) + Le16(static_cast<uint32_t>(code.size())) + '\0' + code);
        }
        xfs += Rec(0x00E0, Le16(0) + Le16(f.id) + std::string(16, '\0'));
    }
    std::string cells;
    for (size_t i = 0; i < std::size(kRows); ++i)
        cells += Rec(0x0203, Cell(0, static_cast<uint32_t>(i), kRows[i].xf) + Double(kRows[i].stored));
    return WorkbookStream(true, globals + xfs, {{"Hours", 0, cells}});
}

TEST(SheetsDateSystems, OnlyDatesMoveByTheSystemsFirstDay) {
    for (const bool date1904 : {false, true}) {
        for (const bool xls : {false, true}) {
            SCOPED_TRACE(std::string(date1904 ? "1904" : "1900") + (xls ? " .xls" : " .xlsx"));
            TempFolder tmp;
            const std::string path = tmp.File(xls ? "times.xls" : "times.xlsx");
            if (xls)
                WriteFile(path, XlsBytes(date1904));
            else
                ASSERT_TRUE(MakePackage(tmp, XlsxCall(date1904), path)) << "the fixture could not be written";
            Workbook wb(path);
            Worksheet& s = wb.Sheet(1);
            for (size_t i = 0; i < std::size(kRows); ++i) {
                const Expected& want = date1904 ? kRows[i].in1904 : kRows[i].in1900;
                const int64_t col = static_cast<int64_t>(i) + 1;
                SCOPED_TRACE(Worksheet::ColumnLetters(col) + "1");
                const CellValue got = s.At(1, col);
                EXPECT_EQ(got.Kind(), want.kind);
                EXPECT_NEAR(got.Number(), want.number, 1e-9);
                EXPECT_EQ(s.Cell(1, col), want.text ? Value(want.text) : Value(want.number));
            }
        }
    }
}

// A timesheet LibreOffice saved in the 1904 date system as .ods, .xlsx and .xls (tests/workbook_corpus):
// every format gives the same kind, number and text, that of a 1900 workbook, for durations in [hh]:mm:ss
// and [m] and times of day in h:mm; its dates are the dates written.
TEST(SheetsDateSystems, LibreOfficeTimesheetReadsAlikeInEveryFormat) {
    struct Case {
        const char* cell;
        CellKind kind;
        double number;
        Value text;
    } cases[] = {
        {"B2", CellKind::Time, 10.632060185185185, "1/9/1900 3:10:10 PM"},  // 255:10:10
        {"C2", CellKind::Time, 0.4236111111111111, "10:10:00 AM"},
        {"D2", CellKind::Date, 45296, "1/5/2024"},
        {"E2", CellKind::Time, 0.03125, "12:45:00 AM"},  // 45 minutes
        {"F2", CellKind::DateTime, 45296.57326388889, "1/5/2024 1:45:30 PM"},
        {"G2", CellKind::Number, 10.6320601851852, Value(10.6320601851852)},
        {"C3", CellKind::Time, 0.9201388888888889, "10:05:00 PM"},
        {"E3", CellKind::Time, 1.0625, "12/31/1899 1:30:00 AM"},  // 1,530 minutes
        {"F3", CellKind::DateTime, 1462.25, "1/1/1904 6:00:00 AM"},
        {"B4", CellKind::Number, -1.5, Value(-1.5)},  // -36:00:00: before day 0, a number
        {"C4", CellKind::Time, 1.5, "12/31/1899 12:00:00 PM"},
    };
    for (const char* file :
         {"libreoffice_1904_times.ods", "libreoffice_1904_times.xlsx", "libreoffice_1904_times.xls"}) {
        SCOPED_TRACE(file);
        Workbook wb(std::string(ZENTIO_WORKBOOK_CORPUS_DIR) + "/" + file);
        Worksheet& s = wb.Sheet("Times");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.cell);
            const std::string letter(1, c.cell[0]);
            const int64_t row = c.cell[1] - '0';
            EXPECT_EQ(s.At(letter, row).Kind(), c.kind);
            EXPECT_NEAR(s.At(letter, row).Number(), c.number, 1e-9);
            if (c.kind == CellKind::Number) {
                ASSERT_NE(s.Cell(letter, row).NumberIf(), nullptr);
                EXPECT_NEAR(*s.Cell(letter, row).NumberIf(), c.number, 1e-12);
            } else {
                EXPECT_EQ(s.Cell(letter, row), c.text);
            }
        }
    }
}

}  // namespace
}  // namespace zentio

// Excel 2.1, 3.0 and 4.0 worksheets down to their records: files put together here record by record, every
// cell kind in the layout of each version, what is no worksheet refused with a message that says what the
// file is, and damaged files, which must give an error naming the file, never a crash, a hang or a read past
// the end.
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

// The records of an Excel 2.1, 3.0 or 4.0 worksheet as its version lays them out. A cell's `format` is the
// position of its number format in the file's list: an Excel 2.1 cell names it in its cell attributes, a
// later one through the cell format of the same position (Formats writes one for each number format).
struct Early {
    int version;  // 2, 3 or 4

    uint16_t Id(uint16_t excel2, uint16_t later) const { return version == 2 ? excel2 : later; }
    std::string Bof(uint16_t type) const {
        const uint16_t id = version == 2 ? 0x0009 : version == 3 ? 0x0209 : 0x0409;
        return Rec(id, Le16(0) + Le16(type) + (version == 2 ? "" : Le16(0)));
    }
    // A text after its length: one byte in Excel 2.1, two later.
    std::string Str(const std::string& s) const {
        return (version == 2 ? std::string(1, static_cast<char>(s.size())) : Le16(s.size())) + s;
    }
    std::string Formats(const std::vector<std::string>& codes) const {
        std::string out;
        for (const std::string& code : codes)
            out += Rec(version == 4 ? 0x041E : 0x001E,
                       (version == 4 ? Le16(0) : "") + static_cast<char>(code.size()) + code);
        for (size_t i = 0; version > 2 && i < codes.size(); ++i)
            out += Rec(version == 3 ? 0x0243 : 0x0443,
                       '\0' + std::string(1, static_cast<char>(i)) + std::string(10, '\0'));
        return out;
    }
    std::string Head(uint32_t row, uint32_t col, uint8_t format) const {
        return Le16(row) + Le16(col) +
               (version == 2 ? std::string{'\0', static_cast<char>(format), '\0'} : Le16(format));
    }
    std::string Number(uint32_t row, uint32_t col, uint8_t format, double value) const {
        return Rec(Id(0x0003, 0x0203), Head(row, col, format) + Double(value));
    }
    // A whole number: an INTEGER record in Excel 2.1, an RK number later.
    std::string Integer(uint32_t row, uint32_t col, uint8_t format, uint16_t n) const {
        if (version == 2) return Rec(0x0002, Head(row, col, format) + Le16(n));
        return Rec(0x027E, Head(row, col, format) + Le32((uint32_t{n} << 2) | 2));
    }
    std::string Label(uint32_t row, uint32_t col, const std::string& bytes) const {
        return Rec(Id(0x0004, 0x0204), Head(row, col, 0) + Str(bytes));
    }
    std::string BoolErr(uint32_t row, uint32_t col, uint8_t value, bool error) const {
        return Rec(Id(0x0005, 0x0205),
                   Head(row, col, 0) + static_cast<char>(value) + static_cast<char>(error));
    }
    std::string Blank(uint32_t row, uint32_t col) const { return Rec(Id(0x0001, 0x0201), Head(row, col, 0)); }
    // A formula (=TRUE) with its saved result: a number, or in its place a kind and a value (Result).
    std::string Formula(uint32_t row, uint32_t col, uint8_t format, const std::string& result) const {
        const uint16_t id = version == 2 ? 0x0006 : version == 3 ? 0x0206 : 0x0406;
        const std::string tokens = "\x1D\x01";
        const std::string rest = version == 2 ? "\0\x02"s : Le16(0) + Le16(2);
        return Rec(id, Head(row, col, format) + result + rest + tokens);
    }
    std::string String(const std::string& bytes) const { return Rec(Id(0x0007, 0x0207), Str(bytes)); }
    std::string File(const std::string& records) const { return Bof(0x0010) + records + kEof; }
};

std::string CodePage(uint16_t page) {
    return Rec(0x0042, Le16(page));
}
const std::string kDate1904 = Rec(0x0022, Le16(1));

TEST(XlsEarlyWorksheet, EveryCellKindInEachVersion) {
    struct Version {
        int version;
        std::string settings;  // code page and date system
        std::string jose;      // "José" in that code page
        double newYear2020;    // 1/1/2020 in that date system
    } versions[] = {
        {2, "", "Jos\xE9", 43831},             // no CODEPAGE: Windows-1252
        {3, CodePage(850), "Jos\x82", 43831},  // the DOS code page: 0x82 is "é"
        // Excel's own number for Windows-1252; the 1904 system, whose day 0 is 1/1/1904. A time of day is
        // the same number in both systems: 0.75 is 6 PM either way.
        {4, CodePage(32769) + kDate1904, "Jos\xE9", 43831 - 1462},
    };
    for (const Version& v : versions) {
        SCOPED_TRACE("Excel " + std::to_string(v.version));
        const Early e{v.version};
        // Number formats by position: 0 General, 1 0.00, 2 a date, 3 a time.
        std::string records = v.settings + e.Formats({"General", "0.00", "m/d/yy", "h:mm AM/PM"});
        // Row 1: a text and numbers in each number format.
        records += e.Label(0, 0, v.jose) + e.Number(0, 1, 1, 8.5) + e.Integer(0, 2, 0, 40) +
                   e.Number(0, 3, 2, v.newYear2020) + e.Number(0, 4, 3, 0.75);
        // Row 2: a boolean, an error, a blank cell, a whole number shown as a date.
        records += e.BoolErr(1, 0, 1, false) + e.BoolErr(1, 1, 0x07, true) + e.Blank(1, 2) +
                   e.Integer(1, 3, 2, static_cast<uint16_t>(v.newYear2020));
        // Row 3: formulas saved with a number, a text (in the STRING record after it), a boolean, an error
        // and an empty text; one whose STRING record is missing (its result was not saved); one shown as a
        // date.
        records += e.Formula(2, 0, 0, Double(48.5)) + e.Formula(2, 1, 0, Result(0, 0)) + e.String("abc") +
                   e.Formula(2, 2, 0, Result(1, 0)) + e.Formula(2, 3, 0, Result(2, 0x2A)) +
                   e.Formula(2, 4, 0, Result(3, 0)) + e.Formula(2, 5, 0, Result(0, 0)) +
                   e.Number(2, 6, 0, 3) + e.Formula(2, 7, 2, Double(v.newYear2020));
        // Row 4: a text result in the code page; a text result missing at the end of the sheet.
        records += e.Formula(3, 0, 0, Result(0, 0)) + e.String(v.jose) + e.Formula(3, 1, 0, Result(0, 0));
        TempFolder tmp;
        const std::string path = tmp.File("hours.xls");
        WriteFile(path, e.File(records));
        Workbook wb(path);
        EXPECT_EQ(wb.SheetNames(), std::vector<std::string>{"hours"});  // the file's name, as Excel shows it
        Worksheet& s = wb.Sheet("Hours");
        struct Case {
            const char* column;
            int64_t row;
            CellKind kind;
            Value value;
        } cases[] = {
            {"A", 1, CellKind::Text, "Jos\xe9"},    {"B", 1, CellKind::Number, 8.5},
            {"C", 1, CellKind::Number, 40},         {"D", 1, CellKind::Date, "1/1/2020"},
            {"E", 1, CellKind::Time, "6:00:00 PM"}, {"A", 2, CellKind::Boolean, "True"},
            {"B", 2, CellKind::Error, "#DIV/0!"},   {"C", 2, CellKind::Empty, Value()},
            {"D", 2, CellKind::Date, "1/1/2020"},   {"A", 3, CellKind::Number, 48.5},
            {"B", 3, CellKind::Text, "abc"},        {"C", 3, CellKind::Boolean, "False"},
            {"D", 3, CellKind::Error, "#N/A"},      {"E", 3, CellKind::Text, ""},
            {"G", 3, CellKind::Number, 3},          {"H", 3, CellKind::Date, "1/1/2020"},
            {"A", 4, CellKind::Text, "Jos\xe9"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.column) + std::to_string(c.row));
            EXPECT_EQ(s.At(c.column, c.row).Kind(), c.kind);
            EXPECT_EQ(s.Cell(c.column, c.row), c.value);
        }
        for (const char* cell : {"F3", "B4"}) {
            try {
                s.Cell(std::string(1, cell[0]), cell[1] - '0');
                ADD_FAILURE() << cell << " read a result that was not saved";
            } catch (const WorkbookError& err) {
                EXPECT_EQ(std::string(err.what()), "Cell " + std::string(cell) +
                                                       " of worksheet \"hours\" in the workbook \"" + path +
                                                       "\" holds a formula saved without its result.");
            }
        }
        EXPECT_EQ(s.LastRow(), 4);
    }
}

TEST(XlsEarlyWorksheet, WhatIsNoWorksheetIsRefusedSayingWhatItIs) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string says;
        bool advice;  // to save the file as .xlsx
    } cases[] = {
        {"an Excel 4.0 workbook",
         Early{4}.Bof(0x0100) + Rec(0x008F, Le32(0) + Le16(0) + "\x05Hours") + kEof +
             Early{4}.File(Early{4}.Number(0, 0, 0, 8)),
         "is an Excel 4.0 workbook of several sheets, which this program cannot read.", true},
        {"an Excel 3.0 chart", Early{3}.Bof(0x0020) + kEof, "is an Excel 3.0 chart, not a worksheet", false},
        {"an Excel 2.1 macro sheet", Early{2}.Bof(0x0040) + kEof,
         "is an Excel 2.1 macro sheet, not a worksheet", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadError e = ErrorOfReading(c.bytes);
        EXPECT_NE(e.message.find("The workbook \"" + e.path + "\" " + c.says), std::string::npos)
            << e.message;
        EXPECT_EQ(e.advice, c.advice
                                ? "Open " + e.path +
                                      " in a spreadsheet program and save it as an Excel workbook (.xlsx), "
                                      "then run the conversion again."
                                : "");
    }
}

TEST(XlsEarlyWorksheet, GeneralNeedsNoListOfFormats) {
    // Some writers leave out the list of number formats; number format 0 is General in every version, and
    // a text names no number format that decides anything.
    const Early v2{2};
    TempFolder tmp;
    const std::string path = tmp.File("report.xls");
    WriteFile(path, v2.File(v2.Number(0, 0, 0, 8.5) + v2.Label(0, 1, "Lee") +
                            Rec(0x0004, v2.Head(1, 0, 9) + v2.Str("Ann"))));
    Workbook wb(path);
    EXPECT_EQ(wb.Sheet(1).At("A", 1), CellValue::Number(8.5));
    EXPECT_EQ(wb.Sheet(1).Cell("B", 1), Value("Lee"));
    EXPECT_EQ(wb.Sheet(1).Cell("A", 2), Value("Ann"));
}

// A number format past the list, or a cell format past the list, shows the number as General, as
// spreadsheet programs read it (14 is a date among the built-in formats of later versions, and no format of
// a list that lacks it); the formats the list holds still decide.
TEST(XlsEarlyWorksheet, FormatsPastTheListReadAsGeneral) {
    for (const int version : {2, 3, 4}) {
        SCOPED_TRACE("Excel " + std::to_string(version));
        const Early e{version};
        TempFolder tmp;
        const std::string path = tmp.File("report.xls");
        WriteFile(path,
                  e.File(e.Formats({"General", "m/d/yy"}) + e.Number(0, 0, 14, 5) + e.Integer(0, 1, 2, 40) +
                         e.Number(0, 2, 1, 45296) + e.Formula(0, 3, 63, Double(7.5))));
        Workbook wb(path);
        Worksheet& s = wb.Sheet(1);
        EXPECT_EQ(s.At("A", 1), CellValue::Number(5));
        EXPECT_EQ(s.At("B", 1), CellValue::Number(40));
        EXPECT_EQ(s.Cell("C", 1), Value("1/5/2024"));
        EXPECT_EQ(s.At("D", 1), CellValue::Number(7.5));
    }
}

// A number format whose record is too short for the code its length gives cannot be read: it decides nothing
// but how a number shows, so a number in it reads as General; it keeps its position in the list, so the
// formats after it keep theirs, and the file reads whole.
TEST(XlsEarlyWorksheet, ANumberFormatLongerThanItsRecordReadsAsGeneral) {
    for (const int version : {2, 3, 4}) {
        SCOPED_TRACE("Excel " + std::to_string(version));
        const Early e{version};
        // Formats by position: 0 General, 1 "m/d" whose length says 9, 2 a date.
        std::string formats = e.Formats({"General", "m/d", "m/d/yy"});
        formats[formats.find("\x03m/d")] = '\x09';
        TempFolder tmp;
        const std::string path = tmp.File("report.xls");
        WriteFile(path, e.File(formats + e.Number(0, 0, 1, 45296) + e.Number(0, 1, 2, 45296) +
                               e.Label(1, 0, "Ann")));
        Workbook wb(path);
        Worksheet& s = wb.Sheet(1);
        EXPECT_EQ(s.At("A", 1), CellValue::Number(45296));
        EXPECT_EQ(s.At("B", 1), CellValue::DateSerial(CellKind::Date, 45296));
        EXPECT_EQ(s.Cell("A", 2), Value("Ann"));
    }
}

// A format's id is its position in the list, counted in 16 bits: 65,536 formats are a list, a 65,537th would
// take the id of General and make every General number a date (40 hours reading 2/8/1900).
TEST(XlsEarlyWorksheet, MoreNumberFormatsThanTheirIdsCountAreDamage) {
    const Early v2{2};
    const auto file = [&](size_t count) {
        std::string formats = v2.Formats({"General"});
        for (size_t i = 1; i < count; ++i) formats += v2.Formats({i + 1 == count ? "m/d/yy" : "0"});
        return v2.File(formats + v2.Number(0, 0, 0, 40));
    };
    TempFolder tmp;
    const std::string path = tmp.File("formats.xls");
    WriteFile(path, file(65536));
    EXPECT_EQ(Workbook(path).Sheet(1).At("A", 1), CellValue::Number(40));
    const ReadError e = ErrorOfReading(file(65537));
    EXPECT_EQ(e.message,
              "The workbook \"" + e.path +
                  "\" is damaged and cannot be read (it lists more than 65,536 number formats, more "
                  "than their ids can count).");
}

TEST(XlsEarlyWorksheet, DamagedFilesAreErrorsNamingTheFile) {
    const Early v2{2}, v3{3}, v4{4};
    const std::string good = v3.File(v3.Formats({"General"}) + v3.Number(0, 0, 0, 8.5) + v3.Label(0, 1, "x"));
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;  // part of the message
    } cases[] = {
        {"a record longer than the file", v2.Bof(0x0010) + Le16(0x0003) + Le16(100) + "abc",
         "runs past the end of the file"},
        {"a file cut short", good.substr(0, good.size() - 5), "runs past the end of the file"},
        {"the BOF record alone", v4.Bof(0x0010), "ends without its end record"},
        {"a cell record shorter than its cell", v2.File(Rec(0x0003, v2.Head(0, 0, 0) + "\x01\x02")),
         "shorter than its contents"},
        {"a text longer than its record", v4.File(Rec(0x0204, v4.Head(0, 0, 0) + Le16(80) + "abc")),
         "shorter than its contents"},
        {"a password", v3.File(Rec(0x002F, Le32(0))), "is protected by a password"},
        {"a cell past column IV", v4.File(v4.Number(0, 256, 0, 5)),
         "worksheet \"workbook\" is damaged (cell IW1 is outside the sheet, past its last column IV)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadError e = ErrorOfReading(c.bytes);
        EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
    }
}

}  // namespace
}  // namespace zentio

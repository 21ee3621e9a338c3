// Workbook reading: every generator the operators get files from reads the same way. Fixtures are written
// at test time: .xlsx by libxlsxwriter (normal mode with shared strings, constant-memory mode with inline
// strings) or put together from their XML parts, .xls by python3-xlwt and by Spreadsheet::WriteExcel (which
// saves formula results), .ods as a hand-made OpenDocument package.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sheets/sheet_store.h"
#include "platform/sheets/workbook.h"
#include "tests/platform/sheet_fixtures.h"

#ifdef ZENTIO_HAVE_XLSXWRITER
#include <xlsxwriter.h>
#endif

namespace zentio {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::RunPython;
using test::RunScript;
using test::TempFolder;
using test::WriteFile;

// Serial day numbers worked out by hand: 1/1/2024 is day 45292.
constexpr double kJan5 = 45296;                                                  // 1/5/2024
// One day before 1/1/2024, so 45292 - 1 = 45291; kJan5 is four days after it, 45292 + 4 = 45296.
constexpr double kDec31 = 45291;                                                 // 12/31/2023
// The time of day is a fraction of 24 hours: 10.5 / 24 = 0.4375. A double holds that number
// exactly, so the tests can compare it without a tolerance.
constexpr double kHalfPastTen = 10.5 / 24;                                       // 10:30:00 AM
// 13:45:30 is 46800 + 2700 + 30 = 49530 seconds, about 0.57326 of a day. The divisor has to be
// 86400.0: with an integer 86400 the division would give 0 and the time would be lost.
constexpr double kJan5Afternoon = kJan5 + (13 * 3600 + 45 * 60 + 30) / 86400.0;  // 1:45:30 PM

// The hours sheet every generator writes, row by row:
//   1  Employee | Hours | Date         | Time
//   2  Smith, Ann | 8.5 | 1/5/2024 (built-in date format 14) | 10:30 (custom "h:mm AM/PM")
//   3  Jos\xe9 Lee | 40 | 12/31/2023 (custom "dd-mmm-yyyy") | 1/5/2024 13:45:30 (custom "m/d/yyyy h:mm:ss")
//   4  (empty)
//   5  Total | =B2+B3 saved as 48.5 | 12.25 ("0.00") | 7 ("\"days\" 0")
//   6  TRUE | FALSE | 1.5 ("[h]:mm:ss")
//   57 last
//   60 a cell with a format and no value
// Second sheet "Rates": A2 "Code", B3 12.75 (row 1 empty). Third sheet "Empty".
#ifdef ZENTIO_HAVE_XLSXWRITER
void WriteHoursXlsx(const std::string& path, bool constantMemory) {
    // The empty braces set each option to zero or null, so the one set below is the only one that
    // differs from nothing.
    lxw_workbook_options options = {};
    // In constant-memory mode libxlsxwriter writes a row out once a later row is started, and a
    // cell for an earlier row is then lost. The writes below therefore go down the sheet in row
    // order, and a new cell has to be put in at its row's place.
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(path.c_str(), &options);
    // A fatal assertion needs a function that returns void, and it leaves only this function, not
    // the test that called it.
    ASSERT_NE(wb, nullptr);
    lxw_format* builtinDate = workbook_add_format(wb);
    // Set by its number, so the file holds no format code for it, and the reader has to know by
    // itself that 14 is a date.
    format_set_num_format_index(builtinDate, 14);
    lxw_format* ampm = workbook_add_format(wb);
    format_set_num_format(ampm, "h:mm AM/PM");
    lxw_format* longDate = workbook_add_format(wb);
    format_set_num_format(longDate, "dd-mmm-yyyy");
    lxw_format* both = workbook_add_format(wb);
    // Shows a day and a time together, which is what makes cell D3 a DateTime and not a Date or a
    // Time.
    format_set_num_format(both, "m/d/yyyy h:mm:ss");
    lxw_format* twoDecimals = workbook_add_format(wb);
    format_set_num_format(twoDecimals, "0.00");
    lxw_format* quoted = workbook_add_format(wb);
    // The quoted word has the letters d, y and s, which mean day, year and second outside quotes.
    // The 7 in D5 must still read as a Number, so the reader has to pass over quoted text when it
    // looks for date letters.
    format_set_num_format(quoted, "\"days\" 0");
    lxw_format* elapsed = workbook_add_format(wb);
    // Brackets around the h mean elapsed hours. HoursCells() expects Time for this cell, with the
    // day part of 1.5 kept in its text.
    format_set_num_format(elapsed, "[h]:mm:ss");
    lxw_format* bold = workbook_add_format(wb);
    // Used for the blank cell in row 60 alone: a look with no number format, on a cell that must
    // not count as filled.
    format_set_bold(bold);

    // Rows and columns count from 0 in libxlsxwriter but from 1 in Worksheet: the cell written at
    // (1, 1) is the one read as B2.
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Hours");
    worksheet_write_string(ws, 0, 0, "Employee", nullptr);
    worksheet_write_string(ws, 0, 1, "Hours", nullptr);
    worksheet_write_string(ws, 0, 2, "Date", nullptr);
    worksheet_write_string(ws, 0, 3, "Time", nullptr);
    worksheet_write_string(ws, 1, 0, "Smith, Ann", nullptr);
    worksheet_write_number(ws, 1, 1, 8.5, nullptr);
    lxw_datetime jan5 = {2024, 1, 5, 0, 0, 0};
    worksheet_write_datetime(ws, 1, 2, &jan5, builtinDate);
    // With year, month and day at 0 the library stores the time of day alone, 0.4375, and no day
    // number.
    lxw_datetime halfPastTen = {0, 0, 0, 10, 30, 0};
    worksheet_write_datetime(ws, 1, 3, &halfPastTen, ampm);
    // The two bytes c3 a9 are one letter in UTF-8; the reader hands it over as the single byte e9,
    // as HoursCells() expects. The space after a9 also ends the hex escape, which would go on
    // through any letter from a to f.
    worksheet_write_string(ws, 2, 0, "Jos\xc3\xa9 Lee", nullptr);  // UTF-8 in the file
    worksheet_write_number(ws, 2, 1, 40, nullptr);
    lxw_datetime dec31 = {2023, 12, 31, 0, 0, 0};
    worksheet_write_datetime(ws, 2, 2, &dec31, longDate);
    lxw_datetime afternoon = {2024, 1, 5, 13, 45, 30};
    worksheet_write_datetime(ws, 2, 3, &afternoon, both);
    worksheet_write_string(ws, 4, 0, "Total", nullptr);
    // The library does not calculate. The result is passed in by hand, 8.5 + 40 = 48.5, and has to
    // be changed with B2 or B3.
    worksheet_write_formula_num(ws, 4, 1, "=B2+B3", nullptr, 48.5);
    worksheet_write_number(ws, 4, 2, 12.25, twoDecimals);
    worksheet_write_number(ws, 4, 3, 7, quoted);
    worksheet_write_boolean(ws, 5, 0, 1, nullptr);
    worksheet_write_boolean(ws, 5, 1, 0, nullptr);
    worksheet_write_number(ws, 5, 2, 1.5, elapsed);
    // Index 56 is row 57. Rows 7 to 56 are left out of the sheet, so a reader that counted the
    // rows it met, and did not go by their numbers, would put this text too high.
    worksheet_write_string(ws, 56, 0, "last", nullptr);
    // The library leaves out a blank cell that has no format, so the bold format is what gets this
    // cell into the file at all.
    worksheet_write_blank(ws, 59, 0, bold);

    // Nothing is written at row index 0, so the first row of this sheet is missing.
    // ExpectHoursWorkbook() uses that to check that rows are counted from row 1 and not from the
    // first filled one.
    lxw_worksheet* rates = workbook_add_worksheet(wb, "Rates");
    worksheet_write_string(rates, 1, 0, "Code", nullptr);
    worksheet_write_number(rates, 2, 1, 12.75, nullptr);
    workbook_add_worksheet(wb, "Empty");
    // Closing is what writes the file, and it frees the workbook with its sheets and formats; none
    // of the pointers above may be used after it. A failed write shows here.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}
#endif

// One cell and what the reader must give for it in three ways: its kind, the Value from
// Worksheet::Cell() and the number from CellValue::Number(). ExpectCells() goes through lists of
// these. Texts and empty cells have the number 0.
struct Expected {
    // In letters, as Worksheet::Cell() takes it; ExpectCells() turns it into a number to read the
    // cell a second time.
    const char* column;
    int64_t row;
    CellKind kind;
    // Dates, times and booleans come as text here, "1/5/2024" or "True"; an empty cell is a
    // Value() without contents, which is not the same as an empty text.
    Value value;
    double number;  // CellValue::Number(): the serial of dates, -1/0 of booleans
};

// The expected contents of the first sheet, shared by the .xlsx checks and the xlwt test. Besides
// the filled cells it lists places that must read as empty: the skipped row 4, A56 just above the
// last text, the formatted blank A60, and E2 to the right of the data.
const std::vector<Expected>& HoursCells() {
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // good. Callers that need fewer cells copy what they want, as the xlwt test does.
    static const std::vector<Expected> cells = {
        {"A", 1, CellKind::Text, "Employee", 0},
        {"A", 2, CellKind::Text, "Smith, Ann", 0},
        {"B", 2, CellKind::Number, 8.5, 8.5},
        {"C", 2, CellKind::Date, "1/5/2024", kJan5},
        {"D", 2, CellKind::Time, "10:30:00 AM", kHalfPastTen},
        {"A", 3, CellKind::Text, "Jos\xe9 Lee", 0},  // Windows-1252, as every text of the program
        {"B", 3, CellKind::Number, 40, 40},
        {"C", 3, CellKind::Date, "12/31/2023", kDec31},
        {"D", 3, CellKind::DateTime, "1/5/2024 1:45:30 PM", kJan5Afternoon},
        {"A", 4, CellKind::Empty, Value(), 0},
        {"B", 4, CellKind::Empty, Value(), 0},
        {"A", 5, CellKind::Text, "Total", 0},
        {"B", 5, CellKind::Number, 48.5, 48.5},
        {"C", 5, CellKind::Number, 12.25, 12.25},
        {"D", 5, CellKind::Number, 7, 7},
        {"A", 6, CellKind::Boolean, "True", -1},
        {"B", 6, CellKind::Boolean, "False", 0},
        {"C", 6, CellKind::Time, "12/31/1899 12:00:00 PM", 1.5},
        {"A", 56, CellKind::Empty, Value(), 0},
        {"A", 57, CellKind::Text, "last", 0},
        {"A", 60, CellKind::Empty, Value(), 0},
        {"E", 2, CellKind::Empty, Value(), 0},
    };
    return cells;
}

// Reads each cell through At() for kind and number and through Cell() for the value, by letters
// and by numbers, so that the ways of addressing a cell cannot drift apart. The checks are not
// fatal: one wrong cell does not hide the next, and the trace names the cell.
void ExpectCells(Worksheet& sheet, const std::vector<Expected>& cells) {
    for (const Expected& e : cells) {
        SCOPED_TRACE(std::string(e.column) + std::to_string(e.row));
        const CellValue cell = sheet.At(e.column, e.row);
        EXPECT_EQ(cell.Kind(), e.kind);
        EXPECT_EQ(sheet.Cell(e.column, e.row), e.value);
        // Compared with no tolerance. For D3 the fraction of 49530 / 86400 has to come out of the
        // file as the very same double as kJan5Afternoon.
        EXPECT_EQ(cell.Number(), e.number);
        // The same cell by row and column numbers.
        EXPECT_EQ(sheet.Cell(e.row, Worksheet::ColumnNumber(e.column)), e.value);
    }
}

// Checks the whole three-sheet workbook that WriteHoursXlsx() makes: names and order of the
// sheets, each expected cell, and where the data of each sheet ends.
void ExpectHoursWorkbook(Workbook& wb) {
    // Fatal, because the lookups below would throw if a sheet were missing.
    ASSERT_EQ(wb.SheetCount(), 3);
    EXPECT_EQ(wb.SheetNames(), (std::vector<std::string>{"Hours", "Rates", "Empty"}));
    // Worksheets count from 1, so this is "Hours". It is held by reference because the Workbook
    // owns the sheet.
    Worksheet& hours = wb.Sheet(1);
    EXPECT_EQ(hours.Name(), "Hours");
    ExpectCells(hours, HoursCells());
    // The formatted but valueless cell in row 60 holds nothing; the last filled cell is in row 57.
    EXPECT_EQ(hours.LastRow(), 57);
    // The count includes the empty rows in between, row 4 and rows 7 to 56, so here it equals the
    // number of the last filled row.
    EXPECT_EQ(hours.UsedRowCount(), 57);

    Worksheet& rates = wb.Sheet("rates");  // names compare without case
    // Compares addresses, not contents: looking a sheet up by name and by number must lead to one
    // and the same Worksheet.
    EXPECT_EQ(&rates, &wb.Sheet(2));
    EXPECT_EQ(rates.Cell("A", 2), Value("Code"));
    EXPECT_EQ(rates.Cell("B", 3), Value(12.75));
    EXPECT_EQ(rates.LastRow(), 3);
    // Counted from row 1, so a loop from row 1 to the count reaches row 3 although row 1 is empty.
    EXPECT_EQ(rates.UsedRowCount(), 3);

    Worksheet& empty = wb.Sheet("Empty");
    // With 0 for a sheet without cells, a loop from row 1 to LastRow() does not run at all.
    EXPECT_EQ(empty.LastRow(), 0);
    EXPECT_EQ(empty.UsedRowCount(), 0);
    // Reading outside the filled area gives an empty Value and no error.
    EXPECT_TRUE(empty.Cell("A", 1).IsEmpty());
}

#ifdef ZENTIO_HAVE_XLSXWRITER
// Writes the same hours sheet in both string modes and puts each through the same checks, so a
// difference between shared and inline strings shows as a failure in one of the two passes.
TEST(SheetsXlsx, SharedAndInlineStringWorkbooksReadAlike) {
    for (const bool constantMemory : {false, true}) {
        SCOPED_TRACE(constantMemory ? "constant memory (inline strings)" : "normal (shared strings)");
        TempFolder tmp;
        const std::string path = tmp.File("hours.xlsx");
        WriteHoursXlsx(path, constantMemory);
        Workbook wb(path);
        ExpectHoursWorkbook(wb);
    }
}

TEST(SheetsXlsx, ConstantMemoryModeReallyWritesInlineStrings) {
    // Guards the fixture above: if the writer stopped using inline strings, the case would test nothing.
    TempFolder tmp;
    const std::string path = tmp.File("inline.xlsx");
    WriteHoursXlsx(path, true);
    // Zip entry names are stored uncompressed: a workbook with inline strings has no shared-string table.
    const std::string bytes = ReadFile(path);
    EXPECT_EQ(bytes.find("xl/sharedStrings.xml"), std::string::npos);
    Workbook wb(path);
    // The text must also come back out of the file, not just be missing from a shared-string
    // table.
    EXPECT_EQ(wb.Sheet(1).Cell("A", 57), Value("last"));
}

// Stores an .xlsx under an upper-case .xls name. Were the reader chosen by the ending, the file
// would go to the BIFF reader and B2 could not read as 8.5.
TEST(SheetsXlsx, ContentDecidesTheFormatNotTheName) {
    TempFolder tmp;
    const std::string path = tmp.File("HOURS.xls");
    WriteHoursXlsx(path, false);
    Workbook wb(path);
    EXPECT_EQ(wb.Sheet(1).Cell("B", 2), Value(8.5));
}

// ZENTIO_DRIVE_C names the folder that stands for drive C:. With it set to the temporary folder,
// C:\Data\Hours.xlsx leads to Data/Hours.xlsx in there, and a missing file is reported under the
// Windows path the caller gave.
TEST(SheetsXlsx, OpenedByWindowsPath) {
    TempFolder tmp;
    // The workbook writer does not make folders, so Data has to exist before the file is written.
    fs::create_directories(tmp.Path() / "Data");
    WriteHoursXlsx(tmp.File("Data/Hours.xlsx"), false);
    // Null means the variable was not set, which is kept apart from a variable set to an empty
    // text.
    const char* before = std::getenv("ZENTIO_DRIVE_C");
    // Copied at once, because the setenv below may make the pointer from getenv invalid.
    const std::string saved = before ? before : "";
    // Puts the variable back when the test is left by any way out, an exception included. The
    // environment belongs to the whole process, so a value left behind would reach the tests that
    // run after this one.
    struct Restore {
        bool had;
        std::string value;
        // Sets the old value again if there was one and otherwise removes the variable, so that
        // "not set" does not turn into "empty".
        ~Restore() { had ? setenv("ZENTIO_DRIVE_C", value.c_str(), 1) : unsetenv("ZENTIO_DRIVE_C"); }
    } restore{before != nullptr, saved};
    setenv("ZENTIO_DRIVE_C", tmp.Path().c_str(), 1);
    Workbook wb = Workbook::OpenWindowsPath("C:\\Data\\Hours.xlsx");
    EXPECT_EQ(wb.Sheet(1).Cell("A", 2), Value("Smith, Ann"));
    // Written out as try and catch, not as EXPECT_THROW, because the contents of the error are
    // checked too.
    try {
        Workbook::OpenWindowsPath("C:\\Data\\Missing.xlsx");
        ADD_FAILURE() << "a missing workbook opened";
    } catch (const WorkbookError& e) {
        // The error holds the path in its Windows form, not the path in the temporary folder that
        // it was turned into.
        EXPECT_EQ(e.File(), "C:\\Data\\Missing.xlsx");
        EXPECT_NE(std::string(e.what()).find("C:\\Data\\Missing.xlsx"), std::string::npos);
    }
}

// The workbook has sheets 1 to 3. Numbers just outside that range and a name it does not have must
// each give a WorkbookError, never an empty sheet.
TEST(SheetsXlsx, MissingWorksheetIsAnErrorNamingTheFile) {
    TempFolder tmp;
    const std::string path = tmp.File("hours.xlsx");
    WriteHoursXlsx(path, false);
    Workbook wb(path);
    // One past the last sheet.
    EXPECT_THROW(wb.Sheet(4), WorkbookError);
    // Sheet numbers start at 1, so 0 must be refused and not taken for the first sheet.
    EXPECT_THROW(wb.Sheet(0), WorkbookError);
    try {
        wb.Sheet("Pay Codes");
        ADD_FAILURE() << "no error";
    } catch (const WorkbookError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
        // The message has to name the sheet asked for as well as the file, or the operator could
        // not tell which one is missing.
        EXPECT_NE(std::string(e.what()).find("Pay Codes"), std::string::npos);
    }
}
#endif

// Damaged and foreign files: an error naming the file, never a crash and never an empty sheet.
TEST(SheetsErrors, DamagedFilesGiveAnErrorNamingTheFile) {
    // One folder serves all the cases, so each needs a file name of its own, and none may be
    // called missing.xlsx, which the end of the test counts on not finding.
    TempFolder tmp;
    // Stays empty when the program is built without libxlsxwriter; the cases made from a good
    // workbook are then left out and the hand-made ones still run.
    std::string validZip;
#ifdef ZENTIO_HAVE_XLSXWRITER
    WriteHoursXlsx(tmp.File("good.xlsx"), false);
    validZip = ReadFile(tmp.File("good.xlsx"));
#endif
    // The bytes are a std::string because the contents may hold zero bytes, at which a C string
    // would end.
    struct Case {
        const char* name;
        std::string bytes;
    };
    // From plain text and nothing at all to files that begin like the real formats. Two have a
    // good signature with filler after it, OLE2 and a ZIP entry header; emptyzip.xlsx is 4 + 18 =
    // 22 bytes, the closing record of a ZIP archive that lists no entries.
    std::vector<Case> cases = {
        {"text.xlsx", "Employee,Hours\r\n1001,8.5\r\n"},
        {"empty.xls", ""},
        {"short.xlsx", "PK"},
        {"ole2.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\x07')},
        {"emptyzip.xlsx", std::string("PK\x05\x06", 4) + std::string(18, '\0')},
        {"zipheader.xlsx", std::string("PK\x03\x04", 4) + std::string(200, 'x')},
    };
    if (!validZip.empty()) {
        // A ZIP archive keeps its directory at the end, so the first half has entries but no list
        // of them.
        cases.push_back({"truncated.xlsx", validZip.substr(0, validZip.size() / 2)});
        // Works on a copy, as the good bytes are needed again below.
        std::string scrambled = validZip;
        // Changes every seventh byte from position 200 on; XOR with a value other than 0 always
        // alters the byte. The start is left as it is, so the file still looks like a ZIP archive
        // and the damage is met further in.
        for (size_t i = 200; i < scrambled.size(); i += 7)
            scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
        cases.push_back({"scrambled.xlsx", scrambled});
        // A part whose directory entry claims 4 GB of compressed data: refused before room is made for it.
        std::string huge = validZip;
        huge.replace(huge.find("PK\x01\x02") + 20, 4, "\x00\xFF\xFF\xFE");
        cases.push_back({"hugesize.xlsx", huge});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tmp.File(c.name);
        WriteFile(path, c.bytes);
        // Both the opening and the reading of the sheet are inside the try, since the error may
        // come from either one.
        try {
            Workbook wb(path);
            wb.Sheet(1);  // the damage may only show when the sheet is read
            ADD_FAILURE() << "a damaged workbook was read";
        } catch (const WorkbookError& e) {
            // File() must give back the path exactly as the constructor received it.
            EXPECT_EQ(e.File(), path);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    // A file that is not there must give the same type of error as a damaged one, with its name in
    // the message.
    try {
        Workbook wb(tmp.File("missing.xlsx"));
        ADD_FAILURE() << "a missing workbook opened";
    } catch (const WorkbookError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.xlsx"), std::string::npos);
    }
}

// The package and its workbook part are whole, but the worksheet stops in the middle of the tag
// for A2, after a complete row 1. Reading must end in an error and not hand over the one good row
// as if it were the sheet.
TEST(SheetsErrors, WorksheetWithBrokenXmlIsAnError) {
    TempFolder tmp;
    const std::string path = tmp.File("broken.xlsx");
    // In a raw string the script reaches Python as it stands. Its lines start at the left margin
    // because Python would take leading blanks for indentation. The script gets the path to write
    // as sys.argv[1].
    const char* script = R"(import sys, zipfile
z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)
z.writestr('[Content_Types].xml', '<Types/>')
z.writestr('_rels/.rels', '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>')
z.writestr('xl/workbook.xml', '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Hours" sheetId="1" r:id="rId1"/></sheets></workbook>')
z.writestr('xl/_rels/workbook.xml.rels', '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>')
z.writestr('xl/worksheets/sheet1.xml', '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Smith</t></is></c></row><row r="2"><c r="A2"')
z.close()
)";
    if (!RunPython(tmp, script, path)) GTEST_SKIP() << "no python3 to build the fixture";
    // Outside the try on purpose: opening must succeed here, and the broken worksheet shows only
    // when it is asked for.
    Workbook wb(path);
    try {
        wb.Sheet(1);
        ADD_FAILURE() << "a broken worksheet was read";
    } catch (const WorkbookError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
}

// A sheet written by a generator with its own habits: "x:" prefixes, cells without positions, inline
// strings with rich-text runs and phonetic hints, formula texts, errors, an escaped carriage return and
// the 1904 date system.
TEST(SheetsXlsx, OtherGeneratorsHabits) {
    TempFolder tmp;
    const std::string path = tmp.File("report.xlsx");
    // The style part holds an xf under cellStyleXfs as well. The s="1" of a cell counts within
    // cellXfs alone, where it means format 164; a reader counting both lists together would land
    // on General and C1 would read as a number. The workbook target begins with a slash, the
    // others are relative to the folder of the workbook. The doubled backslashes are for Python
    // and leave one in the format code.
    const char* script = R"(import sys, zipfile
z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)
z.writestr('[Content_Types].xml', '<Types/>')
z.writestr('_rels/.rels', '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="/xl/workbook.xml"/></Relationships>')
z.writestr('xl/workbook.xml', '<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><x:workbookPr date1904="1"/><x:sheets><x:sheet name="Chart" sheetId="1" r:id="c1"/><x:sheet name="Data" sheetId="2" r:id="s1"/></x:sheets></x:workbook>')
z.writestr('xl/_rels/workbook.xml.rels', '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="c1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet" Target="chartsheets/sheet1.xml"/><Relationship Id="s1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/data.xml"/><Relationship Id="st" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>')
z.writestr('xl/styles.xml', '<x:styleSheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:numFmts count="1"><x:numFmt numFmtId="164" formatCode="yyyy\\-mm\\-dd"/></x:numFmts><x:cellStyleXfs><x:xf numFmtId="14"/></x:cellStyleXfs><x:cellXfs><x:xf numFmtId="0"/><x:xf numFmtId="164"/></x:cellXfs></x:styleSheet>')
z.writestr('xl/worksheets/data.xml', '<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData>'
  '<x:row><x:c t="inlineStr"><x:is><x:r><x:t>Smith</x:t></x:r><x:r><x:t xml:space="preserve">, Ann</x:t></x:r><x:rPh><x:t>SUMISU</x:t></x:rPh></x:is></x:c>'
  '<x:c><x:v>8.5</x:v></x:c><x:c s="1"><x:v>43829</x:v></x:c></x:row>'
  '<x:row r="3"><x:c r="B3" t="str"><x:f>A1&amp;"!"</x:f><x:v>Smith, Ann!</x:v></x:c><x:c t="e"><x:f>1/0</x:f><x:v>#DIV/0!</x:v></x:c>'
  '<x:c t="inlineStr"><x:is><x:t>line_x000D_two &amp; more</x:t></x:is></x:c><x:c s="0"/></x:row>'
  '</x:sheetData></x:worksheet>')
z.close()
)";
    if (!RunPython(tmp, script, path)) GTEST_SKIP() << "no python3 to build the fixture";
    Workbook wb(path);
    // The chart sheet comes first in the file, yet Sheet(1) below is "Data": numbers count
    // worksheets only.
    EXPECT_EQ(wb.SheetNames(), std::vector<std::string>{"Data"});  // a chart sheet is no worksheet
    Worksheet& s = wb.Sheet(1);
    // The two runs "Smith" and ", Ann" are joined, with the leading part of the second kept, and
    // the phonetic hint is left out.
    EXPECT_EQ(s.Cell("A", 1), Value("Smith, Ann"));
    // A cell without a position follows the one before it, so the second cell of a row without a
    // number is B1.
    EXPECT_EQ(s.Cell("B", 1), Value(8.5));
    // 1904 system: day 0 is 1/1/1904, day 1462 of the 1900 system; 43829 + 1462 = 45291 is 12/31/2023.
    EXPECT_EQ(s.At("C", 1).Kind(), CellKind::Date);
    // The text has the program's own date form, whatever the order of year, month and day in the
    // cell's format.
    EXPECT_EQ(s.Cell("C", 1), Value("12/31/2023"));
    EXPECT_EQ(s.Cell("B", 3), Value("Smith, Ann!"));
    // This cell has no position either and follows B3, so counting goes on from the last position
    // given and not from column A.
    EXPECT_EQ(s.At("C", 3).Kind(), CellKind::Error);
    EXPECT_EQ(s.Cell("C", 3), Value("#DIV/0!"));
    // The escape _x000D_ stands for a carriage return, and &amp; for a plain ampersand; both must
    // be undone.
    EXPECT_EQ(s.Cell("D", 3), Value("line\rtwo & more"));
    // The sheet has two row elements, but the second is numbered 3, and that number counts.
    EXPECT_EQ(s.LastRow(), 3);
}

TEST(SheetsXls, LegacyWorkbookFromXlwt) {
    TempFolder tmp;
    const std::string path = tmp.File("hours.xls");
    // xlwt counts rows and columns from 0, so ws.write(56, 0) is A57. No cell is written for B5 or
    // A60. The format M/D/YY shows two digits of the year, but C2 must still read "1/5/2024", as
    // in the .xlsx.
    const char* script = R"(import sys, datetime, xlwt
wb = xlwt.Workbook(encoding='utf-8')
ws = wb.add_sheet('Hours')
builtin_date = xlwt.easyxf(num_format_str='M/D/YY')
long_date = xlwt.easyxf(num_format_str='dd-mmm-yyyy')
ampm = xlwt.easyxf(num_format_str='h:mm AM/PM')
both = xlwt.easyxf(num_format_str='m/d/yyyy h:mm:ss')
two = xlwt.easyxf(num_format_str='0.00')
for c, t in enumerate(['Employee', 'Hours', 'Date', 'Time']):
    ws.write(0, c, t)
ws.write(1, 0, 'Smith, Ann'); ws.write(1, 1, 8.5)
ws.write(1, 2, datetime.date(2024, 1, 5), builtin_date); ws.write(1, 3, datetime.time(10, 30), ampm)
ws.write(2, 0, u'Jos\u00e9 Lee'); ws.write(2, 1, 40)
ws.write(2, 2, datetime.date(2023, 12, 31), long_date)
ws.write(2, 3, datetime.datetime(2024, 1, 5, 13, 45, 30), both)
days = xlwt.easyxf(num_format_str='"days" 0')
elapsed = xlwt.easyxf(num_format_str='[h]:mm:ss')
ws.write(4, 0, 'Total'); ws.write(4, 2, 12.25, two); ws.write(4, 3, 7, days)
ws.write(5, 0, True); ws.write(5, 1, False); ws.write(5, 2, 1.5, elapsed)
ws.write(56, 0, 'last')
rates = wb.add_sheet('Rates')
rates.write(1, 0, 'Code'); rates.write(2, 1, 12.75)
wb.add_sheet('Empty')
wb.save(sys.argv[1])
)";
    // A missing Python module skips the test and does not fail it; the .xls checks of
    // SheetsCellKinds do not depend on it.
    if (!RunPython(tmp, script, path)) GTEST_SKIP() << "no python3-xlwt to build the fixture";
    Workbook wb(path);
    // A list of its own, because the one from HoursCells() is shared and constant.
    std::vector<Expected> cells;
    for (const Expected& e : HoursCells()) {
        // xlwt saves no formula results (it saves an empty text in their place): B5 is left out here, and
        // SheetsCellKinds reads formula results from a writer that saves them.
        if (e.row == 5 && std::string(e.column) == "B") continue;
        cells.push_back(e);
    }
    // Fatal, because the lookups by number and name below need the three sheets.
    ASSERT_EQ(wb.SheetCount(), 3);
    ExpectCells(wb.Sheet(1), cells);
    EXPECT_EQ(wb.Sheet(1).LastRow(), 57);
    EXPECT_EQ(wb.Sheet("Rates").Cell("B", 3), Value(12.75));
    EXPECT_EQ(wb.Sheet("Rates").LastRow(), 3);
    EXPECT_EQ(wb.Sheet("Empty").LastRow(), 0);
}

// Every kind of cell, as each format can hold it, in column B of rows 1-12 of the first worksheet:
// the value the spreadsheet hands over is the same whichever format the operator saved. Expected values are
// the cells as typed; a formula gives the result saved with it.
struct KindRow {
    // Shown in the trace of a failure, to tell which row of the table it was.
    const char* what;
    CellKind kind;
    Value value;
    double number;
    // EveryKindReadsAlikeInEveryFormat picks one of these through a pointer to member; where it is
    // false, the cell must read as empty.
    bool inXls, inXlsx, inOds;  // whether the format can hold this cell
};

// The place in this list is the row in the sheet: entry 0 is B1, entry 10 is B11. The three
// scripts write their cells in the same order, so a kind added or moved here has to be added or
// moved in each of them, and row 12 and the LastRow() numbers in the test move with it.
const std::vector<KindRow>& KindRows() {
    static const std::vector<KindRow> rows = {
        {"number", CellKind::Number, 8.5, 8.5, true, true, true},
        {"date-formatted number", CellKind::Date, "1/5/2024", kJan5, true, true, true},
        {"text", CellKind::Text, "Smith, Ann", 0, true, true, true},
        {"boolean", CellKind::Boolean, "True", -1, true, true, true},
        // An error without a formula: OpenDocument keeps errors only as formula results.
        {"error", CellKind::Error, "#N/A", 0, true, true, false},
        {"formula with a number", CellKind::Number, 40, 40, true, true, true},
        {"formula with a date-formatted number", CellKind::Date, "1/5/2024", kJan5, true, true, true},
        {"formula with a text", CellKind::Text, "Smith, Ann", 0, true, true, true},
        {"formula with a boolean", CellKind::Boolean, "False", 0, true, true, true},
        {"formula with an error", CellKind::Error, "#DIV/0!", 0, true, true, true},
        {"formula with an empty text", CellKind::Text, "", 0, true, true, true},
        // Row 12: a formula saved without its result; an .xls always saves one.
    };
    return rows;
}

// .xls: Spreadsheet::WriteExcel saves formulas with the result given; it has no call for booleans, error
// cells or Excel's own form of an empty text result (a kind code in place of the number, no STRING record),
// so those are written as raw records (BOOLERR, FORMULA).
const char* kKindsXls = R"fixture(use strict; use Spreadsheet::WriteExcel;
my $b = Spreadsheet::WriteExcel->new($ARGV[0]) or die;
my $s = $b->add_worksheet('Kinds');
my $date = $b->add_format(num_format => 14);
$s->write_number(0, 1, 8.5);
$s->write_number(1, 1, 45296, $date);
$s->write_string(2, 1, 'Smith, Ann');
$s->_append(pack('vv', 0x0205, 8), pack('vvvCC', 3, 1, 0x0F, 1, 0));
$s->_append(pack('vv', 0x0205, 8), pack('vvvCC', 4, 1, 0x0F, 0x2A, 1));
$s->write_formula(5, 1, '=8*5', undef, 40);
$s->write_formula(6, 1, '=DATE(2024,1,5)', $date, 45296);
$s->write_formula(7, 1, '="Smith"&", Ann"', undef, 'Smith, Ann');
$s->write_formula(8, 1, '=1>2', undef, 'FALSE');
$s->write_formula(9, 1, '=1/0', undef, '#DIV/0!');
$s->_append(pack('vv', 0x0006, 25), pack('vvv', 10, 1, 0x0F), pack('vvvv', 3, 0, 0, 0xFFFF), pack('vVv', 0, 0, 3),
            pack('CCC', 0x17, 0, 0));
$b->close() or die;
)fixture";

// Entry i of the list becomes row i + 1. B3 refers to text 0 of the shared strings, and s="1" is
// the second cell format, number format 14. B11 has an empty v element, a saved empty text, while
// B12 has no v at all, a formula saved without its result; the reader must tell the two apart.
const char* kKindsXlsx = R"fixture(import sys, zipfile
main = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
cells = ['<c r="B1"><v>8.5</v></c>', '<c r="B2" s="1"><v>45296</v></c>', '<c r="B3" t="s"><v>0</v></c>',
  '<c r="B4" t="b"><v>1</v></c>', '<c r="B5" t="e"><v>#N/A</v></c>', '<c r="B6"><f>8*5</f><v>40</v></c>',
  '<c r="B7" s="1"><f>DATE(2024,1,5)</f><v>45296</v></c>',
  '<c r="B8" t="str"><f>"Smith"&amp;", Ann"</f><v>Smith, Ann</v></c>', '<c r="B9" t="b"><f>1&gt;2</f><v>0</v></c>',
  '<c r="B10" t="e"><f>1/0</f><v>#DIV/0!</v></c>', '<c r="B11" t="str"><f>""</f><v></v></c>',
  '<c r="B12"><f>8*5</f></c>']
z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)
z.writestr('_rels/.rels', '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % rel)
z.writestr('xl/workbook.xml', '<workbook xmlns="%s" xmlns:r="%s"><sheets><sheet name="Kinds" sheetId="1" r:id="s1"/></sheets></workbook>' % (main, rel))
z.writestr('xl/_rels/workbook.xml.rels', '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="s1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/>'
  '<Relationship Id="ss" Type="%s/sharedStrings" Target="sharedStrings.xml"/><Relationship Id="st" Type="%s/styles" Target="styles.xml"/></Relationships>' % (rel, rel, rel))
z.writestr('xl/sharedStrings.xml', '<sst xmlns="%s"><si><t>Smith, Ann</t></si></sst>' % main)
z.writestr('xl/styles.xml', '<styleSheet xmlns="%s"><cellXfs><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>' % main)
z.writestr('xl/worksheets/sheet1.xml', '<worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>' % (main, ''.join(
  '<row r="%d">%s</row>' % (i + 1, c) for i, c in enumerate(cells))))
z.close()
)fixture";

// Each entry is put into an opening cell tag just before its ">". An entry with a paragraph
// therefore closes the tag itself and leaves "</text:p" open, for that ">" to finish. The empty
// entry is row 5, the error this format cannot hold. The error of row 10 is saved as a float of 0
// and shows as an error only by its calcext type and text. The raw string needs its own delimiter
// because DATE(2024;1;5) is followed by a quotation mark, which would end a plain one.
const char* kKindsOds = R"fixture(import sys, zipfile
cells = ['office:value-type="float" office:value="8.5"', 'office:value-type="date" office:date-value="2024-01-05"',
  'office:value-type="string"><text:p>Smith, Ann</text:p', 'office:value-type="boolean" office:boolean-value="true"',
  '', 'table:formula="of:=8*5" office:value-type="float" office:value="40"',
  'table:formula="of:=DATE(2024;1;5)" office:value-type="date" office:date-value="2024-01-05"',
  'table:formula="of:=&quot;Smith&quot;&amp;&quot;, Ann&quot;" office:value-type="string" office:string-value="Smith, Ann"',
  'table:formula="of:=1&gt;2" office:value-type="boolean" office:boolean-value="false"',
  'table:formula="of:=1/0" office:value-type="float" office:value="0" calcext:value-type="error"><text:p>#DIV/0!</text:p',
  'table:formula="of:=&quot;&quot;" office:value-type="string" office:string-value=""',
  'table:formula="of:=8*5"']
rows = ''.join('<table:table-row><table:table-cell/><table:table-cell %s></table:table-cell></table:table-row>' % c for c in cells)
content = ('<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
  'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"><office:body>'
  '<office:spreadsheet><table:table table:name="Kinds">%s</table:table></office:spreadsheet></office:body>'
  '</office:document-content>' % rows)
z = zipfile.ZipFile(sys.argv[1], 'w')
z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.spreadsheet')
z.writestr('content.xml', content, zipfile.ZIP_DEFLATED)
z.close()
)fixture";

// For each format, runs its script, reads B1 to B11 against KindRows(), then looks at the formula
// without a result in row 12. Unlike the tests that skip, this one fails when a script cannot run,
// so a missing interpreter or module does not pass unnoticed.
TEST(SheetsCellKinds, EveryKindReadsAlikeInEveryFormat) {
    struct Format {
        const char* file;
        const char* interpreter;
        const char* script;
        // Points to inXls, inXlsx or inOds, so one loop serves the three formats without asking
        // which it is.
        bool KindRow::*holds;
        // False for the .xls, whose script stops at row 11; it decides the last row and whether
        // B12 is tried.
        bool formulaWithoutResult;  // row 12
    };
    const Format formats[] = {
        {"kinds.xls", "/usr/bin/perl", kKindsXls, &KindRow::inXls, false},
        {"kinds.xlsx", "/usr/bin/python3", kKindsXlsx, &KindRow::inXlsx, true},
        {"kinds.ods", "/usr/bin/python3", kKindsOds, &KindRow::inOds, true},
    };
    for (const Format& f : formats) {
        SCOPED_TRACE(f.file);
        TempFolder tmp;
        const std::string path = tmp.File(f.file);
        ASSERT_TRUE(RunScript(tmp, f.interpreter, f.script, path)) << "the fixture could not be written";
        Workbook wb(path);
        Worksheet& sheet = wb.Sheet(1);
        for (size_t i = 0; i < KindRows().size(); ++i) {
            const KindRow& k = KindRows()[i];
            // Rows count from 1, the table from 0.
            const auto row = static_cast<int64_t>(i + 1);
            SCOPED_TRACE(k.what);
            // The inner parentheses are needed: without them the "!" would bind to k before the
            // member is picked.
            if (!(k.*f.holds)) {
                // Of the kinds in the table this is met once, by row 5 of the .ods.
                EXPECT_TRUE(sheet.At("B", row).IsEmpty());
                continue;
            }
            const CellValue cell = sheet.At("B", row);
            EXPECT_EQ(cell.Kind(), k.kind);
            // The cell's own conversion and Worksheet::Cell() below must give the same value.
            EXPECT_EQ(cell.ToValue(), k.value);
            EXPECT_EQ(cell.Number(), k.number);
            EXPECT_EQ(sheet.Cell("B", row), k.value);
        }
        // The formula without its result counts as used; reading it stops, naming the workbook and cell.
        EXPECT_EQ(sheet.LastRow(), f.formulaWithoutResult ? 12 : 11);
        // Column B is filled from row 1 without a gap, and the formula without a result counts in
        // both numbers.
        EXPECT_EQ(sheet.UsedRowCount(), sheet.LastRow());
        if (f.formulaWithoutResult) {
            try {
                sheet.Cell("B", 12);
                ADD_FAILURE() << "a formula without its result was read";
            } catch (const WorkbookError& e) {
                const std::string what = e.what();
                EXPECT_EQ(e.File(), path);
                // Compared word for word, so a change to the wording of the message has to be made
                // here as well.
                EXPECT_EQ(what, "Cell B12 of worksheet \"Kinds\" in the workbook \"" + path +
                                    "\" holds a formula saved without its result.");
                // The advice is kept apart from the message and tells the operator how to mend the
                // file; it too is compared in full.
                EXPECT_EQ(e.Advice(),
                          "Open " + path +
                              " in a spreadsheet program and save it, so that the result of the "
                              "formula in cell B12 is saved with it, then run the conversion again.");
            }
            // The same cell by numbers, row 12 and column 2: At() must refuse it just as Cell()
            // does.
            EXPECT_THROW(sheet.At(12, 2), WorkbookError);
            // Cells beside it read as they are.
            EXPECT_TRUE(sheet.Cell("A", 12).IsEmpty());
            // An empty text is a saved result and reads as a text, where B12 with no result at all
            // is an error.
            EXPECT_EQ(sheet.Cell("B", 11), Value(""));
        }
    }
}

TEST(SheetsOds, OpenDocumentSpreadsheet) {
    TempFolder tmp;
    const std::string path = tmp.File("hours.ods");
    // Repeats stand for many cells: row 3 is written once for rows 3 and 4, a repeat of 51 covers
    // rows 6 to 56, so "last" is in row 57, and 57 + 1048519 = 1048576 fills the sheet to its end
    // with nothing. In row 5 one cell element gives both C5 and D5, and carries a note.
    const char* script = R"(import sys, zipfile
content = '''<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0" office:version="1.2"><office:body><office:spreadsheet>
<table:table table:name="Hours"><table:table-column table:number-columns-repeated="5"/>
<table:table-row><table:table-cell office:value-type="string" calcext:value-type="string"><text:p>Employee</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Smith,<text:s text:c="2"/>Ann</text:p><text:p>second line</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="float" office:value="8.5"><text:p>8.50</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="40"/><table:table-cell office:value-type="date" office:date-value="2024-01-05"/><table:table-cell office:value-type="time" office:time-value="PT10H30M00S"/><table:table-cell office:value-type="string"><text:p>Jos\u00e9</text:p></table:table-cell></table:table-row>
<table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-repeated="5"/></table:table-row>
<table:table-row><table:table-cell table:formula="of:=[.A2]+[.B2]" office:value-type="float" office:value="48.5" calcext:value-type="float"><text:p>48.5</text:p></table:table-cell><table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>TRUE</text:p></table:table-cell><table:table-cell table:number-columns-repeated="2" office:value-type="string"><text:p>x</text:p><office:annotation><text:p>note</text:p></office:annotation></table:table-cell><table:table-cell office:value-type="date" office:date-value="2024-01-05T13:45:30"/></table:table-row>
<table:table-row table:number-rows-repeated="51"><table:table-cell/></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>last</text:p></table:table-cell></table:table-row>
<table:table-row table:number-rows-repeated="1048519"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>
</table:table>
<table:table table:name="Rates"><table:table-row><table:table-cell/></table:table-row><table:table-row><table:table-cell/><table:table-cell office:value-type="currency" office:value="12.75"/></table:table-row></table:table>
<table:table table:name="Empty"><table:table-row table:number-rows-repeated="1048576"><table:table-cell table:number-columns-repeated="1024"/></table:table-row></table:table>
</office:spreadsheet></office:body></office:document-content>'''
z = zipfile.ZipFile(sys.argv[1], 'w')
z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.spreadsheet')
z.writestr('content.xml', content.encode('utf-8'), zipfile.ZIP_DEFLATED)
z.close()
)";
    if (!RunPython(tmp, script, path)) GTEST_SKIP() << "no python3 to build the fixture";
    Workbook wb(path);
    EXPECT_EQ(wb.SheetNames(), (std::vector<std::string>{"Hours", "Rates", "Empty"}));
    Worksheet& s = wb.Sheet(1);
    // B1 checks that a counted space element gives two spaces and that two paragraphs are joined
    // by a line feed. C5 and D5 must each read "x" without the text of the note. D2 comes from the
    // duration PT10H30M00S, 10.5 of 24 hours.
    ExpectCells(s, {
                       {"A", 1, CellKind::Text, "Employee", 0},
                       {"B", 1, CellKind::Text, "Smith,  Ann\nsecond line", 0},
                       {"A", 2, CellKind::Number, 8.5, 8.5},
                       {"B", 2, CellKind::Number, 40, 40},
                       {"C", 2, CellKind::Date, "1/5/2024", kJan5},
                       {"D", 2, CellKind::Time, "10:30:00 AM", kHalfPastTen},
                       {"E", 2, CellKind::Text, "Jos\xe9", 0},
                       {"A", 3, CellKind::Empty, Value(), 0},
                       {"A", 5, CellKind::Number, 48.5, 48.5},
                       {"B", 5, CellKind::Boolean, "True", -1},
                       {"C", 5, CellKind::Text, "x", 0},
                       {"D", 5, CellKind::Text, "x", 0},
                       {"E", 5, CellKind::DateTime, "1/5/2024 1:45:30 PM", kJan5Afternoon},
                       {"A", 57, CellKind::Text, "last", 0},
                   });
    // The empty repeated rows down to 1048576 do not count; otherwise a loop to the last row would
    // run through a million empty ones.
    EXPECT_EQ(s.LastRow(), 57);
    // A currency cell reads as a plain number. In this sheet it is in row 2, not in row 3 as in
    // the .xlsx and .xls.
    EXPECT_EQ(wb.Sheet("Rates").Cell("B", 2), Value(12.75));
    EXPECT_EQ(wb.Sheet("Empty").LastRow(), 0);
}

// Letters count in base 26 with no digit for zero, A as 1 and Z as 26, in either case.
TEST(SheetsFormats, ColumnLetters) {
    EXPECT_EQ(Worksheet::ColumnNumber("A"), 1);
    EXPECT_EQ(Worksheet::ColumnNumber("z"), 26);
    // A in front counts 26 and the second A counts 1: 26 + 1 = 27.
    EXPECT_EQ(Worksheet::ColumnNumber("AA"), 27);
    // The last column of an .xlsx sheet: 24 * 676 + 6 * 26 + 4 = 16384.
    EXPECT_EQ(Worksheet::ColumnNumber("XFD"), 16384);
    // Columns start at 1, so 0 is free to mean "not a column", here for no letters and below for a
    // text with a digit in it.
    EXPECT_EQ(Worksheet::ColumnNumber(""), 0);
    EXPECT_EQ(Worksheet::ColumnNumber("A1"), 0);
}

}  // namespace
}  // namespace zentio

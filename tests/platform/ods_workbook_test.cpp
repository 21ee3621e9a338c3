// OpenDocument spreadsheets as LibreOffice saves them: drawings, text boxes, pictures and comments (each with
// paragraphs of its own, under table:shapes or inside a cell) and tables inside a cell leave the cells
// around them as they are; values read as .xlsx and .xls give them (negative and infinite durations, dates
// that name no day, dates past 12/31/9999); a value past the last row or column, or a workbook past the
// allowance, is refused naming the workbook. Fixtures are put together from their XML with python3's
// zipfile.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/sheets/workbook.h"
#include "platform/sheets/zip_package.h"
#include "tests/platform/sheet_fixtures.h"

namespace zentio {
namespace {

using test::RunPython;
using test::TempFolder;
using test::WriteFile;

// Writes an .ods at `path` whose spreadsheet body holds `tables` (XML in the office, table, text, draw and
// svg namespaces), with the mimetype entry the format asks for, or without it.
bool MakeOds(const TempFolder& tmp, const std::string& tables, const std::string& path,
             bool mimetype = true) {
    const std::string body = tmp.File("tables.xml");
    WriteFile(body, tables);
    const std::string script = R"(import sys, zipfile
NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
  'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
  'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
  'xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:xlink="http://www.w3.org/1999/xlink"')
tables = open(')" + body + R"(', encoding='utf-8').read()
z = zipfile.ZipFile(sys.argv[1], 'w')
if )" + (mimetype ? "True" : "False") +
                               R"(:
    z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.spreadsheet')
z.writestr('content.xml', f'<?xml version="1.0" encoding="UTF-8"?><office:document-content {NS} office:version="1.3">'
  f'<office:body><office:spreadsheet>{tables}</office:spreadsheet></office:body></office:document-content>', zipfile.ZIP_DEFLATED)
z.writestr('META-INF/manifest.xml', '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0">'
  '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
  '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/></manifest:manifest>', zipfile.ZIP_DEFLATED)
z.close()
)";
    return RunPython(tmp, script, path);
}

std::string TextCell(const std::string& text) {
    return "<table:table-cell office:value-type=\"string\"><text:p>" + text + "</text:p></table:table-cell>";
}

void ExpectCell(const Worksheet& s, const char* col, int64_t row, CellKind kind, const Value& value,
                double number = 0) {
    SCOPED_TRACE(std::string(col) + std::to_string(row));
    const CellValue v = s.At(col, row);
    EXPECT_EQ(static_cast<int>(v.Kind()), static_cast<int>(kind));
    EXPECT_EQ(v.ToValue(), value) << "read as \"" << v.ToValue().Text() << "\"";
    EXPECT_EQ(v.Number(), number);
}

// A sheet as LibreOffice saves one with a logo, a line, a shape and a text box (under table:shapes, one text
// box holding a table of its own), a text box and a picture anchored to cells, a drawing anchored in a
// cell's text, comments, and a table inside a cell. None of them is a cell's value or a sheet; every text
// cell after them, on this sheet and the next, reads as it is.
TEST(OdsWorkbook, DrawingsCommentsAndInnerTablesLeaveTheCellsAsTheyAre) {
    const std::string shapes =
        "<table:shapes>"
        "<draw:frame draw:name=\"Logo\"><draw:image xlink:href=\"Pictures/logo.png\"><text:p/></draw:image>"
        "<svg:title>Logo</svg:title></draw:frame>"
        "<draw:line svg:x1=\"0cm\" svg:y1=\"0cm\" svg:x2=\"1cm\" svg:y2=\"1cm\"><text:p/></draw:line>"
        "<draw:custom-shape><text:p>Shape text</text:p><draw:enhanced-geometry/></draw:custom-shape>"
        "<draw:frame><draw:text-box><text:p>Box <text:span>caption</text:span></text:p>"
        "<table:table table:name=\"Boxed\"><table:table-row>" +
        TextCell("boxed") +
        "</table:table-row></table:table></draw:text-box></draw:frame>"
        "</table:shapes>";
    const std::string anchoredBox =
        "<draw:frame table:end-cell-address=\"Hours.C3\"><draw:text-box><text:p>A3 text</text:p>"
        "</draw:text-box></draw:frame>";
    const std::string comment =
        "<office:annotation><dc:date>2024-01-05T10:00:00</dc:date><text:p>checked</text:p><text:p>by "
        "HR</text:p>"
        "</office:annotation>";
    const std::string innerTable =
        "<table:table table:name=\"Inner\"><table:table-row><table:table-cell office:value-type=\"float\" "
        "office:value=\"99\"/>" +
        TextCell("inner") + "</table:table-row><table:table-row>" + TextCell("inner 2") +
        "</table:table-row></table:table>";
    const std::string tables =
        "<table:table table:name=\"Hours\">" + shapes +
        "<table:table-column table:number-columns-repeated=\"3\"/>"
        "<table:table-header-rows><table:table-row>" +
        TextCell("Employee") + TextCell("Hours") +
        "</table:table-row></table:table-header-rows>"
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Smith, Ann</text:p>" +
        anchoredBox +
        "</table:table-cell>"
        "<table:table-cell office:value-type=\"float\" office:value=\"8.5\">" +
        comment +
        "<text:p>8.50</text:p></table:table-cell></table:table-row>"
        "<table:table-row-group><table:table-row><table:table-cell>" +
        anchoredBox +
        "</table:table-cell>"
        "<table:table-cell "
        "office:value-type=\"string\"><text:p>Lee<draw:frame><draw:image><text:p>pic</text:p>"
        "</draw:image></draw:frame>, Jo</text:p></table:table-cell>"
        "<table:table-cell>" +
        comment +
        "</table:table-cell></table:table-row></table:table-row-group>"
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>outer</text:p>" +
        innerTable +
        "</table:table-cell><table:table-cell office:value-type=\"float\" office:value=\"7.5\"/>" +
        TextCell("after") +
        "</table:table-row>"
        "<table:table-row>" +
        TextCell("last") +
        "</table:table-row></table:table>"
        "<table:table table:name=\"Rates\"><table:table-row>" +
        TextCell("Rate") +
        "<table:table-cell office:value-type=\"currency\" "
        "office:value=\"12.75\"/></table:table-row></table:table>";
    TempFolder tmp;
    const std::string path = tmp.File("drawings.ods");
    ASSERT_TRUE(MakeOds(tmp, tables, path)) << "the fixture could not be written";
    Workbook wb(path);
    EXPECT_EQ(wb.SheetNames(), (std::vector<std::string>{"Hours", "Rates"}));
    const Worksheet& s = wb.Sheet(1);
    ExpectCell(s, "A", 1, CellKind::Text, "Employee");
    ExpectCell(s, "B", 1, CellKind::Text, "Hours");
    ExpectCell(s, "A", 2, CellKind::Text, "Smith, Ann");
    ExpectCell(s, "B", 2, CellKind::Number, 8.5, 8.5);
    ExpectCell(s, "A", 3, CellKind::Empty, Value());
    ExpectCell(s, "B", 3, CellKind::Text, "Lee, Jo");
    ExpectCell(s, "C", 3, CellKind::Empty, Value());
    ExpectCell(s, "A", 4, CellKind::Text, "outer");
    ExpectCell(s, "B", 4, CellKind::Number, 7.5, 7.5);
    ExpectCell(s, "C", 4, CellKind::Text, "after");
    ExpectCell(s, "A", 5, CellKind::Text, "last");
    EXPECT_EQ(s.LastRow(), 5);
    EXPECT_EQ(s.LastColumn(), 3);
    const Worksheet& rates = wb.Sheet("Rates");
    ExpectCell(rates, "A", 1, CellKind::Text, "Rate");
    ExpectCell(rates, "B", 1, CellKind::Number, 12.75, 12.75);
}

// A date, time or number cell of an .ods gives what the same value gives in .xlsx and .xls: a negative
// duration is a negative number (as a negative value with a time format), a duration no number can hold is
// #NUM!, a date past 12/31/9999 or before 12/30/1899 is its serial number, and a date or duration that
// names none is the text written. The two .xlsx cells of type d read alike.
TEST(OdsWorkbook, ValuesReadAsInXlsxAndXls) {
    struct Case {
        std::string attributes;
        CellKind kind;
        Value value;
        double number;
    } cases[] = {
        {R"(office:value-type="time" office:time-value="PT10H30M00S")", CellKind::Time, "10:30:00 AM",
         10.5 / 24},
        {R"(office:value-type="time" office:time-value="-PT36H")", CellKind::Number, -1.5, -1.5},
        {R"(office:value-type="time" office:time-value="PT36H")", CellKind::Time, "12/31/1899 12:00:00 PM",
         1.5},
        {R"(office:value-type="time" office:time-value="PT)" + std::string(400, '9') + R"(H")",
         CellKind::Error, "#NUM!", 0},
        {R"(office:value-type="time" office:time-value="P1Y")", CellKind::Text, "P1Y", 0},
        {R"(office:value-type="date" office:date-value="2024-02-30")", CellKind::Text, "2024-02-30", 0},
        {R"(office:value-type="date" office:date-value="2024-02-29")", CellKind::Date, "2/29/2024", 45351},
        {R"(office:value-type="date" office:date-value="9999-12-31T12:00:00")", CellKind::DateTime,
         "12/31/9999 12:00:00 PM", 2958465.5},
        {R"(office:value-type="date" office:date-value="10000-01-01")", CellKind::Number, 2958466, 2958466},
        {R"(office:value-type="date" office:date-value="1899-12-29")", CellKind::Number, -1, -1},
        {R"(office:value-type="float" office:value="inf")", CellKind::Error, "#NUM!", 0},
    };
    std::string rows;
    for (const Case& c : cases)
        rows += "<table:table-row><table:table-cell " + c.attributes + "/></table:table-row>";
    TempFolder tmp;
    const std::string path = tmp.File("kinds.ods");
    ASSERT_TRUE(MakeOds(tmp, "<table:table table:name=\"Kinds\">" + rows + "</table:table>", path))
        << "the fixture could not be written";
    Workbook wb(path);
    const Worksheet& s = wb.Sheet(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].attributes.substr(0, 60));
        ExpectCell(s, "A", static_cast<int64_t>(i + 1), cases[i].kind, cases[i].value, cases[i].number);
    }

    const std::string xlsx = tmp.File("dates.xlsx");
    const char* script = R"(import sys, zipfile
MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
PKG = 'http://schemas.openxmlformats.org/package/2006/relationships'
z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)
z.writestr('_rels/.rels', f'<Relationships xmlns="{PKG}"><Relationship Id="r" Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
z.writestr('xl/workbook.xml', f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets><sheet name="Dates" sheetId="1" r:id="s1"/></sheets></workbook>')
z.writestr('xl/_rels/workbook.xml.rels', f'<Relationships xmlns="{PKG}"><Relationship Id="s1" Type="{REL}/worksheet" Target="worksheets/sheet1.xml"/></Relationships>')
z.writestr('xl/worksheets/sheet1.xml', f'<worksheet xmlns="{MAIN}"><sheetData><row r="1"><c r="A1" t="d"><v>2024-02-30</v></c>'
  '<c r="B1" t="d"><v>2024-02-29</v></c><c r="C1" t="d"><v>10000-01-01</v></c></row></sheetData></worksheet>')
z.close()
)";
    ASSERT_TRUE(RunPython(tmp, script, xlsx)) << "the fixture could not be written";
    Workbook book(xlsx);
    ExpectCell(book.Sheet(1), "A", 1, CellKind::Text, "2024-02-30");
    ExpectCell(book.Sheet(1), "B", 1, CellKind::Date, "2/29/2024", 45351);
    // Past 12/31/9999, as in the .ods table above: the number.
    ExpectCell(book.Sheet(1), "C", 1, CellKind::Number, 2958466.0, 2958466);
}

// LibreOffice fills a sheet to its last row with repeated empty rows, and formatted cells may repeat past
// the last column: these are no values. A value past row 1048576 or column XFD cannot be put on any cell;
// the workbook is refused naming the cell and the worksheet rather than read without it.
TEST(OdsWorkbook, ValuesPastTheLastRowOrColumnAreRefused) {
    const std::string filler =
        "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"8\"/>"
        "<table:table-cell table:number-columns-repeated=\"16383\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048575\"><table:table-cell "
        "table:number-columns-repeated=\"16384\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell table:style-name=\"ce1\" "
        "table:number-columns-repeated=\"20000\"/></table:table-row>";
    const std::string value = R"(office:value-type="float" office:value="1")";
    struct Case {
        const char* what;
        std::string rows;
        const char* cell;  // the first cell past the sheet; nullptr when the workbook reads
    } cases[] = {
        {"empty rows and formatted cells to the end and past it", filler, nullptr},
        {"a text in row 1048577",
         "<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell/></table:table-row>"
         "<table:table-row>" +
             TextCell("lost") + "</table:table-row>",
         "A1048577"},
        {"a repeated row of a value running past the last row",
         "<table:table-row table:number-rows-repeated=\"1048575\"><table:table-cell/></table:table-row>"
         "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell/><table:table-cell " +
             value + "/></table:table-row>",
         "B1048577"},
        {"a value in column XFE",
         "<table:table-row><table:table-cell table:number-columns-repeated=\"16384\"/><table:table-cell " +
             value + "/></table:table-row>",
         "XFE1"},
        {"a repeated text running past the last column",
         "<table:table-row><table:table-cell table:number-columns-repeated=\"16383\"/><table:table-cell "
         "table:number-columns-repeated=\"2\" "
         "office:value-type=\"string\"><text:p>x</text:p></table:table-cell>"
         "</table:table-row>",
         "XFE1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const std::string path = tmp.File("rows.ods");
        ASSERT_TRUE(MakeOds(tmp,
                            "<table:table table:name=\"Hours\">" + c.rows +
                                "</table:table><table:table table:name=\"Rates\"/>",
                            path))
            << "the fixture could not be written";
        Workbook wb(path);
        if (!c.cell) {
            ExpectCell(wb.Sheet(1), "A", 1, CellKind::Number, 8, 8);
            EXPECT_EQ(wb.Sheet(1).LastRow(), 1);
            EXPECT_EQ(wb.Sheet(1).LastColumn(), 1);
            continue;
        }
        for (int sheet : {1, 2}) {  // one pass reads every sheet: the workbook is refused as a whole
            try {
                wb.Sheet(sheet);
                ADD_FAILURE() << "a value past the sheet was dropped";
            } catch (const WorkbookError& e) {
                EXPECT_EQ(e.File(), path);
                EXPECT_EQ(std::string(e.what()),
                          "The workbook \"" + path + "\" cannot be read completely: cell " + c.cell +
                              " of worksheet \"Hours\" holds a value, and a worksheet ends "
                              "at row 1048576 and column XFD.");
            }
        }
    }
}

// Few bytes of content.xml can stand for more than a workbook holds: blanks repeated in one cell, tables,
// nesting, a value repeated over a sheet. Each is taken from the workbook's allowance and refused past it,
// in words, at opening or when the sheets are read, in time and memory that stay in proportion.
TEST(OdsWorkbook, AllowancesBoundWhatContentXmlMakesTheReaderHold) {
    std::string blanks;
    for (int i = 0; i < 300000; ++i) blanks += "<text:s text:c=\"1024\"/>";  // 307 MB of blanks
    std::string deep;
    for (int i = 0; i < 1100; ++i) deep += "<text:span>";
    deep += "x";
    for (int i = 0; i < 1100; ++i) deep += "</text:span>";
    std::string tables;
    for (int i = 0; i < 70000; ++i) tables += "<table:table table:name=\"S\"/>";
    struct Case {
        const char* what;
        std::string tables;
        const char* words;  // what the message says the workbook holds too much of
    } cases[] = {
        {"a cell of 300,000 times 1024 blanks",
         "<table:table table:name=\"A\"><table:table-row><table:table-cell "
         "office:value-type=\"string\"><text:p>a" +
             blanks + "b</text:p></table:table-cell></table:table-row></table:table>",
         "more than 268,435,456 bytes of text"},
        {"70,000 tables", tables, "more than 65,536 sheets"},
        {"1,100 spans nested in a cell's text",
         "<table:table table:name=\"A\"><table:table-row><table:table-cell "
         "office:value-type=\"string\"><text:p>" +
             deep + "</text:p></table:table-cell></table:table-row></table:table>",
         "more than 1,024 levels of nested XML elements"},
        {"a text repeated over 5000 rows of 4000 cells",
         "<table:table table:name=\"A\"><table:table-row "
         "table:number-rows-repeated=\"5000\"><table:table-cell "
         "table:number-columns-repeated=\"4000\" office:value-type=\"string\"><text:p>x</text:p>"
         "</table:table-cell></table:table-row></table:table>",
         "more than 16,777,216 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const std::string path = tmp.File("large.ods");
        ASSERT_TRUE(MakeOds(tmp, c.tables, path)) << "the fixture could not be written";
        try {
            Workbook wb(path);
            for (int i = 1; i <= wb.SheetCount(); ++i) wb.Sheet(i);
            ADD_FAILURE() << "a workbook past the allowance was read";
        } catch (const WorkbookError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("The workbook \"" + path + "\" is too large to read: it holds ", 0), 0u)
                << what;
            EXPECT_NE(what.find(c.words), std::string::npos) << what;
        }
    }

    // Within the allowance, repeated blanks count in full (not cut to 1024), and the next cell reads as it
    // is.
    std::string spaced;
    for (int i = 0; i < 10; ++i) spaced += "<text:s text:c=\"5000\"/>";
    TempFolder tmp;
    const std::string path = tmp.File("spaced.ods");
    ASSERT_TRUE(MakeOds(tmp,
                        "<table:table table:name=\"A\"><table:table-row><table:table-cell "
                        "office:value-type=\"string\"><text:p>a" +
                            spaced + "b</text:p></table:table-cell>" + TextCell("next") +
                            "</table:table-row></table:table>",
                        path))
        << "the fixture could not be written";
    Workbook wb(path);
    EXPECT_EQ(wb.Sheet(1).Cell("A", 1), Value("a" + std::string(50000, ' ') + "b"));
    EXPECT_EQ(wb.Sheet(1).Cell("B", 1), Value("next"));
}

// The mimetype entry only names the package's kind; an .ods saved without it reads from its content alone.
TEST(OdsWorkbook, ReadsWithoutItsMimetypeEntry) {
    TempFolder tmp;
    const std::string path = tmp.File("nomime.ods");
    ASSERT_TRUE(MakeOds(tmp,
                        "<table:table table:name=\"Hours\"><table:table-row>" + TextCell("Smith") +
                            "<table:table-cell office:value-type=\"float\" office:value=\"8.5\"/>"
                            "</table:table-row></table:table>",
                        path, false))
        << "the fixture could not be written";
    auto package = std::make_unique<ZipPackage>(path);
    ASSERT_FALSE(package->Has("mimetype"));
    const auto reader = OpenOdsWorkbook(std::move(package), path, path);
    EXPECT_EQ(reader->Names(), std::vector<std::string>{"Hours"});
    ExpectCell(reader->Sheet(1), "A", 1, CellKind::Text, "Smith");
    ExpectCell(reader->Sheet(1), "B", 1, CellKind::Number, 8.5, 8.5);
}

}  // namespace
}  // namespace zentio

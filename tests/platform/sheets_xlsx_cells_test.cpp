// .xlsx cells as spreadsheet programs save them, and damage that would put a value on another cell or
// invent one: references outside the sheet, shared texts the file does not hold, relationships and parts
// that are missing, two zip entries of one name, two values in one cell, a part or a format defined twice.
// Such a workbook stops naming itself and saying what is wrong; it is never read as if whole. A style the
// file lacks is no such damage: the number reads as General, as spreadsheet programs read it. Fixtures are
// put together from their XML parts with python3's zipfile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sheets/workbook.h"
#include "tests/platform/xml_package_fixtures.h"

namespace zentio {
namespace {

using test::MakePackage;
using test::RefusalOfPackage;
using test::RunPython;
using test::TempFolder;

// openpyxl writes every formula with an empty <v>: a formula without its result, as is one without <v> of
// any type; an empty text result is written t="str" with an empty <v>. XML white space around a number or a
// shared-text index is no part of it. A number-format id past 32 bits is no built-in id (cut to 32 bits it
// would be 14, a date).
TEST(SheetsXlsxCells, FormulaResultsWhiteSpaceAndFormatIds) {
    TempFolder tmp;
    const std::string path = tmp.File("cells.xlsx");
    const char* call = R"(xlsx(out,
  shared=f'<sst xmlns="{MAIN}"><si><t>Smith</t></si><si><t>Jones</t></si></sst>',
  styles=f'<styleSheet xmlns="{MAIN}"><cellXfs><xf numFmtId="0"/><xf numFmtId="4294967310"/><xf numFmtId="14"/>'
    '</cellXfs></styleSheet>',
  sheet=rows('<row r="1"><c r="A1"><f>1+1</f><v></v></c><c r="B1" t="str"><f>""</f><v></v></c>'
    '<c r="C1"><f>SUM(A2:A3)</f><v/></c><c r="D1" t="n"><f>2</f><v>  </v></c><c r="E1"><f>3</f><v>3</v></c>'
    '<c r="F1" t="str"><f>"a"</f></c></row>'
    '<row r="2"><c r="A2"><v> 1 </v></c><c r="B2"><v>12\n</v></c><c r="C2"><v>\t7.5</v></c>'
    '<c r="D2" t="s"><v> 0 </v></c><c r="E2" t="s"><v>\n1\t</v></c><c r="F2" t="b"><v> 1 </v></c>'
    '<c r="G2" s="2"><v> 45292 </v></c><c r="H2" s="1"><v>45292</v></c></row>'
    '<row r="3"><c r="A3" t="d"><v>2024-02-30</v></c><c r="B3" t="d"><v> 2024-01-05 </v></c></row>'))
)";
    ASSERT_TRUE(MakePackage(tmp, call, path)) << "the fixture could not be written";
    Workbook wb(path);
    Worksheet& s = wb.Sheet(1);
    for (const char* col : {"A", "C", "D", "F"}) {
        SCOPED_TRACE(col);
        try {
            s.At(col, 1);
            ADD_FAILURE() << "a formula without its result was read";
        } catch (const WorkbookError& e) {
            EXPECT_NE(std::string(e.what()).find("holds a formula saved without its result"),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(s.At("B", 1), CellValue::Text(""));
    EXPECT_EQ(s.At("E", 1), CellValue::Number(3));
    EXPECT_EQ(s.At("A", 2), CellValue::Number(1));
    EXPECT_EQ(s.At("B", 2), CellValue::Number(12));
    EXPECT_EQ(s.At("C", 2), CellValue::Number(7.5));
    EXPECT_EQ(s.At("D", 2), CellValue::Text("Smith"));
    EXPECT_EQ(s.At("E", 2), CellValue::Text("Jones"));
    EXPECT_EQ(s.At("F", 2), CellValue::Boolean(true));
    EXPECT_EQ(s.Cell("G", 2), Value("1/1/2024"));  // day 45292 in format 14
    EXPECT_EQ(s.At("H", 2), CellValue::Number(45292));
    // February 2024 has no 30th: the text stays as written, not rolled over to 3/1/2024.
    EXPECT_EQ(s.At("A", 3), CellValue::Text("2024-02-30"));
    EXPECT_EQ(s.Cell("B", 3), Value("1/5/2024"));
    EXPECT_EQ(s.LastRow(), 3);
}

// A cell of a value alone is read in one step, its value where it stands in the part: a text of the
// fifteen letters kept in place and one of sixteen, one in UTF-8, an inline-text cell with <v>, a text in a
// cell of no type, an error, a false; and a cell after it whose value arrives in pieces (an entity) reads
// its own value alone.
TEST(SheetsXlsxCells, CellsOfAValueAloneReadAsWritten) {
    TempFolder tmp;
    const std::string path = tmp.File("cells.xlsx");
    const char* call = R"(xlsx(out, rows('<row r="1"><c r="A1" t="str"><v>fifteen letters</v></c>'
    '<c r="B1" t="str"><v>sixteen letters!</v></c><c r="C1" t="str"><v>Jos\u00e9</v></c>'
    '<c r="D1" t="inlineStr"><v>Ann</v></c><c r="E1"><v>abc</v></c><c r="F1" t="e"><v>#N/A</v></c>'
    '<c r="G1" t="b"><v>0</v></c><c r="H1" t="str"><v>a</v></c><c r="I1" t="str"><v>b &amp; c</v></c>'
    '<c r="J1"><v>2.5</v></c></row>'))
)";
    ASSERT_TRUE(MakePackage(tmp, call, path)) << "the fixture could not be written";
    Workbook wb(path);
    Worksheet& s = wb.Sheet(1);
    EXPECT_EQ(s.At("A", 1), CellValue::Text("fifteen letters"));
    EXPECT_EQ(s.At("B", 1), CellValue::Text("sixteen letters!"));
    EXPECT_EQ(s.At("C", 1), CellValue::Text("Jos\xe9"));  // in Windows-1252
    EXPECT_EQ(s.At("D", 1), CellValue::Text("Ann"));
    EXPECT_EQ(s.At("E", 1), CellValue::Text("abc"));
    EXPECT_EQ(s.At("F", 1), CellValue::Error("#N/A"));
    EXPECT_EQ(s.At("G", 1), CellValue::Boolean(false));
    EXPECT_EQ(s.At("H", 1), CellValue::Text("a"));
    EXPECT_EQ(s.At("I", 1), CellValue::Text("b & c"));
    EXPECT_EQ(s.At("J", 1), CellValue::Number(2.5));
    EXPECT_EQ(s.LastRow(), 1);
}

// Two packages made apart and joined into one file, the second after the first.
constexpr const char* kJoin =
    "open(out, 'wb').write(open(out + '.a', 'rb').read() + open(out + '.b', 'rb').read())";
const std::string kTwoPackages =
    "xlsx(out + '.a', cell('x'))\nxlsx(out + '.b', cell('y'))\n" + std::string(kJoin);

// Each kind of damage stops naming the workbook and saying what is wrong, at opening or when the worksheet
// is read.
TEST(SheetsXlsxCells, DamageThatWouldMoveOrInventAValue) {
    struct Case {
        const char* what;
        std::string call;
        const char* says;
    } cases[] = {
        {"row 0", R"(xlsx(out, rows('<row r="1"><c r="A0"><v>1</v></c></row>')))",
         "the cell reference \"A0\" is outside the sheet"},
        {"a row past the sheet", R"(xlsx(out, rows('<row r="1"><c r="A1048577"><v>1</v></c></row>')))",
         "the cell reference \"A1048577\" is outside the sheet"},
        {"a column past XFD", R"(xlsx(out, rows('<row r="1"><c r="XFE1"><v>1</v></c></row>')))",
         "the cell reference \"XFE1\" is outside the sheet"},
        {"a reference without a row", R"(xlsx(out, rows('<row r="1"><c r="B"><v>1</v></c></row>')))",
         "the cell reference \"B\" is outside the sheet"},
        {"a row element past the sheet", R"(xlsx(out, rows('<row r="1048577"><c><v>1</v></c></row>')))",
         "the row \"1048577\" is outside the sheet"},
        {"a row element 0", R"(xlsx(out, rows('<row r="0"/>')))", "the row \"0\" is outside the sheet"},
        {"a row without its number after the last",
         R"(xlsx(out, rows('<row r="1048576"/><row><c><v>1</v></c></row>')))",
         "row 1048577 is outside the sheet"},
        {"a cell without its reference after XFD",
         R"(xlsx(out, rows('<row r="1"><c r="XFD1"/><c><v>1</v></c></row>')))",
         "cell 16385 of row 1 is outside the sheet"},
        {"a shared text past the table",
         R"(xlsx(out, rows('<row r="1"><c r="A1" t="s"><v>1</v></c></row>'), shared=f'<sst xmlns="{MAIN}"><si><t>a</t></si></sst>'))",
         "the shared text 1 that cell A1 names (there are 1) is missing"},
        {"a shared text index that is no whole number",
         R"(xlsx(out, rows('<row r="1"><c r="B1" t="s"><v>0.5</v></c></row>'), shared=f'<sst xmlns="{MAIN}"><si><t>a</t></si></sst>'))",
         "cell B1 names the shared text \"0.5\", which is no whole number"},
        {"a negative shared text index",
         R"(xlsx(out, rows('<row r="1"><c r="A1" t="s"><v>-1</v></c></row>'), shared=f'<sst xmlns="{MAIN}"><si><t>a</t></si></sst>'))",
         "cell A1 names the shared text \"-1\", which is no whole number"},
        {"a shared text index with a word after it",
         R"(xlsx(out, rows('<row r="1"><c r="A1" t="s"><v> 0 x</v></c></row>'), shared=f'<sst xmlns="{MAIN}"><si><t>a</t></si></sst>'))",
         "cell A1 names the shared text \" 0 x\", which is no whole number"},
        {"a shared text and no part of them",
         R"(xlsx(out, rows('<row r="2"><c r="C2" t="s"><v>0</v></c></row>')))",
         "the part of shared texts that cell C2 names is missing"},
        {"a shared text in a part the package lacks",
         R"(xlsx(out, rows('<row r="1"><c r="A1"><v>8</v></c><c r="B1" t="s"><v>0</v></c></row>'), shared=False))",
         "the part of shared texts that cell B1 names is missing"},
        // Two values in one cell: joined they would be 1234, which the file does not hold.
        {"two values in one cell", R"(xlsx(out, rows('<row r="1"><c r="A1"><v>12</v><v>34</v></c></row>')))",
         "cell A1 holds two values"},
        {"two inline texts in one cell",
         R"(xlsx(out, rows('<row r="2"><c r="B2" t="inlineStr"><is><t>a</t></is><is><t>b</t></is></c></row>')))",
         "cell B2 holds two values"},
        {"two formula results in one cell",
         R"(xlsx(out, rows('<row r="1"><c r="C1"><f>1+1</f><v>2</v><v>3</v></c></row>')))",
         "cell C1 holds two values"},
        // Two parts of shared texts or of styles: either could be the one the cells mean.
        {"two parts of shared texts",
         R"(xlsx(out, rows('<row r="1"><c r="A1" t="s"><v>0</v></c></row>'), shared=f'<sst xmlns="{MAIN}"><si><t>a</t></si></sst>', rels_xml=rels(('s1', 'worksheet', 'worksheets/sheet1.xml'), ('t1', 'sharedStrings', 'sharedStrings.xml'), ('t2', 'sharedStrings', 'other.xml')), extra=[('xl/other.xml', f'<sst xmlns="{MAIN}"><si><t>b</t></si></sst>')]))",
         "it has two parts of shared texts, \"xl/sharedStrings.xml\" and \"xl/other.xml\""},
        {"two parts of styles",
         R"(xlsx(out, cell('x'), styles=f'<styleSheet xmlns="{MAIN}"/>', rels_xml=rels(('s1', 'worksheet', 'worksheets/sheet1.xml'), ('a', 'styles', 'styles.xml'), ('b', 'styles', 'styles2.xml')), extra=[('xl/styles2.xml', f'<styleSheet xmlns="{MAIN}"/>')]))",
         "it has two parts of styles, \"xl/styles.xml\" and \"xl/styles2.xml\""},
        // A number format or the list of cell formats defined twice: the later would win in silence.
        {"a number format defined twice",
         R"(xlsx(out, cell('x'), styles=f'<styleSheet xmlns="{MAIN}"><numFmts><numFmt numFmtId="164" formatCode="0.00"/><numFmt numFmtId="164" formatCode="m/d/yyyy"/></numFmts><cellXfs><xf numFmtId="164"/></cellXfs></styleSheet>'))",
         "the styles define the number format 164 twice"},
        {"two lists of cell formats",
         R"(xlsx(out, cell('x'), styles=f'<styleSheet xmlns="{MAIN}"><cellXfs><xf numFmtId="0"/></cellXfs><cellXfs><xf numFmtId="14"/></cellXfs></styleSheet>'))",
         "the styles list the cell formats twice"},
        {"a sheet whose relationship is missing",
         R"(xlsx(out, cell('x'), workbook=f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets><sheet name="Hours" r:id="s9"/><sheet name="Other" r:id="s1"/></sheets></workbook>'))",
         "the relationship \"s9\" of sheet \"Hours\" is missing"},
        {"two entries of one name", "xlsx(out, cell('x'), extra=[('xl/worksheets/sheet1.xml', cell('y'))])",
         "two parts named \"xl/worksheets/sheet1.xml\""},
        {"two entries whose names differ in their slashes only",
         R"(xlsx(out, cell('x'), extra=[('xl\\worksheets\\sheet1.xml', cell('y'))]))", "two parts named \""},
        {"two entries whose names differ in case only",
         "xlsx(out, cell('x'), extra=[('XL/Worksheets/Sheet1.xml', cell('y'))])", "two parts named \""},
        // Two whole packages in one file (a copy or a download appended to an older file): readers differ in
        // which one they read, and which one was meant cannot be known.
        {"two packages one after the other", kTwoPackages, "it holds two zip packages, one after the other"},
        {"two packages, the first larger than the search for the end of a package",
         "xlsx(out + '.a', cell('x'), pad=100000)\nxlsx(out + '.b', cell('y'))\n" + std::string(kJoin),
         "it holds two zip packages, one after the other"},
        {"an .ods after an .xlsx",
         "xlsx(out + '.a', cell('x'))\nods(out + '.b', f'<office:document-content {OFFICE}/>')\n" +
             std::string(kJoin),
         "it holds two zip packages, one after the other"},
        {"two worksheets on one part, named in other case",
         R"(xlsx(out, cell('x'), workbook=f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets><sheet name="Hours" r:id="s1"/><sheet name="Again" r:id="s2"/></sheets></workbook>', rels_xml=rels(('s1', 'worksheet', 'worksheets/sheet1.xml'), ('s2', 'worksheet', 'Worksheets/SHEET1.xml'))))",
         "its worksheets \"Hours\" and \"Again\" are one part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string says = RefusalOfPackage(c.call);
        EXPECT_NE(says.find("damaged"), std::string::npos) << says;
        EXPECT_NE(says.find(c.says), std::string::npos) << says;
    }
}

// A style or number format the file does not hold shows a number as General, in a number cell as in a text
// cell, as spreadsheet programs read it (and as an .xls reads): a cell format past the styles, styles the
// package lacks, a number format that is neither defined nor built in.
TEST(SheetsXlsxCells, FormatsTheFileLacksReadAsGeneral) {
    const char* styles =
        R"(f'<styleSheet xmlns="{MAIN}"><numFmts><numFmt numFmtId="164" formatCode="m/d/yyyy"/></numFmts><cellXfs>'
  '<xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="200"/><xf numFmtId="164"/></cellXfs></styleSheet>')";
    // Row 1: format 1 (a date) reads as one, 2 names a number format nobody defines; row 2: formats past the
    // four the styles hold, a negative one and one that is no number; row 3: a text in a missing format.
    const std::string sheet =
        R"(rows('<row r="1"><c r="A1" s="1"><v>45296</v></c><c r="B1" s="2"><v>45296</v></c><c r="C1" s="3"><v>45296</v></c></row>'
  '<row r="2"><c r="A2" s="4"><v>40</v></c><c r="B2" s="99999999999"><v>7.5</v></c><c r="C2" s="-1"><v>8</v></c><c r="D2" s="x"><v>9</v></c><c r="E2" s="4"><f>1</f><v>45296</v></c></row>'
  '<row r="3"><c r="A3" s="7" t="inlineStr"><is><t>Lee</t></is></c></row>'))";
    struct Case {
        const char* what;
        std::string call;
        bool styled;  // whether the styles were read: A1 and C1 are dates
    } cases[] = {
        {"styles that lack the formats", "xlsx(out, " + sheet + ", styles=" + styles + ")", true},
        {"styles the package lacks", "xlsx(out, " + sheet + ", styles=False)", false},
        {"no styles at all", "xlsx(out, " + sheet + ")", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const std::string path = tmp.File("general.xlsx");
        ASSERT_TRUE(MakePackage(tmp, c.call, path)) << "the fixture could not be written";
        Workbook wb(path);
        Worksheet& s = wb.Sheet(1);
        EXPECT_EQ(s.Cell("A", 1), c.styled ? Value("1/5/2024") : Value(45296));
        EXPECT_EQ(s.At("B", 1), CellValue::Number(45296));
        EXPECT_EQ(s.Cell("C", 1), c.styled ? Value("1/5/2024") : Value(45296));
        EXPECT_EQ(s.At("A", 2), CellValue::Number(40));
        EXPECT_EQ(s.At("B", 2), CellValue::Number(7.5));
        EXPECT_EQ(s.At("C", 2), CellValue::Number(8));
        EXPECT_EQ(s.At("D", 2), CellValue::Number(9));
        EXPECT_EQ(s.At("E", 2), CellValue::Number(45296));
        EXPECT_EQ(s.At("A", 3), CellValue::Text("Lee"));
    }
}

// What real writers save is no damage, and reads as every peer reader reads it: a shared text or a number
// with an empty value is an empty cell (it does not count as used); a part of shared texts that the
// relationships name and the package lacks matters only once a cell names a shared text; zip entries named
// with backslashes (as some Windows tools write them) are the parts of those names.
TEST(SheetsXlsxCells, WhatRealWritersSaveReads) {
    const std::string shared = R"(shared=f'<sst xmlns="{MAIN}"><si><t>Smith</t></si></sst>')";
    // Every entry of the package written again with backslashes for its slashes.
    const std::string backslashes = R"(
src = zipfile.ZipFile(out + '.tmp')
z = zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED)
for i in src.infolist():
    z.writestr(i.filename.replace('/', '\\'), src.read(i))
z.close())";
    struct Case {
        std::string what;
        std::string call;
        std::vector<CellValue> row1;  // A1, B1, ...
        int64_t lastRow;
        int64_t lastColumn;
    } cases[] = {
        {"empty shared texts",
         R"(xlsx(out, rows('<row r="1"><c r="A1" t="s"><v/></c><c r="B1" t="s"><v>0</v></c><c r="C1" t="s"><v></v></c>'
              '<c r="D1" t="s" s="0"><v> </v></c></row><row r="2"><c r="A2" t="s"><v/></c></row>'), )" +
             shared + ")",
         {CellValue(), CellValue::Text("Smith"), CellValue(), CellValue()},
         1,
         2},
        {"empty numbers",
         R"(xlsx(out, rows('<row r="1"><c r="A1"><v>8</v></c><c r="B1"><v></v></c><c r="C1" t="n"><v/></c></row>'
              '<row r="2"><c r="A2"><v/></c><c r="D2" t="n"><v></v></c></row><row r="3"><c><v></v></c></row>')))",
         {CellValue::Number(8), CellValue(), CellValue()},
         1,
         1},
        {"a part of shared texts no cell names",
         R"(xlsx(out, rows('<row r="1"><c r="A1" t="inlineStr"><is><t>Smith</t></is></c><c r="B1"><v>8</v></c></row>'), shared=False))",
         {CellValue::Text("Smith"), CellValue::Number(8)},
         1,
         2},
        {"a part of shared texts no cell names, cells without their reference",
         R"(xlsx(out, rows('<row><c t="inlineStr"><is><t>Smith</t></is></c><c><v>8</v></c></row><row><c t="str"><v>x</v></c></row>'), shared=False))",
         {CellValue::Text("Smith"), CellValue::Number(8)},
         2,
         2},
        {"entry names with backslashes",
         R"(xlsx(out + '.tmp', rows('<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>8</v></c></row>'), )" +
             shared + ")" + backslashes,
         {CellValue::Text("Smith"), CellValue::Number(8)},
         1,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const std::string path = tmp.File("real.xlsx");
        ASSERT_TRUE(MakePackage(tmp, c.call, path)) << "the fixture could not be written";
        try {
            Workbook wb(path);
            Worksheet& s = wb.Sheet(1);
            for (size_t col = 0; col < c.row1.size(); ++col)
                EXPECT_EQ(s.At(1, static_cast<int64_t>(col + 1)), c.row1[col]) << "column " << col + 1;
            EXPECT_EQ(s.LastRow(), c.lastRow);
            EXPECT_EQ(s.LastColumn(), c.lastColumn);
        } catch (const WorkbookError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// A sheet of the workbook's list that names no relationship (an empty id, or none) has no part to read: it
// is an empty sheet in its place, as gnumeric shows it, and the sheets around it read. A package with a
// comment after its end, one package however long, is one package.
TEST(SheetsXlsxCells, ASheetWithoutItsRelationshipIsEmpty) {
    const std::string call =
        R"(xlsx(out, cell('Smith'), workbook=f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>'
    '<sheet name="Hours" sheetId="1" r:id="s1"/><sheet name="Notes" sheetId="2" r:id=""/>'
    '<sheet name="Blank" sheetId="3"/><sheet name="Rates" sheetId="4" r:id="s2"/></sheets></workbook>',
    rels_xml=rels(('s1', 'worksheet', 'worksheets/sheet1.xml'), ('s2', 'worksheet', 'worksheets/sheet2.xml')),
    extra=[('xl/worksheets/sheet2.xml', rows('<row r="3"><c r="B3"><v>12.75</v></c></row>'))], pad=70000)
z = zipfile.ZipFile(out, 'a')
z.comment = b'PK saved by a tool that leaves a comment'
z.close())";
    TempFolder tmp;
    const std::string path = tmp.File("no_relationship.xlsx");
    ASSERT_TRUE(MakePackage(tmp, call, path)) << "the fixture could not be written";
    Workbook wb(path);
    EXPECT_EQ(wb.SheetNames(), (std::vector<std::string>{"Hours", "Notes", "Blank", "Rates"}));
    EXPECT_EQ(wb.Sheet(1).Cell("A", 1), Value("Smith"));
    for (const int empty : {2, 3}) {
        EXPECT_EQ(wb.Sheet(empty).LastRow(), 0);
        EXPECT_EQ(wb.Sheet(empty).LastColumn(), 0);
    }
    EXPECT_EQ(wb.Sheet("Rates").At("B", 3), CellValue::Number(12.75));
}

// The package format compares part names without case, the targets of relationships included.
TEST(SheetsXlsxCells, PartNamesAreComparedWithoutCase) {
    TempFolder tmp;
    const std::string path = tmp.File("case.xlsx");
    const char* call = R"(xlsx(out, rows('<row r="1"><c r="A1" t="s"><v>0</v></c></row>'),
  shared=f'<sst xmlns="{MAIN}"><si><t>Smith</t></si></sst>',
  rels_xml=rels(('s1', 'worksheet', 'Worksheets/Sheet1.XML'), ('t', 'sharedStrings', 'SharedStrings.XML')),
  sheet_part='XL/worksheets/sheet1.xml')
)";
    ASSERT_TRUE(MakePackage(tmp, call, path)) << "the fixture could not be written";
    Workbook wb(path);
    EXPECT_EQ(wb.Sheet(1).Cell("A", 1), Value("Smith"));
}

// An OLE2 compound file holding EncryptionInfo and EncryptedPackage (a password-protected .xlsx): version 3,
// 512-byte sectors; sector 0 the allocation table, 1 the directory, 2-9 and 10-17 the two streams.
const char* kEncrypted = R"(import struct, sys
FREE, END, FAT = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD
def entry(name, kind, left, right, child, start, size):
    n = name.encode('utf-16-le') + (b'\0\0' if name else b'')
    return n.ljust(64, b'\0') + struct.pack('<HBBIII', len(n), kind, 1, left, right, child) + b'\0' * 36 + \
        struct.pack('<III', start, size, 0)
fat = [FAT, END] + list(range(3, 10)) + [END] + list(range(11, 18)) + [END]
fat += [FREE] * (128 - len(fat))
head = b'\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1' + b'\0' * 16 + struct.pack('<HHHHH', 0x3E, 3, 0xFFFE, 9, 6) + b'\0' * 6
head += struct.pack('<9I', 0, 1, 1, 0, 4096, END, 0, END, 0) + struct.pack('<I', 0) + struct.pack('<I', FREE) * 108
directory = entry('Root Entry', 5, FREE, FREE, 1, END, 0) + entry('EncryptionInfo', 2, FREE, 2, FREE, 2, 4096) + \
    entry('EncryptedPackage', 2, FREE, FREE, FREE, 10, 4096) + entry('', 0, FREE, FREE, FREE, 0, 0)
open(sys.argv[1], 'wb').write(head + b''.join(struct.pack('<I', v) for v in fat) + directory + b'\x5a' * 8192)
)";

// What cannot be read says why: a password-protected .xlsx or .ods (saved so by LibreOffice; also without its
// mimetype entry) as a password-protected .xls does, an .xlsb with the advice to save it as .xlsx. An .ods
// without its mimetype entry opens, as spreadsheet programs open it, and so does one whose manifest is
// damaged (it holds no value); another OpenDocument file without a mimetype entry is no workbook.
TEST(SheetsXlsxCells, OtherPackagesSayWhatTheyAre) {
    TempFolder tmp;
    const std::string encrypted = tmp.File("locked.xlsx");
    ASSERT_TRUE(RunPython(tmp, kEncrypted, encrypted)) << "the fixture could not be written";
    const std::string lockedOds =
        std::string(ZENTIO_WORKBOOK_CORPUS_DIR) + "/refused/libreoffice_password.ods";
    const std::string lockedNoMime = tmp.File("locked.ods");
    ASSERT_TRUE(MakePackage(tmp, "src = zipfile.ZipFile('" + lockedOds + R"(')
z = zipfile.ZipFile(out, 'w')
for i in src.infolist():
    if i.filename != 'mimetype':
        z.writestr(i, src.read(i))
z.close())",
                            lockedNoMime));
    const std::string xlsb = tmp.File("binary.xlsb");
    ASSERT_TRUE(MakePackage(tmp, R"(z = zipfile.ZipFile(out, 'w')
z.writestr('_rels/.rels', rels(('r', 'officeDocument', 'xl/workbook.bin')))
z.writestr('xl/workbook.bin', b'\x83\x01\x00\x80\x01\x00')
z.close())",
                            xlsb));
    const std::string text = tmp.File("letter.ods");
    ASSERT_TRUE(MakePackage(
        tmp,
        "ods(out, f'<office:document-content {OFFICE}><office:body><office:text><text:p>Dear</text:p>"
        "</office:text></office:body></office:document-content>', mimetype=False)",
        text));
    struct Case {
        std::string path;
        std::string says;
        std::string advice;
    } cases[] = {
        {encrypted, "is protected by a password and cannot be read.", ""},
        {lockedOds, "is protected by a password and cannot be read.", ""},
        {lockedNoMime, "is protected by a password and cannot be read.", ""},
        {xlsb, "is an Excel binary workbook (.xlsb), a format this program cannot read.",
         "Open " + xlsb +
             " in Excel and save it as an Excel workbook (.xlsx), then run the conversion again."},
        {text, "is not a workbook (a zip file without a spreadsheet).", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            Workbook wb(c.path);
            ADD_FAILURE() << "the file was opened";
        } catch (const WorkbookError& e) {
            EXPECT_EQ(std::string(e.what()), "The workbook \"" + c.path + "\" " + c.says);
            EXPECT_EQ(e.Advice(), c.advice);
        }
    }

    const std::string content =
        "f'<office:document-content {OFFICE}><office:body><office:spreadsheet><table:table "
        "table:name=\"Hours\"><table:table-row><table:table-cell office:value-type=\"string\"><text:p>Smith"
        "</text:p></table:table-cell></table:table-row></table:table></office:spreadsheet></office:body>"
        "</office:document-content>'";
    const std::string noMime = tmp.File("nomime.ods"), badManifest = tmp.File("manifest.ods");
    ASSERT_TRUE(MakePackage(tmp, "ods(out, " + content + ", mimetype=False)", noMime));
    ASSERT_TRUE(MakePackage(tmp,
                            "ods(out, " + content +
                                ")\nz = zipfile.ZipFile(out, 'a')\n"
                                "z.writestr('META-INF/manifest.xml', '<manifest:manifest><manifest:encryp')\n"
                                "z.close()",
                            badManifest));
    for (const std::string& path : {noMime, badManifest}) {
        SCOPED_TRACE(path);
        Workbook wb(path);
        EXPECT_EQ(wb.SheetNames(), std::vector<std::string>{"Hours"});
        EXPECT_EQ(wb.Sheet(1).Cell("A", 1), Value("Smith"));
    }
}

}  // namespace
}  // namespace zentio

// The XML inside .xlsx and .ods workbooks: names are matched in the main namespaces, so the extension
// elements spreadsheet programs add change nothing, and XML that names no character or uses an entity of its
// own is damage, reported naming the workbook (never an abort). Fixtures are put together from their XML
// parts with python3's zipfile.
#include <gtest/gtest.h>

#include <string>

#include "platform/sheets/workbook.h"
#include "tests/platform/xml_package_fixtures.h"

namespace zentio {
namespace {

using test::MakePackage;
using test::RefusalOfPackage;
using test::TempFolder;

// Excel for Mac saves the 1904 date system in <workbookPr> and, in the extension list at the end of the
// workbook part, an x14:workbookPr of its own; extension elements in a worksheet, the shared strings and the
// styles carry local names of main elements too. None of them is read as the main element.
TEST(SheetsXml, ExtensionElementsChangeNothing) {
    TempFolder tmp;
    const std::string path = tmp.File("mac.xlsx");
    const char* call = R"(xlsx(out,
  workbook=f'<workbook xmlns="{MAIN}" xmlns:r="{REL}" xmlns:mc="{MC}" xmlns:x14="{X14}"><workbookPr date1904="1"/>'
    '<mc:AlternateContent><mc:Choice Requires="x14"><x14:workbookPr/></mc:Choice></mc:AlternateContent>'
    '<sheets><sheet name="Hours" sheetId="1" r:id="s1"/><x14:sheet name="Ghost" r:id="s1"/></sheets>'
    '<extLst><ext uri="{00000000-0000-0000-0000-000000000000}"><x14:workbookPr defaultImageDpi="220"/></ext></extLst></workbook>',
  shared=f'<sst xmlns="{MAIN}" xmlns:x14="{X14}"><si><t>Smith</t><x14:t>, extension</x14:t></si>'
    '<x14:si><x14:t>not a shared string</x14:t></x14:si><si><t>Jos&#xE9; &amp; &lt;Co&gt; &quot;&apos;</t></si></sst>',
  styles=f'<styleSheet xmlns="{MAIN}" xmlns:x14="{X14}"><numFmts><numFmt numFmtId="164" formatCode="m/d/yyyy"/></numFmts>'
    '<cellXfs><xf numFmtId="0"/><xf numFmtId="164"/><x14:xf numFmtId="14"/></cellXfs>'
    '<dxfs><dxf><numFmt numFmtId="164" formatCode="0.00"/></dxf></dxfs></styleSheet>',
  sheet=f'<worksheet xmlns="{MAIN}" xmlns:x14="{X14}"><sheetData>'
    '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" s="1"><v>40908</v><x14:v>1</x14:v></c><c r="C1" t="s"><v>1</v></c></row>'
    '<x14:row r="2"><x14:c r="A2"><x14:v>7</x14:v></x14:c></x14:row>'
    '<row r="3"><c r="A3"><v>8.5</v></c><x14:c r="B3" t="inlineStr"><x14:is><x14:t>x</x14:t></x14:is></x14:c></row>'
    '</sheetData><extLst><ext><x14:sheetData><x14:row r="9"><x14:c r="A9"><x14:v>99</x14:v></x14:c></x14:row>'
    '</x14:sheetData></ext></extLst></worksheet>')
)";
    ASSERT_TRUE(MakePackage(tmp, call, path)) << "the fixture could not be written";
    Workbook wb(path);
    EXPECT_EQ(wb.SheetNames(), std::vector<std::string>{"Hours"});
    Worksheet& s = wb.Sheet(1);
    EXPECT_EQ(s.Cell("A", 1), Value("Smith"));
    // 1/1/2016 is day 42370 of the 1900 system (1/1/2024, day 45292, less 8 years with 2 leap days), day
    // 42370 - 1462 = 40908 of the 1904 system; read in the 1900 system it would show 12/31/2011.
    EXPECT_EQ(s.At("B", 1).Kind(), CellKind::Date);
    EXPECT_EQ(s.Cell("B", 1), Value("1/1/2016"));
    EXPECT_EQ(s.Cell("C", 1),
              Value("Jos\xe9 & <Co> \"'"));  // the references XML allows read as their characters
    EXPECT_TRUE(s.Cell("A", 2).IsEmpty());
    EXPECT_EQ(s.Cell("A", 3), Value(8.5));
    EXPECT_TRUE(s.Cell("B", 3).IsEmpty());
    EXPECT_TRUE(s.Cell("A", 9).IsEmpty());
    EXPECT_EQ(s.LastRow(), 3);
}

// The entry of the part `name` in the zip's bytes `d`: where its local header and its directory entry start.
// A local header holds the CRC-32 at 14, the compressed size at 18 and the size at 22; a directory entry
// holds them at 16, 20 and 24.
const char* kZipEntry = R"(
def entry(d, name):
    n = name.encode()
    i = d.find(b'PK\x03\x04')
    while d[i + 30:i + 30 + len(n)] != n:
        i = d.find(b'PK\x03\x04', i + 4)
    c = d.find(b'PK\x01\x02')
    while d[c + 46:c + 46 + len(n)] != n:
        c = d.find(b'PK\x01\x02', c + 4)
    return i, c
def change(out, name, local, central, f):
    d = bytearray(open(out, 'rb').read())
    i, c = entry(d, name)
    for at in (i + local, c + central):
        d[at:at + 4] = f(int.from_bytes(d[at:at + 4], 'little')).to_bytes(4, 'little')
    open(out, 'wb').write(d)
)";

// A worksheet of 20,000 letters whose deflated data has bytes changed in its middle.
const std::string kDamagedDeflate =
    std::string(kZipEntry) +
    R"(xlsx(out, cell(''.join(chr(97 + (i * 7919) % 26) for i in range(20000))))
d = bytearray(open(out, 'rb').read())
i, _ = entry(d, 'xl/worksheets/sheet1.xml')
start = i + 30 + int.from_bytes(d[i + 26:i + 28], 'little') + int.from_bytes(d[i + 28:i + 30], 'little')
size = int.from_bytes(d[i + 18:i + 22], 'little')
for k in range(start + size // 2, start + size // 2 + 64):
    d[k] ^= 0x5A
open(out, 'wb').write(d)
)";

// A worksheet of `letters` letters, its entry changed by `change` (in both of its headers). A part of 20,000
// bytes is inflated by libzip, one of 100,000 by the program's own inflater.
std::string ChangedEntry(const std::string& change, int letters) {
    return std::string(kZipEntry) + "xlsx(out, cell(''.join(chr(97 + (i * 7919) % 26) for i in range(" +
           std::to_string(letters) + "))))\n" + change;
}

// Each way workbook XML can be damaged ends in an error naming the workbook, at opening or when the sheet is
// read, and never in an abort or a read outside a buffer.
TEST(SheetsXml, DamagedXmlIsAnErrorNamingTheWorkbook) {
    struct Case {
        const char* what;
        std::string call;
        const char* says = "damaged";
    } cases[] = {
        {"a reference beyond U+10FFFF", "xlsx(out, cell('&#x110000;'))",
         "(its part xl/worksheets/sheet1.xml names a character that does not exist at line 1)"},
        {"a negative reference", "xlsx(out, cell('&#-1;'))"},
        {"a reference too long for any character", "xlsx(out, cell('&#99999999999999999999;'))"},
        {"a reference to a surrogate", "xlsx(out, cell('&#xD800;'))"},
        {"a reference to a control character XML 1.0 forbids", "xlsx(out, cell('&#1;'))"},
        {"a raw control character", "xlsx(out, cell('\\x01'))"},
        {"an undefined entity", "xlsx(out, cell('&foo;'))"},
        {"an undefined entity in the shared strings",
         "xlsx(out, cell('x'), shared=f'<sst xmlns=\"{MAIN}\"><si><t>&foo;</t></si></sst>')"},
        {"a document type declaring entities",
         "xlsx(out, cell('&b;', '<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;\">]>'))"},
        {"a workbook part cut off inside a tag",
         "xlsx(out, cell('x'), workbook=f'<workbook xmlns=\"{MAIN}\"><sheets><sheet name=\"Hours\" sheetI')"},
        {"two worksheets on one part",
         "xlsx(out, cell('x'), workbook=f'<workbook xmlns=\"{MAIN}\" xmlns:r=\"{REL}\"><sheets><sheet "
         "name=\"Hours\" "
         "r:id=\"s1\"/><sheet name=\"Again\" r:id=\"s1\"/></sheets></workbook>')"},
        {"an unbound prefix", "xlsx(out, '<x:worksheet><x:sheetData/></x:worksheet>')",
         "(its part xl/worksheets/sheet1.xml uses a prefix it does not declare at line 1)"},
        {"a worksheet cut off", "xlsx(out, cell('x')[:-30])",
         "(its part xl/worksheets/sheet1.xml is cut short at line 1)"},
        {"a worksheet whose deflated data is damaged", kDamagedDeflate,
         "(its part xl/worksheets/sheet1.xml does not unpack)"},
        // What the zip's directory states of a part holds for all it gives, a small part or a large one.
        {"a worksheet whose CRC-32 is not its data's",
         ChangedEntry("change(out, 'xl/worksheets/sheet1.xml', 14, 16, lambda v: v ^ 0x100)", 20000),
         "(its part xl/worksheets/sheet1.xml does not unpack)"},
        {"a large worksheet whose CRC-32 is not its data's",
         ChangedEntry("change(out, 'xl/worksheets/sheet1.xml', 14, 16, lambda v: v ^ 0x100)", 100000),
         "(its part xl/worksheets/sheet1.xml does not unpack)"},
        {"a worksheet that unpacks to more than its size says",
         ChangedEntry("change(out, 'xl/worksheets/sheet1.xml', 22, 24, lambda v: v - 1)", 20000),
         "(its part xl/worksheets/sheet1.xml unpacks to more than its size says)"},
        {"a large worksheet that unpacks to more than its size says",
         ChangedEntry("change(out, 'xl/worksheets/sheet1.xml', 22, 24, lambda v: v - 1)", 100000),
         "(its part xl/worksheets/sheet1.xml unpacks to more than its size says)"},
        {"a worksheet whose deflated data is cut short",
         ChangedEntry("change(out, 'xl/worksheets/sheet1.xml', 18, 20, lambda v: v // 2)", 20000),
         "(its part xl/worksheets/sheet1.xml does not unpack)"},
        {"a large worksheet whose deflated data is cut short",
         ChangedEntry("change(out, 'xl/worksheets/sheet1.xml', 18, 20, lambda v: v // 2)", 100000),
         "(its part xl/worksheets/sheet1.xml does not unpack)"},
        {"a zip file cut before its table of contents",
         "xlsx(out, cell('x'))\nd = open(out, 'rb').read()\n"
         "open(out, 'wb').write(d[:d.find(b'PK\\x01\\x02')])",
         "(its table of contents is missing or damaged (the file may be cut short))"},
        {"a part compressed by a method no spreadsheet program uses",
         "xlsx(out, cell('x'), method=zipfile.ZIP_BZIP2)"},
        {"an OpenDocument reference beyond U+10FFFF",
         "ods(out, f'<office:document-content {OFFICE}><office:body><office:spreadsheet><table:table "
         "table:name=\"A\">"
         "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>&#x110000;</text:p>"
         "</table:table-cell></table:table-row></table:table></office:spreadsheet></office:body></"
         "office:document-content>')"},
        {"an OpenDocument content that is garbage", "ods(out, b'\\x00\\xff<<table:table/>&\\x1a' * 50)"},
        // A few bytes can repeat a value over a whole sheet; the workbook's cells are bounded.
        {"a value repeated over 17 billion cells",
         "ods(out, f'<office:document-content {OFFICE}><office:body><office:spreadsheet><table:table "
         "table:name=\"A\">"
         "<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell "
         "table:number-columns-repeated=\"16384\" "
         "office:value-type=\"float\" "
         "office:value=\"1\"/></table:table-row></table:table></office:spreadsheet></office:body>"
         "</office:document-content>')",
         "is too large to read: it holds more than 16,777,216 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string says = RefusalOfPackage(c.call);
        EXPECT_NE(says.find(c.says), std::string::npos) << says;
    }
}

// A text is converted to the code page as the parser hands it over, in pieces that end anywhere (the parser
// is fed 64 KB at a time): a letter of two or three bytes, or an escape of Office Open XML, cut between two
// pieces reads whole, in an inline text, a shared text and a formula's text result alike, and so does an
// .ods paragraph. Half of a surrogate pair names no character.
TEST(SheetsXml, LongTextsReadWholeWhereverThePiecesEnd) {
    // "Jos\u00e9 _x000D_\u20ac" is 16 bytes of UTF-8; 9,000 of them cross a piece's end in every place.
    const std::string unit = "Jos\xe9 \r\x80";  // its 7 bytes of Windows-1252
    std::string many;
    for (int i = 0; i < 9000; ++i) many += unit;
    const char* text = "'Jos\\u00e9 _x000D_\\u20ac' * 9000";
    struct Case {
        const char* what;
        std::string call;
        std::string a1;
    } cases[] = {
        {"an inline text", std::string("xlsx(out, cell(") + text + "))", many},
        {"a shared text",
         std::string("xlsx(out, rows('<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>'), "
                     "shared=f'<sst xmlns=\"{MAIN}\"><si><t>' + ") +
             text + " + '</t></si></sst>')",
         many},
        {"a formula's text result",
         std::string("xlsx(out, rows('<row r=\"1\"><c r=\"A1\" t=\"str\"><f>B1</f><v>' + ") + text +
             " + '</v></c></row>'))",
         many},
        {"half of a surrogate pair", "xlsx(out, cell('a_xD800_b'))", "a???b"},
        {"an escape that is none", "xlsx(out, cell('_x00G1_ _x00e9_ _x00'))", "_x00G1_ \xe9 _x00"},
        {"an .ods paragraph",
         std::string("ods(out, f'<office:document-content {OFFICE}><office:body><office:spreadsheet>"
                     "<table:table table:name=\"A\"><table:table-row><table:table-cell "
                     "office:value-type=\"string\"><text:p>' + ") +
             "'Jos\\u00e9 \\u20ac' * 9000 + '<text:s text:c=\"2\"/>\\u00e9</text:p></table:table-cell>"
             "</table:table-row></table:table></office:spreadsheet></office:body></"
             "office:document-content>')",
         [] {
             std::string t;
             for (int i = 0; i < 9000; ++i) t += "Jos\xe9 \x80";
             return t + "  \xe9";
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const std::string path = tmp.File("long.xlsx");
        ASSERT_TRUE(MakePackage(tmp, c.call, path)) << "the fixture could not be written";
        Workbook wb(path);
        EXPECT_EQ(wb.Sheet(1).Cell("A", 1), Value(c.a1));
    }
}

// A cell's value cut between two pieces of the worksheet at any of its bytes reads whole: a number, a short
// text, a text longer than a few letters, and one with letters of two bytes. The worksheet is written so
// that the n-th piece of 64 KB ends j bytes into the value of row n, for every j inside each value.
TEST(SheetsXml, ValuesReadWholeWhereverThePiecesEnd) {
    struct Written {
        const char* utf8;
        Value read;
    } values[] = {
        {"1234567.25", Value(1234567.25)},
        {"Night shift", Value("Night shift")},
        {"Regular hours worked", Value("Regular hours worked")},
        {"Jos\xc3\xa9 Mar\xc3\xad"
         "a",
         Value("Jos\xe9 Mar\xed"
               "a")},
    };
    TempFolder tmp;
    const std::string path = tmp.File("cut.xlsx");
    ASSERT_TRUE(MakePackage(tmp, R"(
values = [('', '1234567.25'), ('str', 'Night shift'), ('str', 'Regular hours worked'),
          ('str', 'Jos\u00e9 Mar\u00eda')]
xml = f'<worksheet xmlns="{MAIN}"><sheetData>'
n = 0
for t, v in values:
    size = len(v.encode())
    for j in range(1, size):
        n += 1
        start = f'<row r="{n}"><c r="A{n}"' + (f' t="{t}"' if t else '') + '><v>'
        xml += ' ' * (n * 65536 - j - len(xml.encode()) - len(start)) + start + v + '</v></c></row>'
xlsx(out, xml + '</sheetData></worksheet>'))",
                            path));
    Workbook wb(path);
    Worksheet& sheet = wb.Sheet(1);
    int64_t row = 0;
    for (const Written& v : values) {
        for (size_t j = 1; j < std::string_view(v.utf8).size(); ++j) {
            ++row;
            EXPECT_EQ(sheet.Cell("A", row), v.read) << v.utf8 << " cut after " << j << " bytes";
        }
    }
    EXPECT_EQ(sheet.LastRow(), row);
}

}  // namespace
}  // namespace zentio

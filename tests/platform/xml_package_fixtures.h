#pragma once
// Workbook packages put together from their XML parts by python3's zipfile, for the tests of the .xlsx and
// .ods readers.
#include <chrono>
#include <string>

#include "platform/sheets/workbook.h"
#include "tests/platform/sheet_fixtures.h"

namespace zentio::test {

// xlsx(path, sheet, shared=..., styles=..., workbook=...) writes a one-sheet package ("Hours") from the parts
// given (shared or styles False: the relationships name the part, the package lacks it; rels: the workbook's
// relationships instead of the usual ones; extra: more entries (name, data), written as they are, so that
// two of one name can be written; pad: a stored entry of that many random bytes, which makes the file as
// large as a workbook that inflates to more); cell(text) is a worksheet whose A1 holds that inline text;
// rows(cells) one whose rows hold the cells given; ods(path, content) an OpenDocument file.
inline const char* kPackages = R"(import sys, zipfile, os, warnings
warnings.simplefilter('ignore')
MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
X14 = 'http://schemas.microsoft.com/office/spreadsheetml/2009/9/main'
MC = 'http://schemas.openxmlformats.org/markup-compatibility/2006'
OFFICE = 'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" ' \
  'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"'
def rels(*items):
    return '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%s</Relationships>' % \
        ''.join('<Relationship Id="%s" Type="%s/%s" Target="%s"/>' % (i, REL, t, target) for i, t, target in items)
def xlsx(path, sheet, shared=None, styles=None, workbook=None, method=zipfile.ZIP_DEFLATED, rels_xml=None,
         extra=(), pad=0, sheet_part='xl/worksheets/sheet1.xml'):
    z = zipfile.ZipFile(path, 'w', method)
    z.writestr('_rels/.rels', rels(('r', 'officeDocument', 'xl/workbook.xml')))
    z.writestr('xl/workbook.xml', workbook or
        f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets><sheet name="Hours" sheetId="1" r:id="s1"/></sheets></workbook>')
    parts = [('s1', 'worksheet', 'worksheets/sheet1.xml')]
    for name, xml, kind in (('sharedStrings.xml', shared, 'sharedStrings'), ('styles.xml', styles, 'styles')):
        if xml is not None:
            parts.append((kind, kind, name))
            if xml is not False:
                z.writestr('xl/' + name, xml)
    z.writestr('xl/_rels/workbook.xml.rels', rels_xml or rels(*parts))
    z.writestr(sheet_part, sheet)
    for name, data in extra:
        z.writestr(name, data)
    if pad:
        z.writestr(zipfile.ZipInfo('xl/media/image1.bin'), os.urandom(pad), zipfile.ZIP_STORED)
    z.close()
def cell(text, prolog=''):
    return prolog + f'<worksheet xmlns="{MAIN}"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>{text}</t></is></c></row></sheetData></worksheet>'
def rows(cells):
    return f'<worksheet xmlns="{MAIN}"><sheetData>{cells}</sheetData></worksheet>'
def ods(path, content, mimetype=True):
    z = zipfile.ZipFile(path, 'w')
    if mimetype:
        z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.spreadsheet')
    z.writestr('content.xml', content, zipfile.ZIP_DEFLATED)
    z.close()
out = sys.argv[1]
)";

inline bool MakePackage(const TempFolder& tmp, const std::string& call, const std::string& path) {
    return RunPython(tmp, std::string(kPackages) + call + "\n", path);
}

// Makes the package `call` writes and reads all its worksheets. Gives what the WorkbookError that stops it
// says after "The workbook "<file>" " (or what is wrong with it when it does not name the workbook), or
// "(read whole)"; `took` gets the time the reading took.
inline std::string RefusalOfPackage(const std::string& call,
                                    std::chrono::steady_clock::duration* took = nullptr) {
    TempFolder tmp;
    const std::string path = tmp.File("package.xlsx");
    if (!MakePackage(tmp, call, path)) return "(the fixture could not be written)";
    const auto start = std::chrono::steady_clock::now();
    std::string says = "(read whole)";
    try {
        Workbook wb(path);
        for (int i = 1; i <= wb.SheetCount(); ++i) wb.Sheet(i);
    } catch (const WorkbookError& e) {
        const std::string what = e.what(), named = "The workbook \"" + path + "\" ";
        says =
            e.File() == path && what.rfind(named, 0) == 0 ? what.substr(named.size()) : "(not named) " + what;
    }
    if (took) *took = std::chrono::steady_clock::now() - start;
    return says;
}

}  // namespace zentio::test

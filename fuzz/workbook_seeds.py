"""workbook_seeds.py <seed folder> [workbook...]

Writes the seeds of zentio-workbook-fuzz: the workbooks named (those the scenario cases make with
libxlsxwriter and Spreadsheet::WriteExcel, and the fixture files of the tree), the workbooks of
tests/workbook_corpus (as LibreOffice, gnumeric, openpyxl, xlsxwriter, xlwt, SheetJS and exceljs write them:
drawings, comments, long texts in CONTINUE records, formulas without results), small workbooks of every format
put together here (.xlsx in the transitional and the strict namespaces, with shared strings, inline strings,
styles, dates in the 1904 system, formulas with and without results and Excel's extension elements; .ods with
repeats, annotations and every value type) and an .xls written by python3-xlwt. Every zip workbook is also
written with its parts stored uncompressed, so that the fuzzer's changes reach the XML inside (the target
mends the checksums of stored parts).
"""
import io
import os
import sys
import zipfile

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "workbook_corpus")

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
STRICT = "http://purl.oclc.org/ooxml/spreadsheetml/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
STRICT_REL = "http://purl.oclc.org/ooxml/officeDocument/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
X14 = "http://schemas.microsoft.com/office/spreadsheetml/2009/9/main"
ODS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
       'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
       'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
       'xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"')


def zip_bytes(parts, method):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name, data in parts:
            # The OpenDocument mimetype comes first and is always stored.
            z.writestr(name, data, zipfile.ZIP_STORED if name == "mimetype" else method)
    return out.getvalue()


def rels(rel_ns, items):
    return '<Relationships xmlns="%s">%s</Relationships>' % (PKG, "".join(
        '<Relationship Id="%s" Type="%s/%s" Target="%s"/>' % (i, rel_ns, kind, target) for i, kind, target in items))


def xlsx(sheets, shared, styles, main=MAIN, rel_ns=REL, date1904=False):
    workbook = '<workbook xmlns="%s" xmlns:r="%s" xmlns:x14="%s">%s<sheets>%s</sheets>%s</workbook>' % (
        main, rel_ns, X14, '<workbookPr date1904="1"/>' if date1904 else "",
        "".join('<sheet name="%s" sheetId="%d" r:id="s%d"/>' % (name, i + 1, i + 1) for i, (name, _) in enumerate(sheets)),
        '<extLst><ext uri="{x}"><x14:workbookPr/></ext></extLst>')
    items = [("s%d" % (i + 1), "worksheet", "worksheets/sheet%d.xml" % (i + 1)) for i in range(len(sheets))]
    items += [("ss", "sharedStrings", "sharedStrings.xml"), ("st", "styles", "styles.xml")]
    parts = [("_rels/.rels", rels(rel_ns, [("r", "officeDocument", "xl/workbook.xml")])),
             ("xl/workbook.xml", workbook), ("xl/_rels/workbook.xml.rels", rels(rel_ns, items)),
             ("xl/sharedStrings.xml", '<sst xmlns="%s">%s</sst>' % (main, "".join(shared))),
             ("xl/styles.xml", '<styleSheet xmlns="%s">%s</styleSheet>' % (main, styles))]
    for i, (_, rows) in enumerate(sheets):
        data = "".join('<row r="%d">%s</row>' % (r + 1, cells) for r, cells in enumerate(rows))
        parts.append(("xl/worksheets/sheet%d.xml" % (i + 1),
                      '<worksheet xmlns="%s" xmlns:x14="%s"><sheetData>%s</sheetData></worksheet>' % (main, X14, data)))
    return parts


STYLES = ('<numFmts count="2"><numFmt numFmtId="164" formatCode="m/d/yyyy h:mm"/><numFmt numFmtId="165" '
          'formatCode="[h]:mm:ss"/></numFmts><cellXfs><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/>'
          '<xf numFmtId="165"/><xf numFmtId="20"/></cellXfs><dxfs><dxf><numFmt numFmtId="164" formatCode="0.00"/></dxf></dxfs>')
SHARED = ["<si><t>Smith, Ann</t></si>", '<si><r><t>Jos&#xE9;</t></r><r><t xml:space="preserve"> Lee</t></r>'
          "<rPh><t>JOSE</t></rPh></si>", "<si><t>line_x000D__x000A_two</t></si>"]
HOURS = [
    '<c r="A1" t="s"><v>0</v></c><c r="B1"><v>8.5</v></c><c r="C1" s="1"><v>45296</v></c><c r="D1" s="3"><v>1.5</v></c>',
    '<c r="A2" t="s"><v>1</v></c><c r="B2"><f>B1*2</f><v>17</v></c><c r="C2" s="2"><v>45296.5</v></c><c r="D2" s="4"><v>0.4375</v></c>',
    '<c r="A3" t="inlineStr"><is><t>inline &amp; text</t></is></c><c r="B3" t="b"><v>1</v></c><c r="C3" t="e"><v>#N/A</v></c>'
    '<c r="D3" t="str"><f>A1</f><v>Smith, Ann</v></c><c r="E3"><f>8*5</f></c><c r="F3" t="d"><v>2024-01-05T10:30:00</v></c>',
    '<c t="s"><v>2</v></c><c><v>-1E3</v></c><c r="XFD4"><v>1</v></c><x14:c r="G4"><x14:v>9</x14:v></x14:c>',
]

ODS_CONTENT = (
    '<office:document-content %s><office:body><office:spreadsheet><table:table table:name="Hours">'
    '<table:table-row><table:table-cell office:value-type="string"><text:p>Smith,<text:s text:c="2"/>Ann</text:p>'
    '<text:p>two<text:tab/>x<text:line-break/>y</text:p></table:table-cell><table:table-cell office:value-type="float" '
    'office:value="8.5"/><table:table-cell office:value-type="date" office:date-value="2024-01-05T13:45:30"/>'
    '<table:table-cell office:value-type="time" office:time-value="PT10H30M00S"/></table:table-row>'
    '<table:table-row table:number-rows-repeated="3"><table:table-cell table:number-columns-repeated="2" '
    'office:value-type="currency" office:value="12.75"/><table:table-cell office:value-type="boolean" '
    'office:boolean-value="true"/><table:table-cell table:formula="of:=1/0" office:value-type="float" office:value="0" '
    'calcext:value-type="error"><text:p>#DIV/0!</text:p></table:table-cell><table:table-cell table:formula="of:=1+1"/>'
    '<table:covered-table-cell office:value-type="percentage" office:value="0.5"/></table:table-row>'
    '<table:table-row><table:table-cell office:value-type="string" office:string-value="kept"><text:p>shown</text:p>'
    '<office:annotation><text:p>note</text:p></office:annotation></table:table-cell></table:table-row>'
    '</table:table><table:table table:name="Rates"><table:table-row table:number-rows-repeated="1048576">'
    '<table:table-cell table:number-columns-repeated="1024"/></table:table-row></table:table>'
    '</office:spreadsheet></office:body></office:document-content>' % ODS)


def xlwt_workbook():
    import datetime
    import xlwt
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("Hours")
    ws.write(0, 0, "Smith, Ann")
    ws.write(0, 1, 8.5)
    ws.write(0, 2, datetime.date(2024, 1, 5), xlwt.easyxf(num_format_str="M/D/YY"))
    ws.write(0, 3, datetime.time(10, 30), xlwt.easyxf(num_format_str="h:mm AM/PM"))
    ws.write(1, 0, "Jos\u00e9 Lee")
    ws.write(1, 1, True)
    ws.write(2, 1, xlwt.Formula("B1*2"))
    wb.add_sheet("Rates").write(3, 2, 12.75)
    out = io.BytesIO()
    wb.save(out)
    return out.getvalue()


def main(folder, workbooks):
    os.makedirs(folder, exist_ok=True)
    seeds = {}
    for path in workbooks:
        with open(path, "rb") as f:
            seeds["case_%d_%s" % (len(seeds), os.path.basename(path))] = f.read()
    for name in sorted(os.listdir(CORPUS)):
        if os.path.splitext(name)[1].lower() in (".xlsx", ".xls", ".ods"):
            with open(os.path.join(CORPUS, name), "rb") as f:
                seeds["corpus_" + name] = f.read()
    made = {
        "hours.xlsx": xlsx([("Hours", HOURS), ("Empty", [])], SHARED, STYLES),
        "mac1904.xlsx": xlsx([("Hours", HOURS)], SHARED, STYLES, date1904=True),
        "strict.xlsx": xlsx([("Hours", HOURS)], SHARED, STYLES, main=STRICT, rel_ns=STRICT_REL),
        "hours.ods": [("mimetype", "application/vnd.oasis.opendocument.spreadsheet"), ("content.xml", ODS_CONTENT)],
    }
    for name, parts in made.items():
        seeds[name] = zip_bytes(parts, zipfile.ZIP_DEFLATED)
    try:
        seeds["xlwt.xls"] = xlwt_workbook()
    except ImportError:
        pass
    for name, data in list(seeds.items()):
        if not data.startswith(b"PK\x03\x04"):
            continue
        try:
            with zipfile.ZipFile(io.BytesIO(data)) as z:
                parts = [(info.filename, z.read(info)) for info in z.infolist()]
        except (zipfile.BadZipFile, OSError):
            continue
        seeds["stored_" + name] = zip_bytes(parts, zipfile.ZIP_STORED)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: workbook_seeds.py <seed folder> [workbook...]")
    main(sys.argv[1], sys.argv[2:])

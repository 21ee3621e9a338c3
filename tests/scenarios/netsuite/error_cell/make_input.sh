# The workbook is made at test time (tests/README.md). libxlsxwriter writes no error values, so this one is
# put together from its XML parts: row 1 headings, row 2 an employee, row 3 an employee whose E3 is #N/A.
/usr/bin/python3 - input/hours.xlsx <<'PY'
import sys, zipfile
ns = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
def text(ref, t):
    return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, t)
def num(ref, n):
    return '<c r="%s"><v>%s</v></c>' % (ref, n)
rows = [
    [text('A1', 'ID'), text('B1', 'Last Name'), text('C1', 'First Name'), text('D1', 'Regular'), text('E1', 'Overtime')],
    [num('A2', 1042), text('B2', 'Marlowe'), text('C2', 'Tessa'), num('D2', 8), num('E2', 1.5)],
    [num('A3', 1120), text('B3', 'Quintar'), text('C3', 'Abel'), num('D3', 40),
     '<c r="E3" t="e"><f>NA()</f><v>#N/A</v></c>', num('F3', 8)],
]
sheet = '<worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>' % (ns, ''.join(
    '<row r="%d">%s</row>' % (i + 1, ''.join(r)) for i, r in enumerate(rows)))
z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)
z.writestr('[Content_Types].xml', '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
    '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>')
z.writestr('_rels/.rels', '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % rel)
z.writestr('xl/workbook.xml', '<workbook xmlns="%s" xmlns:r="%s"><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>' % (ns, rel))
z.writestr('xl/_rels/workbook.xml.rels', '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/></Relationships>' % rel)
z.writestr('xl/worksheets/sheet1.xml', sheet)
z.close()
PY

# The input workbook and its mapping workbook are made at test time (tests/README.md). The mapping is an
# .xlsx package under the name the system looks for (the format is known by the content); the name of pay
# code 200 in C3 is a formula saved without its result, as some generators write formulas.
mkdir -p input
"$SCENARIO_WORKBOOK" rows.cells input/oskrel.xlsx
/usr/bin/python3 - <<'PY'
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
sheets = {
    "Pay Codes": ['<c r="A1" t="inlineStr"><is><t>Code</t></is></c><c r="C1" t="inlineStr"><is><t>Name</t></is></c>',
                  '<c r="A2"><v>100</v></c><c r="C2" t="inlineStr"><is><t>reg</t></is></c>',
                  '<c r="A3"><v>200</v></c><c r="C3" t="str"><f>"O"&amp;"T"</f></c>'],
    "Division": ['<c r="A1" t="inlineStr"><is><t>Div</t></is></c>'],
    "Branch": ['<c r="A1" t="inlineStr"><is><t>Br</t></is></c>'],
    "Department": ['<c r="A1" t="inlineStr"><is><t>Dept</t></is></c>'],
}
with zipfile.ZipFile("input/Kronos Oskrel Mapping.xls", "w", zipfile.ZIP_DEFLATED) as z:
    overrides = "".join(
        '<Override PartName="/xl/worksheets/sheet%d.xml" ContentType="application/'
        'vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>' % (i + 1) for i in range(len(sheets)))
    z.writestr("[Content_Types].xml",
               '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
               '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
               '<Default Extension="xml" ContentType="application/xml"/>'
               '<Override PartName="/xl/workbook.xml" ContentType="application/'
               'vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>' + overrides + '</Types>')
    z.writestr("_rels/.rels",
               '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
               '<Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % REL)
    z.writestr("xl/workbook.xml", '<workbook xmlns="%s" xmlns:r="%s"><sheets>%s</sheets></workbook>' % (
        MAIN, REL, "".join('<sheet name="%s" sheetId="%d" r:id="rId%d"/>' % (n, i + 1, i + 1)
                           for i, n in enumerate(sheets))))
    z.writestr("xl/_rels/workbook.xml.rels",
               '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%s'
               '</Relationships>' % "".join(
                   '<Relationship Id="rId%d" Type="%s/worksheet" Target="worksheets/sheet%d.xml"/>' % (i + 1, REL, i + 1)
                   for i in range(len(sheets))))
    for i, rows in enumerate(sheets.values()):
        data = "".join('<row r="%d">%s</row>' % (r + 1, cells) for r, cells in enumerate(rows))
        z.writestr("xl/worksheets/sheet%d.xml" % (i + 1),
                   '<worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>' % (MAIN, data))
PY

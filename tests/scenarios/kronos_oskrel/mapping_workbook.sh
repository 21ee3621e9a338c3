# The mapping workbook of the Kronos Oskrel cases (four named worksheets), written to input/ of the case
# copy the calling make_input.sh runs in.
/usr/bin/python3 - <<'PY'
import xlwt
book = xlwt.Workbook()
sheets = {
    "Pay Codes": [("Code", "", "Name"), (100, "", "reg"), (200, "", "OT"), (300, "", "BON"), (100, "", "HOL"),
                  (400, "", "XYZ")],
    "Division": [("Div", "Division"), (10, 100)],
    "Branch": [("Br", "Branch"), ("B1", 77)],
    "Department": [("Dept", "Department"), ("D5", 500)],
}
for name, rows in sheets.items():
    sheet = book.add_sheet(name)
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            if value != "":
                sheet.write(r, c, value)
book.save("input/Kronos Oskrel Mapping.xls")
PY

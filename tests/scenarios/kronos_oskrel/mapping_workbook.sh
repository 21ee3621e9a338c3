# The mapping workbook of the Kronos Oskrel cases (four named worksheets), written to input/ of the case
# copy the calling make_input.sh runs in. An argument names the pay-code worksheet otherwise ("Pay Codes").
/usr/bin/python3 - "${1:-Pay Codes}" <<'PY'
import sys
import xlwt
book = xlwt.Workbook()
sheets = {
    sys.argv[1]: [("Code", "", "Name"), (100, "", "reg"), (200, "", "OT"), (300, "", "BON"), (100, "", "HOL"),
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

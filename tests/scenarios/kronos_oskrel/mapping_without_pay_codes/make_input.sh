# The input and a mapping workbook whose worksheets are "Paycodes", "Division", "Branch" and "Department"
# are made at test time (tests/README.md).
mkdir -p input
"$SCENARIO_WORKBOOK" rows.cells input/oskrel.xlsx
/usr/bin/python3 - <<'PY'
import xlwt
book = xlwt.Workbook()
for name, rows in {"Paycodes": [("Code", "", "Name"), (100, "", "reg")], "Division": [("Div", "Division")],
                   "Branch": [("Br", "Branch")], "Department": [("Dept", "Department")]}.items():
    sheet = book.add_sheet(name)
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            if value != "":
                sheet.write(r, c, value)
book.save("input/Kronos Oskrel Mapping.xls")
PY

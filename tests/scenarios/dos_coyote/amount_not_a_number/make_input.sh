# The workbook is made at test time (tests/README.md).
"$SCENARIO_WORKBOOK" payroll.cells input/dc.xls

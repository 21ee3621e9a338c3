# The report workbook is made at test time (tests/README.md).
"$SCENARIO_WORKBOOK" report.cells input/labor.xlsx

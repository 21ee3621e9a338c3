# The workbook is made at test time (tests/README.md); its formulas are saved with their results.
"$SCENARIO_WORKBOOK" report.cells input/abra.xls

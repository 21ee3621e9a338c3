# The workbook is made at test time (tests/README.md).
"$SCENARIO_WORKBOOK" hours.cells input/hours.xlsx

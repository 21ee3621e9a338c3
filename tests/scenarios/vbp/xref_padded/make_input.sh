# The workbook is made at test time (tests/README.md).
"$SCENARIO_WORKBOOK" stores.cells input/stores.xlsx

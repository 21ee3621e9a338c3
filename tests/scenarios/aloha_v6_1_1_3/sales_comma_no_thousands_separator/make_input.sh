# The cross-reference workbook is made at test time (tests/README.md).
"$SCENARIO_WORKBOOK" xref.cells input/xref.xlsx

# The cross-reference workbook is made at test time (tests/README.md); its formulas are saved with their
# results.
"$SCENARIO_WORKBOOK" xref.cells input/xref.xls

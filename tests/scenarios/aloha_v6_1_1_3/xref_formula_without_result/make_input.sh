# The cross-reference workbook is made at test time (tests/README.md); B3 is a formula saved without its
# result.
"$SCENARIO_WORKBOOK" xref.cells input/xref.xlsx

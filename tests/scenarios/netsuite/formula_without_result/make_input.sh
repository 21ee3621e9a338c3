# The workbook is made at test time (tests/README.md); E3 is a formula saved without its result.
"$SCENARIO_WORKBOOK" hours.cells input/hours.xlsx

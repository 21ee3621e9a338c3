# The workbook is made at test time (tests/README.md); I2, I3 and A7 are formulas saved without results.
"$SCENARIO_WORKBOOK" hours.cells input/hours.xlsx

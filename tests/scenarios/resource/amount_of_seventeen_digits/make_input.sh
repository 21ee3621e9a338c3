# The workbook is made at test time (tests/README.md).
"$SCENARIO_WORKBOOK" register.cells input/register.xlsx

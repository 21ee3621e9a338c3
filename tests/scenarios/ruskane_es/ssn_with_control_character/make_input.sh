# The workbook is made at test time (tests/README.md).
mkdir -p input
"$SCENARIO_WORKBOOK" input.cells input/ruskane.xlsx

# The input workbook is made at test time (tests/README.md); its mapping workbook is missing on purpose.
mkdir -p input
"$SCENARIO_WORKBOOK" rows.cells input/oskrel.xlsx

# The sales workbook is made at test time (tests/README.md).
mkdir -p input
"$SCENARIO_WORKBOOK" sales.cells input/sales.xlsx

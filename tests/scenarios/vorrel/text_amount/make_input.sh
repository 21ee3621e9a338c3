# The summary workbook is made at test time (tests/README.md).
mkdir -p input
"$SCENARIO_WORKBOOK" summary.cells input/summary.xlsx

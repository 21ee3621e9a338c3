# The export workbook is made at test time (tests/README.md).
mkdir -p input
"$SCENARIO_WORKBOOK" report.cells input/payroll.xls

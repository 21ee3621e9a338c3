# The workbook is made at test time (tests/README.md): the cells of the case "basic", written as an Excel 2.1
# worksheet (BIFF2 records alone, no compound file), as report writers export "Excel 2.1".
"$SCENARIO_WORKBOOK" --excel-2.1 hours.cells input/hours.xls

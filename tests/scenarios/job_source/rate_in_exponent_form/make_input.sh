# The workbook is made at test time (tests/README.md).
"$SCENARIO_WORKBOOK" rows.cells input/jobsource.xlsx

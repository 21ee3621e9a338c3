# The four workbooks of the period are made at test time (tests/README.md).
"$SCENARIO_WORKBOOK" hourly.cells "input/Week 14 Hourly Pay.xls"
"$SCENARIO_WORKBOOK" empty.cells "input/Week 14 timecard.xls"
"$SCENARIO_WORKBOOK" empty.cells "input/Week 14 PTO.xls"
"$SCENARIO_WORKBOOK" empty.cells "input/Week 14 Non-Dayage.xls"

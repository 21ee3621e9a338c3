# The four workbooks of the period are made at test time (tests/README.md).
"$SCENARIO_WORKBOOK" hourly.cells "input/Week 12 Hourly Pay.xls"
"$SCENARIO_WORKBOOK" timecard.cells "input/Week 12 timecard.xls"
"$SCENARIO_WORKBOOK" pto.cells "input/Week 12 PTO.xls"
"$SCENARIO_WORKBOOK" nondrayage.cells "input/Week 12 Non-Dayage.xls"

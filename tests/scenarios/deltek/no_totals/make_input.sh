# The report workbook and the employee file are made at test time (tests/README.md): 304 other employees,
# then Abel R. Quintard as entry 305.
"$SCENARIO_WORKBOOK" report.cells input/labor.xlsx || exit 1
awk 'BEGIN { for (i = 1; i <= 304; i++) printf "Filler Employee %d;%d;H\r\n", i, 9000 + i;
             printf "Abel R. Quintard;77;S\r\n" }' > "input/Employee File.txt"

# The input and a mapping workbook whose pay-code worksheet is named "Paycodes" (beside "Division", "Branch"
# and "Department") are made at test time (tests/README.md).
mkdir -p input
"$SCENARIO_WORKBOOK" rows.cells input/oskrel.xlsx
sh "$SCENARIO_SYSTEM_DIR/mapping_workbook.sh" Paycodes

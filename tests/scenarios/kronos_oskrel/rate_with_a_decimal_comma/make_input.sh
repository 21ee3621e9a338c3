# The input workbook and its mapping workbook (four named worksheets) are made at test time (tests/README.md).
mkdir -p input
"$SCENARIO_WORKBOOK" rows.cells input/oskrel.xlsx
sh "$SCENARIO_SYSTEM_DIR/mapping_workbook.sh"

# The mapping workbook is made at test time (tests/README.md); the input is a text file named as a workbook.
sh "$SCENARIO_SYSTEM_DIR/mapping_workbook.sh"

# The workbook is made at test time (tests/README.md), from the cells of control_characters_in_cells.
"$SCENARIO_WORKBOOK" "$SCENARIO_SYSTEM_DIR/control_characters_in_cells/report.cells" input/abra.xls

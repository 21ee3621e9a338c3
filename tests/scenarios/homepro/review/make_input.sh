# The review workbook is made at test time (tests/README.md).
mkdir -p input
"$SCENARIO_WORKBOOK" review.cells input/review.xlsx

# The workbook is made at test time (tests/README.md), then cut in half, as a copy that was interrupted leaves
# it: the list of its parts at the end of the file is gone.
"$SCENARIO_WORKBOOK" hours.cells input/hours.xlsx
/usr/bin/python3 - input/hours.xlsx <<'PY'
import sys
path = sys.argv[1]
data = open(path, "rb").read()
open(path, "wb").write(data[: len(data) // 2])
PY

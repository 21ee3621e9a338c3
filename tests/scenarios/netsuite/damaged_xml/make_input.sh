# The workbook is made at test time (tests/README.md), then damaged: the shared string "Quintar" (B3) gets a
# character reference that names no character.
"$SCENARIO_WORKBOOK" hours.cells input/hours.xlsx
/usr/bin/python3 - input/hours.xlsx <<'PY'
import sys, zipfile
path = sys.argv[1]
with zipfile.ZipFile(path) as z:
    parts = [(info, z.read(info.filename)) for info in z.infolist()]
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    for info, data in parts:
        if info.filename == "xl/sharedStrings.xml":
            if data.count(b">Quintar<") != 1:
                sys.exit("%s: no shared string Quintar" % path)
            data = data.replace(b">Quintar<", b">Quin&#x110000;tar<")
        z.writestr(info, data)
PY

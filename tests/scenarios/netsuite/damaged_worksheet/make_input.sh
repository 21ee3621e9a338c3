# The workbook is made at test time (tests/README.md), then damaged: the worksheet's value of D2 (8) becomes
# an entity that XML does not define.
"$SCENARIO_WORKBOOK" hours.cells input/hours.xlsx
/usr/bin/python3 - input/hours.xlsx <<'PY'
import sys, zipfile
path = sys.argv[1]
with zipfile.ZipFile(path) as z:
    parts = [(info, z.read(info.filename)) for info in z.infolist()]
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    for info, data in parts:
        if info.filename == "xl/worksheets/sheet1.xml":
            if data.count(b'<c r="D2"><v>8</v>') != 1:
                sys.exit("%s: no value 8 in D2 of the worksheet" % path)
            data = data.replace(b'<c r="D2"><v>8</v>', b'<c r="D2"><v>&eight;</v>')
        z.writestr(info, data)
PY

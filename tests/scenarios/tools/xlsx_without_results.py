"""xlsx_without_results.py <workbook.xlsx> <cell>...

Takes the saved result away from the formula cells named (B4 ...) of the first worksheet, as some generators
and libraries write formulas: <c r="B4"><f>8*5</f></c>, without <v>. A cell named with "=e" (B4=e) keeps its
saved text result as an error value instead, as Excel saves a formula that gave #N/A:
<c r="B4" t="e"><f>NA()</f><v>#N/A</v></c>. scenario_workbook writes those cells with libxlsxwriter, which
always saves a result and writes no error values, and then calls this.
"""
import re
import sys
import zipfile


def main(path, refs):
    with zipfile.ZipFile(path) as z:
        parts = [(info, z.read(info.filename)) for info in z.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for info, data in parts:
            if info.filename == "xl/worksheets/sheet1.xml":
                xml = data.decode("utf-8")
                for ref in refs:
                    if ref.endswith("=e"):
                        ref = ref[:-2]
                        xml, n = re.subn(r'(<c r="%s"[^>]*?) t="str"' % ref, r'\1 t="e"', xml)
                    else:
                        xml, n = re.subn(r'(<c r="%s"[^>]*><f>[^<]*</f>)<v>[^<]*</v>' % ref, r"\1", xml)
                    if n != 1:
                        sys.exit("%s: no formula in %s" % (path, ref))
                data = xml.encode("utf-8")
            z.writestr(info, data)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: xlsx_without_results.py <workbook.xlsx> <cell>...")
    main(sys.argv[1], sys.argv[2:])

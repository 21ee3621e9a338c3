"""make_rewritten_gnumeric.py [corpus folder]

Writes the workbooks of this folder that gnumeric saved and that were then rewritten the way other writers
leave them, record by record or part by part: the source is a workbook written by openpyxl, recalculated and
saved by gnumeric's ssconvert (Debian 12: gnumeric, python3-openpyxl; python3-olefile rewrites the .xls
stream in place, record lengths unchanged). CI never runs this (the workbooks are committed); run it with
/usr/bin/python3, then expected_values.py on the files it wrote.

  gnumeric_formula_ids.xls        every formula record under the id of Excel 4.0 (0x0406) in the Excel 97
                                  sheet, as some writers save them: the totals row holds 3, 2 and a date, a
                                  text result with its STRING record after it, and a boolean
  gnumeric_short_formats.xls      the FORMAT records of the built-in currency formats 5 and 7 with a length
                                  20 characters longer than the code they hold, as some writers save them
  gnumeric_no_relationship.xlsx   the second of three sheets with an empty relationship id (r:id="")
"""
import datetime
import os
import re
import struct
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ACCENTED = "Jos\u00e9 Mu\u00f1oz"
FORMULA, FORMULA4, FORMAT = 0x0006, 0x0406, 0x041E


def source(path):
    import openpyxl
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Hours"
    ws.append(["Employee", "Hours", "Date", "Rate"])
    ws.append([ACCENTED, 1, datetime.datetime(2024, 1, 5), 12.5])
    ws.append(["Lee, Ann", 2, datetime.datetime(2024, 1, 6), 14.25])
    ws.append(["Total", "=B2+B3", "=B3", "=C2+1"])
    ws.append(['=A3&" ok"', "=B4>0", "=1/0"])
    ws["D2"].number_format = '"$"#,##0.00_);("$"#,##0.00)'
    ws["D3"].number_format = '"$"#,##0_);("$"#,##0)'
    ws["D4"].number_format = "m/d/yyyy"
    wb.create_sheet("Notes")["A1"] = "approved"
    wb.create_sheet("Rates")["B2"] = 12.75
    wb.save(path)


def ssconvert(src, dst, export):
    subprocess.run(["ssconvert", "--recalc", "--export-type=" + export, src, dst], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def records(stream):
    """(offset, id, length) of each record of a workbook stream."""
    pos = 0
    while pos + 4 <= len(stream):
        rid, length = struct.unpack_from("<HH", stream, pos)
        yield pos, rid, length
        pos += 4 + length


def rewrite_stream(src, dst, change):
    """Copies the .xls src to dst with its Workbook stream changed in place by change(bytearray)."""
    import olefile
    with open(src, "rb") as f:
        data = f.read()
    with open(dst, "wb") as f:
        f.write(data)
    ole = olefile.OleFileIO(dst, write_mode=True)
    stream = bytearray(ole.openstream("Workbook").read())
    change(stream)
    ole.write_stream("Workbook", bytes(stream))
    ole.close()


def formula_ids(stream):
    changed = 0
    for pos, rid, _ in records(stream):
        if rid == FORMULA:
            struct.pack_into("<H", stream, pos, FORMULA4)
            changed += 1
    assert changed >= 6, changed


def short_formats(stream):
    changed = 0
    for pos, rid, length in records(stream):
        if rid == FORMAT and struct.unpack_from("<H", stream, pos + 4)[0] in (5, 7):
            count = struct.unpack_from("<H", stream, pos + 6)[0]
            assert length == 2 + 2 + 1 + count  # one byte a character
            struct.pack_into("<H", stream, pos + 6, count + 20)
            changed += 1
    assert changed == 2, changed


def no_relationship(src, dst):
    with zipfile.ZipFile(src) as zin, zipfile.ZipFile(dst, "w", zipfile.ZIP_DEFLATED) as zout:
        for info in zin.infolist():
            data = zin.read(info)
            if info.filename == "xl/workbook.xml":
                xml, n = re.subn(r'(<sheet [^>]*name="Notes"[^>]*r:id=")[^"]*"', r'\1"', data.decode("utf-8"))
                assert n == 1
                data = xml.encode("utf-8")
            zout.writestr(zipfile.ZipInfo(info.filename, info.date_time), data, zipfile.ZIP_DEFLATED)


def main(out):
    with tempfile.TemporaryDirectory() as work:
        src = os.path.join(work, "source.xlsx")
        source(src)
        xls = os.path.join(work, "gnumeric.xls")
        ssconvert(src, xls, "Gnumeric_Excel:excel_biff8")
        rewrite_stream(xls, os.path.join(out, "gnumeric_formula_ids.xls"), formula_ids)
        rewrite_stream(xls, os.path.join(out, "gnumeric_short_formats.xls"), short_formats)
        xlsx = os.path.join(work, "gnumeric.xlsx")
        ssconvert(src, xlsx, "Gnumeric_Excel:xlsx2")
        no_relationship(xlsx, os.path.join(out, "gnumeric_no_relationship.xlsx"))


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else HERE))

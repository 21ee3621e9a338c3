"""expected_values.py [workbook...]

Writes <workbook>.expected beside each workbook of this folder (or each one named): every cell of every
worksheet as a peer reader reads it, mapped to what the program's workbook layer promises (README.md of this
folder gives the form). The values come from the peer, never from the program:
  .xlsx  openpyxl (Debian 12: python3-openpyxl 3.0.9), read twice: with data_only for the saved results and
         without, to tell a formula saved without its result from an empty cell
  .xls   xlrd (Debian 12: python3-xlrd 1.2.0), with formatting_info for the number formats
  .ods   LibreOffice (Debian 12: libreoffice-calc-nogui), which saves the workbook as .xlsx
         (soffice --headless --convert-to xlsx); that file is then read by openpyxl as above
Run it with /usr/bin/python3; CI never runs it (the expected files are committed).

The kind of a number follows the rule of the program for every format: only date and time tokens outside
quotes and brackets (d, m, y, h, s, AM/PM, A/P) and the elapsed [h], [m], [s] make a number format a date or
a time; colours, conditions and locale tags do not. "m" is minutes beside hours or seconds and the month
otherwise. A date or time is given as its serial day number counted from 12/30/1899; in the 1904 system a
format with a day, month or year adds 1462, while a time of day or a duration (a format of hours, minutes
and seconds alone) is the number the file holds, as in a 1900 workbook. A serial before day 0 or past
12/31/9999 stays a number.
"""
import datetime
import glob
import math
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ELAPSED = re.compile(r"^(h+|m+|s+)$", re.IGNORECASE)
LAST_SERIAL = 2958466  # 1/1/10000


def date_kind(code):
    """date, time, datetime or None for a number format code (its first section decides)."""
    day = year = month = time = False
    i = 0
    while i < len(code):
        c = code[i]
        lc = c.lower()
        if c == ";":
            break
        if c == '"':
            end = code.find('"', i + 1)
            if end < 0:
                break
            i = end
        elif c in "\\_*":
            i += 1
        elif c == "[":
            end = code.find("]", i + 1)
            if end < 0:
                break
            if ELAPSED.match(code[i + 1:end]):
                time = True
            i = end
        elif code[i:i + 5].upper() == "AM/PM":
            time = True
            i += 4
        elif code[i:i + 3].upper() == "A/P":
            time = True
            i += 2
        elif lc == "d":
            day = True
        elif lc == "y":
            year = True
        elif lc == "m":
            month = True
        elif lc in "hs":
            time = True
        i += 1
    date = day or year or (month and not time)
    return "datetime" if date and time else "date" if date else "time" if time else None


def to_1252(text):
    """The Windows-1252 bytes the program gives for a text: "?" for each character the code page lacks."""
    out = bytearray()
    for ch in text:
        if ord(ch) in (0x81, 0x8D, 0x8F, 0x90, 0x9D):
            out.append(ord(ch))
            continue
        try:
            out += ch.encode("cp1252")
        except UnicodeEncodeError:
            out += b"?"
    return bytes(out)


def escaped(data):
    """Bytes as one line of printable ASCII: \\\\, \\t, \\n, \\r, and \\xHH for every other byte outside 32-126."""
    named = {0x5C: "\\\\", 0x09: "\\t", 0x0A: "\\n", 0x0D: "\\r"}
    return "".join(named.get(b) or (chr(b) if 32 <= b < 127 else "\\x%02X" % b) for b in data)


def number_cell(value, code, offset):
    """(kind, value) of a number cell under its number format; offset is 1462 in the 1904 system.

    The peers give the number the file holds (openpyxl with its date conversion turned off, xlrd always);
    openpyxl would make a time of a 1904 workbook a moment of 1/1/1904. Only a format that shows a day, a
    month or a year counts from the system's first day: a time or a duration is the same number in both."""
    value = float(value)
    if not math.isfinite(value):
        return "error", "#NUM!"
    kind = date_kind(code or "General")
    serial = value + offset if kind in ("date", "datetime") else value
    if kind and 0 <= value and serial < LAST_SERIAL:
        return kind, repr(serial)
    return "number", repr(value)


def serial_of(moment):
    """Serial day number of a date or date and time written as such in the file (ISO dates)."""
    if isinstance(moment, datetime.time):
        return (moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6) / 86400
    if not isinstance(moment, datetime.datetime):
        moment = datetime.datetime(moment.year, moment.month, moment.day)
    delta = moment - datetime.datetime(1899, 12, 30)
    return delta.days + (delta.seconds + delta.microseconds / 1e6) / 86400


# ---- .xlsx by openpyxl ----

def read_xlsx(path, booleans=frozenset()):
    import openpyxl
    import openpyxl.worksheet._reader as reader
    from openpyxl.utils.datetime import CALENDAR_MAC_1904
    # The raw serial numbers: openpyxl turns date-formatted numbers into datetime objects rounded to the
    # millisecond and moved by a day before 3/1/1900; the serial the file holds is what the program gives.
    reader.from_excel = lambda value, *args, **kwargs: value
    results = openpyxl.load_workbook(path, data_only=True)
    formulas = openpyxl.load_workbook(path, data_only=False)
    offset = 1462 if results.epoch == CALENDAR_MAC_1904 else 0
    sheets = []
    for ws in results.worksheets:
        cells = {}
        for (r, c), cell in ws._cells.items():
            value, dtype = cell._value, cell.data_type
            if value is None:
                if dtype == "str":  # t="str" with an empty <v>: the formula's result is the empty text
                    cells[(r, c)] = ("text", "")
                elif formulas[ws.title].cell(r, c).data_type == "f":
                    cells[(r, c)] = ("formula-without-result", "")
                continue
            if dtype == "s":
                cells[(r, c)] = ("text", escaped(to_1252(value)))
            elif dtype == "b":
                cells[(r, c)] = ("boolean", "TRUE" if value else "FALSE")
            elif dtype == "e":
                cells[(r, c)] = ("error", value)
            elif isinstance(value, (datetime.datetime, datetime.date, datetime.time)):  # t="d", ISO
                kind = date_kind(cell.number_format) or "number"
                cells[(r, c)] = (kind, repr(serial_of(value)))
            elif (ws.title, r, c) in booleans:
                cells[(r, c)] = ("boolean", "TRUE" if value else "FALSE")
            else:
                cells[(r, c)] = number_cell(value, cell.number_format, offset)
        sheets.append((ws.title, cells))
    return sheets


# ---- .xls by xlrd ----

def read_xls(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    offset = 1462 if book.datemode == 1 else 0
    sheets = []
    for sh in book.sheets():
        cells = {}
        for r in range(sh.nrows):
            for c in range(sh.ncols):
                cell = sh.cell(r, c)
                key = (r + 1, c + 1)
                if cell.ctype == xlrd.XL_CELL_TEXT:
                    cells[key] = ("text", escaped(to_1252(cell.value)))
                elif cell.ctype in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_DATE):
                    fmt = book.format_map.get(book.xf_list[cell.xf_index].format_key)
                    cells[key] = number_cell(cell.value, fmt.format_str if fmt else "General", offset)
                elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                    cells[key] = ("boolean", "TRUE" if cell.value else "FALSE")
                elif cell.ctype == xlrd.XL_CELL_ERROR:
                    cells[key] = ("error", xlrd.error_text_from_code[cell.value])
        sheets.append((sh.name, cells))
    return sheets


# ---- .ods (and the .xls of gnumeric) by LibreOffice ----

TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"


def ods_booleans(path):
    """{(sheet, row, column)} of the cells an .ods declares boolean (office:value-type="boolean").

    LibreOffice keeps a boolean as a number and saves it in .xlsx as one (under a boolean format, or under
    General where the .ods gave the cell no style): the .ods itself says which cells are booleans."""
    import xml.etree.ElementTree as ET
    import zipfile
    with zipfile.ZipFile(path) as z:
        root = ET.fromstring(z.read("content.xml"))
    found = set()
    for table in root.iter(TABLE + "table"):
        r = 0
        for row in table.iter(TABLE + "table-row"):
            rows = int(row.get(TABLE + "number-rows-repeated", "1"))
            c = 0
            for cell in row:
                if cell.tag not in (TABLE + "table-cell", TABLE + "covered-table-cell"):
                    continue
                cols = int(cell.get(TABLE + "number-columns-repeated", "1"))
                if cell.get(OFFICE + "value-type") == "boolean":
                    found.update((table.get(TABLE + "name"), r + i + 1, c + j + 1)
                                 for i in range(rows) for j in range(cols))
                c += cols
            r += rows
    return found


def read_by_libreoffice(path):
    with tempfile.TemporaryDirectory() as work:
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--convert-to", "xlsx:Calc MS Excel 2007 XML", "--outdir", work, path],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return read_xlsx(os.path.join(work, os.path.splitext(os.path.basename(path))[0] + ".xlsx"), ods_booleans(path))


def read_xlsx_by_libreoffice(path):
    """LibreOffice's reading of an .xlsx: saved as .ods (which keeps saying which cells are booleans), then read
    as every .ods is."""
    with tempfile.TemporaryDirectory() as work:
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--convert-to", "ods", "--outdir", work, path],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return read_by_libreoffice(os.path.join(work, os.path.splitext(os.path.basename(path))[0] + ".ods"))


def read_with_slashes(path):
    """openpyxl's reading of the package with each backslash of its entry names a slash, as Excel opens it."""
    import zipfile
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, "slashes.xlsx")
        with zipfile.ZipFile(path) as zin, zipfile.ZipFile(copy, "w", zipfile.ZIP_DEFLATED) as zout:
            for info in zin.infolist():
                zout.writestr(info.filename.replace("\\", "/"), zin.read(info))
        return read_xlsx(copy)


def read_by_gnumeric(path):
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "saved.xlsx")
        subprocess.run(["ssconvert", "--export-type=Gnumeric_Excel:xlsx2", path, out], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return read_xlsx(out)


PEERS = {".xlsx": ("openpyxl", read_xlsx), ".xls": ("xlrd", read_xls),
         ".ods": ("LibreOffice, then openpyxl", read_by_libreoffice)}
# gnumeric continues long .xls texts in CONTINUE records that xlrd does not follow (a BIFF8 STRING record
# continued without the option byte stops it; a BIFF5 LABEL is cut at its first CONTINUE), and LibreOffice 7.4
# cuts that LABEL too and saves a boolean formula result as the number 1. These files are read by gnumeric
# (ssconvert, Debian 12: gnumeric), saved as .xlsx and read by openpyxl: it agrees with xlrd on every cell xlrd
# reads whole and with LibreOffice on the BIFF8 texts.
BY_GNUMERIC = ("gnumeric_biff8.xls", "gnumeric_biff7.xls")
# openpyxl leaves out a sheet whose relationship id is empty, so that the sheets after it move up one place;
# gnumeric keeps it in its place, empty, and reads the others (its .xlsx is then read by openpyxl).
KEEPS_EMPTY_SHEETS = ("gnumeric_no_relationship.xlsx",)
# openpyxl refuses a package whose relationships and content types name a part of shared texts it lacks, though
# no cell names one: LibreOffice reads it and saves it as .ods, which is read as every .ods is.
BY_LIBREOFFICE = ("libreoffice_no_shared.xlsx",)
# No peer at hand opens zip entries named with backslashes (openpyxl, LibreOffice 7.4 and gnumeric refuse them;
# Excel opens them): openpyxl reads the same entries named with slashes.
WITH_SLASHES = ("libreoffice_backslashes.xlsx",)


def column_letters(col):
    letters = ""
    while col > 0:
        col, rest = divmod(col - 1, 26)
        letters = chr(ord("A") + rest) + letters
    return letters


def write_expected(path):
    peer, read = PEERS[os.path.splitext(path)[1].lower()]
    if os.path.basename(path) in BY_GNUMERIC + KEEPS_EMPTY_SHEETS:
        peer, read = "gnumeric, then openpyxl", read_by_gnumeric
    if os.path.basename(path) in BY_LIBREOFFICE:
        peer, read = "LibreOffice (saved as .ods, then as .xlsx), then openpyxl", read_xlsx_by_libreoffice
    if os.path.basename(path) in WITH_SLASHES:
        peer, read = "openpyxl with its entry names' backslashes as slashes", read_with_slashes
    lines = ["# %s as %s reads it (see README.md)" % (os.path.basename(path), peer)]
    for name, cells in read(path):
        last_row = max((r for r, _ in cells), default=0)
        last_col = max((c for _, c in cells), default=0)
        shown = escaped(to_1252(name))
        lines.append("sheet\t%s\t%d\t%d" % (shown, last_row, last_col))
        for (r, c), (kind, value) in sorted(cells.items()):
            lines.append("cell\t%s\t%s%d\t%s\t%s" % (shown, column_letters(c), r, kind, value))
    with open(path + ".expected", "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main(paths):
    if not paths:
        paths = sorted(p for p in glob.glob(os.path.join(HERE, "*")) if os.path.splitext(p)[1].lower() in PEERS)
    for path in paths:
        write_expected(path)


if __name__ == "__main__":
    main(sys.argv[1:])

#!/bin/sh
# Reads generated workbooks whole with zentio-workbook-read (every worksheet loaded, every cell of its used
# rows and columns read) and prints for each its file size, the reader's peak memory (max RSS) and wall time,
# the outcome (read whole, or the refusal) and a verdict against its limit. The workbooks are large ones that
# the workbook layer must read, or refuse in words, within its memory allowance of 640 MB:
#
#   numbers_8         .xlsx, one sheet of 1,048,576 rows x 8 plain numbers   read whole, peak <= 320 MB
#   numbers_12        the same with 12 columns                               read whole, peak <= 640 MB + base
#   shared_texts      .xlsx of about 1 MB holding 13,900,000 shared texts    read whole or "too large to read",
#                     of 16 characters, a few cells naming them              peak <= 640 MB + base
#   inline_texts      .xlsx, 8,300,000 inline texts of 16 characters         as shared_texts
#   long_text         .xlsx, one cell whose inline text is 250 MB long       as shared_texts
#   xls_shared_texts  .xls workbook stream, 6,000,000 shared texts (SST and  as shared_texts
#                     CONTINUE records), two cells naming them
#   sheets_230_ods    .ods of 230 sheets, each 65,537 numbers (8,192 rows    read whole, peak <= 480 MB
#                     of 8 and one cell more): 15,073,510 cells
#   sheets_230_xlsx   the same as an .xlsx                                   read whole, peak <= 480 MB
#   sheets_60000_ods  .ods of 60,000 sheets of one number each               read whole, peak <= 70 MB
#   sheets_60000_xlsx the same as an .xlsx                                   read whole, peak <= 70 MB
#
# "base" is the peak of reading a workbook of one cell: what the program takes before any workbook. MB are
# 1,048,576 bytes, as the allowance counts them. Exits 0 when every verdict is ok, 1 otherwise.
#
#   bench/workbook_memory_bench.sh [build folder [workbook ...]]
# With workbook names after the build folder only those are read (bench/workbook_memory_bench.sh build
# sheets_230_ods).
# The build folder defaults to build next to this script's folder (the CMake preset "default"); build the
# reader first (cmake --build build --target zentio-workbook-read). The workbooks are made one at a time in a
# temporary folder (TMPDIR; the largest takes about 110 MB) with python3 and its standard library, and take
# a few minutes to make in all.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../build"}
[ $# -le 1 ] || { shift; names="$*"; }
reader="$build/zentio-workbook-read"
[ -x "$reader" ] || {
    echo "no zentio-workbook-read in $build: build it first (cmake --build <folder> --target zentio-workbook-read)"
    exit 1
}
[ -x /usr/bin/time ] || { echo "the benchmark measures with /usr/bin/time (Debian package time)"; exit 1; }
command -v python3 > /dev/null || { echo "the benchmark makes its workbooks with python3"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zentio-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

cat > "$work/make_workbook.py" <<'PY'
# make_workbook.py <name> <file>: writes one workbook of the benchmark. Every part is written in pieces of
# about a megabyte, so that making a workbook whose XML is hundreds of megabytes takes little memory.
import struct
import sys
import time
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_REL = "http://schemas.openxmlformats.org/package/2006/relationships"
COLUMNS = "ABCDEFGHIJKL"
ROWS = 1048576


def xlsx(path, sheet_pieces, shared_pieces=None):
    """An .xlsx of one worksheet; its sheet XML (and shared texts) come from generators of text pieces."""
    overrides = ('<Override PartName="/xl/workbook.xml" ContentType="application/'
                 'vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
                 '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/'
                 'vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>')
    rels = (f'<Relationship Id="rId1" Type="{REL}/worksheet" Target="worksheets/sheet1.xml"/>')
    if shared_pieces is not None:
        overrides += ('<Override PartName="/xl/sharedStrings.xml" ContentType="application/'
                      'vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>')
        rels += f'<Relationship Id="rId2" Type="{REL}/sharedStrings" Target="sharedStrings.xml"/>'
    head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", head +
                   '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                   '<Default Extension="rels" ContentType="application/'
                   'vnd.openxmlformats-package.relationships+xml"/>'
                   '<Default Extension="xml" ContentType="application/xml"/>' + overrides + '</Types>')
        z.writestr("_rels/.rels", head + f'<Relationships xmlns="{PKG_REL}"><Relationship Id="rId1" '
                   f'Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
        z.writestr("xl/workbook.xml", head + f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>'
                   '<sheet name="Hours" sheetId="1" r:id="rId1"/></sheets></workbook>')
        z.writestr("xl/_rels/workbook.xml.rels", head + f'<Relationships xmlns="{PKG_REL}">{rels}'
                   '</Relationships>')
        part(z, "xl/worksheets/sheet1.xml", sheet_pieces)
        if shared_pieces is not None:
            part(z, "xl/sharedStrings.xml", shared_pieces)


def xlsx_sheets(path, count, sheet_xml):
    """An .xlsx of `count` worksheets ("Week 1" on), each holding the same XML (bytes)."""
    head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    kind = "application/vnd.openxmlformats-officedocument.spreadsheetml"
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", head +
                   '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                   '<Default Extension="rels" ContentType="application/'
                   'vnd.openxmlformats-package.relationships+xml"/>'
                   '<Default Extension="xml" ContentType="application/xml"/>'
                   f'<Override PartName="/xl/workbook.xml" ContentType="{kind}.sheet.main+xml"/>' +
                   "".join(f'<Override PartName="/xl/worksheets/sheet{i}.xml" '
                           f'ContentType="{kind}.worksheet+xml"/>' for i in range(1, count + 1)) + "</Types>")
        z.writestr("_rels/.rels", head + f'<Relationships xmlns="{PKG_REL}"><Relationship Id="rId1" '
                   f'Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
        z.writestr("xl/workbook.xml", head + f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>' +
                   "".join(f'<sheet name="Week {i}" sheetId="{i}" r:id="rId{i}"/>' for i in range(1, count + 1)) +
                   "</sheets></workbook>")
        z.writestr("xl/_rels/workbook.xml.rels", head + f'<Relationships xmlns="{PKG_REL}">' +
                   "".join(f'<Relationship Id="rId{i}" Type="{REL}/worksheet" Target="worksheets/sheet{i}.xml"/>'
                           for i in range(1, count + 1)) + "</Relationships>")
        for i in range(1, count + 1):
            part(z, f"xl/worksheets/sheet{i}.xml", [sheet_xml])


def ods_sheets(path, count, table_xml):
    """An .ods of `count` tables ("Week 1" on), each holding the same rows (text with the table prefix t:)."""
    with zipfile.ZipFile(path, "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
        info = zipfile.ZipInfo("content.xml", time.localtime()[:6])
        info.compress_type = zipfile.ZIP_DEFLATED
        with z.open(info, "w", force_zip64=True) as out:
            out.write(b'<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content '
                      b'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
                      b'xmlns:t="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
                      b'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">'
                      b"<office:body><office:spreadsheet>")
            rows = table_xml.encode("ascii")
            for i in range(1, count + 1):
                out.write(f'<t:table t:name="Week {i}">'.encode("ascii") + rows + b"</t:table>")
            out.write(b"</office:spreadsheet></office:body></office:document-content>")


def week_cells(rows, columns=8):
    """Rows 1 to `rows` of `columns` numbers (row * column / 4), then one cell more in column A: as .xlsx
    sheet XML and as the rows of an .ods table."""
    quarters = ("", ".25", ".5", ".75")
    value = lambda r, c: f"{(r * c) >> 2}{quarters[(r * c) & 3]}"
    xlsx_rows, ods_rows = [], []
    for r in range(1, rows + 1):
        xlsx_rows.append(f'<row r="{r}">' + "".join(f'<c r="{COLUMNS[c - 1]}{r}"><v>{value(r, c)}</v></c>'
                                                    for c in range(1, columns + 1)) + "</row>")
        ods_rows.append("<t:table-row>" + "".join(f'<t:table-cell office:value-type="float" '
                                                  f'office:value="{value(r, c)}"/>'
                                                  for c in range(1, columns + 1)) + "</t:table-row>")
    last = rows + 1
    xlsx_rows.append(f'<row r="{last}"><c r="A{last}"><v>{last}</v></c></row>')
    ods_rows.append(f'<t:table-row><t:table-cell office:value-type="float" office:value="{last}"/></t:table-row>')
    sheet_xml = f'<worksheet xmlns="{MAIN}"><sheetData>{"".join(xlsx_rows)}</sheetData></worksheet>'
    return sheet_xml, "".join(ods_rows)


def part(z, name, pieces):
    info = zipfile.ZipInfo(name, time.localtime()[:6])
    info.compress_type = zipfile.ZIP_DEFLATED
    with z.open(info, "w", force_zip64=True) as out:
        out.write(b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n')
        for piece in pieces:
            out.write(piece.encode("ascii"))


def sheet(rows_pieces):
    yield f'<worksheet xmlns="{MAIN}"><sheetData>'
    yield from rows_pieces
    yield "</sheetData></worksheet>"


def numbers(columns):
    """Rows 1 to 1,048,576, each cell holding row * column / 4 (quarters: 0.25, 0.5, 0.75 and whole)."""
    quarters = ("", ".25", ".5", ".75")
    letters = COLUMNS[:columns]
    for first in range(1, ROWS + 1, 4096):
        rows = []
        for r in range(first, first + 4096):
            cells = "".join(f'<c r="{letters[c]}{r}"><v>{(r * (c + 1)) >> 2}{quarters[(r * (c + 1)) & 3]}'
                            "</v></c>" for c in range(columns))
            rows.append(f'<row r="{r}">{cells}</row>')
        yield "".join(rows)


def texts_named(count):
    """`count` shared texts, each "Night shift note": one text over and over deflates best (to about 1 MB)."""
    block = "<si><t>Night shift note</t></si>" * 32768
    yield f'<sst xmlns="{MAIN}" count="{count}" uniqueCount="{count}">'
    for _ in range(count // 32768):
        yield block
    yield "<si><t>Night shift note</t></si>" * (count % 32768)
    yield "</sst>"


def shared_cells(count):
    rows = [(1, 0), (2, count // 2), (3, count - 1)]
    yield "".join(f'<row r="{r}"><c r="A{r}" t="s"><v>{i}</v></c><c r="B{r}"><v>{r * 8}</v></c></row>'
                  for r, i in rows)


def inline_texts(count, columns=8):
    """Cells of 16 characters ("R0000001C01 note"), `columns` to a row."""
    letters = COLUMNS[:columns]
    rows = (count + columns - 1) // columns
    for first in range(1, rows + 1, 2048):
        piece = []
        for r in range(first, min(first + 2048, rows + 1)):
            n = min(columns, count - (r - 1) * columns)
            cells = "".join(f'<c r="{letters[c]}{r}" t="inlineStr"><is><t>R{r:07d}C{c + 1:02d} note</t></is></c>'
                            for c in range(n))
            piece.append(f'<row r="{r}">{cells}</row>')
        yield "".join(piece)


def long_text(length):
    """One cell, A1, whose inline text is `length` characters of a repeated sentence."""
    sentence = "Overtime approved by the shift lead for the weekend inventory count. "
    chunk = (sentence * (2 ** 20 // len(sentence) + 1))[:2 ** 20]
    yield '<row r="1"><c r="A1" t="inlineStr"><is><t>'
    for _ in range(length // len(chunk)):
        yield chunk
    yield chunk[:length % len(chunk)]
    yield "</t></is></c></row>"


def xls_shared_texts(path, count):
    """A BIFF8 workbook stream (an .xls without its compound file): the global records with a shared-string
    table of `count` texts of 16 characters ("Shift note 00000" on), then one worksheet with two cells naming
    the first and the last text. A record holds at most 8,224 bytes of data; the table runs on in CONTINUE
    records. A text whose header and first character still fit is cut there, and its CONTINUE record begins
    with the option byte of the rest (0: one byte a character); a text of which not even that fits begins
    in the next record."""
    most = 8224
    out = open(path, "wb")
    pending = bytearray()

    def record(rid, data):
        pending.extend(struct.pack("<HH", rid, len(data)))
        pending.extend(data)
        if len(pending) >= 1 << 20:
            out.write(pending)
            pending.clear()

    def bof(kind):  # BIFF8, the kind: 0x0005 workbook globals, 0x0010 worksheet
        record(0x0809, struct.pack("<HHHHII", 0x0600, kind, 0x0DBB, 0x07CC, 0, 0x06))

    bof(0x0005)
    record(0x0042, struct.pack("<H", 1200))  # CODEPAGE: texts in Unicode
    name = b"Hours"
    record(0x0085, struct.pack("<IBBBB", 0, 0, 0, len(name), 0) + name)  # BOUNDSHEET, position set below
    sheet_position_at = len(pending) - (len(name) + 8)  # of the record's data, in `pending`
    boundsheet_at = out.tell() + sheet_position_at  # nothing is written before it yet

    data = bytearray(struct.pack("<II", count, count))
    rid = 0x00FC  # SST, then CONTINUE
    for k in range(count):
        chars = f"Shift note {k % 100000:05d}".encode("ascii")
        if len(data) + 3 + 1 > most:
            record(rid, bytes(data))
            rid, data = 0x003C, bytearray()
        data.extend(struct.pack("<HB", len(chars), 0))
        fit = most - len(data)
        if fit >= len(chars):
            data.extend(chars)
        else:
            data.extend(chars[:fit])
            record(rid, bytes(data))
            rid, data = 0x003C, bytearray(b"\x00" + chars[fit:])
    record(rid, bytes(data))
    record(0x000A, b"")  # EOF of the globals

    out.write(pending)
    pending.clear()
    position = out.tell()
    bof(0x0010)
    record(0x0200, struct.pack("<IIHHH", 0, 2, 0, 1, 0))  # DIMENSIONS: rows 1-2, column A
    record(0x00FD, struct.pack("<HHHI", 0, 0, 0, 0))  # LABELSST A1: the first text
    record(0x00FD, struct.pack("<HHHI", 1, 0, 0, count - 1))  # A2: the last
    record(0x000A, b"")
    out.write(pending)
    out.seek(boundsheet_at)
    out.write(struct.pack("<I", position))
    out.close()


def main():
    name, path = sys.argv[1], sys.argv[2]
    if name == "base":
        xlsx(path, sheet(['<row r="1"><c r="A1"><v>8.5</v></c></row>']))
    elif name == "numbers_8":
        xlsx(path, sheet(numbers(8)))
    elif name == "numbers_12":
        xlsx(path, sheet(numbers(12)))
    elif name == "shared_texts":
        xlsx(path, sheet(shared_cells(13900000)), texts_named(13900000))
    elif name == "inline_texts":
        xlsx(path, sheet(inline_texts(8300000)))
    elif name == "long_text":
        xlsx(path, sheet(long_text(250 * 2 ** 20)))
    elif name == "xls_shared_texts":
        xls_shared_texts(path, 6000000)
    elif name in ("sheets_230_ods", "sheets_230_xlsx"):
        sheet_xml, table_xml = week_cells(8192)
        if name.endswith("ods"):
            ods_sheets(path, 230, table_xml)
        else:
            xlsx_sheets(path, 230, sheet_xml)
    elif name == "sheets_60000_ods":
        ods_sheets(path, 60000, '<t:table-row><t:table-cell office:value-type="float" office:value="8.5"/>'
                   "</t:table-row>")
    elif name == "sheets_60000_xlsx":
        xlsx_sheets(path, 60000, f'<worksheet xmlns="{MAIN}"><sheetData><row r="1"><c r="A1"><v>8.5</v></c>'
                    "</row></sheetData></worksheet>")
    else:
        sys.exit(f"no workbook {name}")


main()
PY

# Runs the reader on "$1" and sets: wall (seconds), peak_kb, status (its exit status, or "signal N"), said
# (what it printed, the workbook's path left out).
measure() {
    status=0
    /usr/bin/time -f "%e %M" -o "$work/time.txt" "$reader" "$1" > "$work/said.txt" 2>&1 || status=$?
    last=$(tail -n 1 "$work/time.txt")
    wall=${last% *}
    peak_kb=${last#* }
    case $peak_kb in '' | *[!0-9]*) peak_kb=0 ;; esac
    signal=$(sed -n 's/^Command terminated by signal \([0-9]*\).*/\1/p' "$work/time.txt")
    [ -z "$signal" ] || status="signal $signal"
    said=$(head -n 1 "$work/said.txt")
    said=${said#"The workbook \"$1\" "}
    [ -n "$said" ] || said="(printed nothing)"
}

python3 "$work/make_workbook.py" base "$work/base.xlsx"
measure "$work/base.xlsx"
[ "$status" = 0 ] || { echo "the reader fails on a workbook of one cell: $said"; exit 1; }
base_kb=$peak_kb
budget_kb=$((640 * 1024 + base_kb))
awk -v kb="$base_kb" -v w="$wall" 'BEGIN { printf "base: a workbook of one cell, peak %.1f MB, %.2f s\n\n", kb / 1024, w }'
printf '%-17s %8s %8s %8s  %s  %s\n' workbook "file MB" "peak MB" seconds outcome verdict

failed=0
for name in ${names:-numbers_8 numbers_12 shared_texts inline_texts long_text xls_shared_texts sheets_230_ods \
    sheets_230_xlsx sheets_60000_ods sheets_60000_xlsx}; do
    case $name in
        xls_*) file="$work/$name.xls" ;;
        *_ods) file="$work/$name.ods" ;;
        *) file="$work/$name.xlsx" ;;
    esac
    python3 "$work/make_workbook.py" "$name" "$file"
    size=$(stat -c %s "$file")
    measure "$file"
    rm -f "$file"
    # The limits: numbers_8 read whole within 320 MB, numbers_12 read whole within the allowance and the
    # base, the sheets of many workbooks read whole within about what their cells take, the others read
    # whole or refused as too large within the allowance and the base.
    case $name in
        numbers_8) limit_kb=$((320 * 1024)) refusal_ok=no ;;
        numbers_12) limit_kb=$budget_kb refusal_ok=no ;;
        sheets_230_*) limit_kb=$((480 * 1024)) refusal_ok=no ;;
        sheets_60000_*) limit_kb=$((70 * 1024)) refusal_ok=no ;;
        *) limit_kb=$budget_kb refusal_ok=yes ;;
    esac
    refused=no
    case $said in *"too large to read"*) refused=yes ;; esac
    verdict=ok
    if [ "$status" = 0 ] || { [ "$status" = 1 ] && [ "$refused$refusal_ok" = yesyes ]; }; then
        :
    elif [ "$status" = 1 ]; then
        verdict="OVER (not read whole)"
    else
        verdict="OVER (exit status $status)"
    fi
    if [ "$peak_kb" -gt "$limit_kb" ]; then
        over="peak above $((limit_kb / 1024)) MB"
        case $verdict in
            ok) verdict="OVER ($over)" ;;
            *) verdict="${verdict%)}, $over)" ;;
        esac
    fi
    [ "$verdict" = ok ] || failed=1
    said="$said" verdict="$verdict" awk -v n="$name" -v s="$size" -v kb="$peak_kb" -v w="$wall" 'BEGIN {
        printf "%-17s %8.1f %8.1f %8.2f  %s  %s\n", n, s / 1048576, kb / 1024, w, ENVIRON["said"], ENVIRON["verdict"]
    }'
done
exit $failed

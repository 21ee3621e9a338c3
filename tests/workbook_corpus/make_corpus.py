"""make_corpus.py [corpus folder]

Writes the workbooks of this folder once, each by the program that writes it in the field; CI never runs this
(the workbooks are committed). Run it again only to change the corpus, then run expected_values.py.

What it needs (Debian 12 packages unless said otherwise):
  python3-openpyxl, python3-xlsxwriter, python3-xlwt      the Python writers
  libreoffice-calc-nogui                                  soffice --headless --convert-to, from the flat
                                                          OpenDocument files put together below
  gnumeric                                                ssconvert, from a workbook written by openpyxl
  nodejs, npm; npm packages xlsx 0.18.5 and exceljs 4.4.0 make_corpus.js (SheetJS and exceljs), installed
                                                          outside the tree:
      mkdir -p /tmp/corpus-npm && cd /tmp/corpus-npm && npm install xlsx@0.18.5 exceljs@4.4.0
      NODE_PATH=/tmp/corpus-npm/node_modules /usr/bin/python3 make_corpus.py
"""
import base64
import datetime
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
GREEK_CYRILLIC_HAN = "\u0396\u03c9\u03ae \u041f\u0451\u0442\u0440 \u738b"  # not in Windows-1252
ACCENTED = "Jos\u00e9 Mu\u00f1oz \u00c5sa \u20ac5"  # all in Windows-1252 (the euro sign as 0x80)
LONG_TEXT = "".join("%05d hours " % i for i in range(900))  # 9,900 characters: past one 8,224-byte record
LONG_WIDE = "\u03a9\u00e9" * 2600  # 5,200 characters of two bytes each in BIFF8


def png():
    """An 8x8 red square, so that every picture in the corpus is a real one."""
    raw = b"".join(b"\x00" + b"\xff\x00\x00" * 8 for _ in range(8))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


# ---- openpyxl: every formula without its saved result ----

def openpyxl_books(out):
    import openpyxl
    from openpyxl.comments import Comment
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Hours"
    ws.append(["Employee", "Hours", "Date", "Start", "Paid"])
    ws.append([ACCENTED, 40, datetime.datetime(2024, 1, 5), datetime.time(10, 30), True])
    ws.append([GREEK_CYRILLIC_HAN, 7.5, datetime.datetime(2024, 1, 5, 13, 45, 30), datetime.timedelta(hours=36), False])
    ws.append(["Lee, Ann", -12.25, datetime.date(2023, 12, 31), datetime.time(0, 0, 1), "#N/A"])
    ws.append(["Total", "=SUM(B2:B4)", "=C2+1", '=""', "=B5>0"])
    ws["B2"].number_format = "[Magenta]0.00"
    ws["B3"].number_format = "[Red]0.0"
    ws["B4"].number_format = "[Color10]0.00;[Red]-0.00"
    ws["B2"].comment = Comment("overtime approved", "Lead")
    ws["A7"] = "merged over three"
    ws.merge_cells("A7:C7")
    ws["A9"] = ""
    ws["B9"] = "=A2&\" ok\""
    ws2 = wb.create_sheet("Rates")
    ws2["B3"] = 12.75
    ws2["C3"] = "=B3*2"
    wb.save(os.path.join(out, "openpyxl_formulas.xlsx"))

    wb = openpyxl.Workbook()
    wb.epoch = openpyxl.utils.datetime.CALENDAR_MAC_1904
    ws = wb.active
    ws.title = "Mac"
    ws.append(["Date", datetime.datetime(2024, 1, 5)])
    ws.append(["Both", datetime.datetime(2024, 2, 29, 18, 0)])
    ws.append(["Time", datetime.time(7, 15)])
    ws.append(["Hours", 8.25])
    wb.save(os.path.join(out, "openpyxl_1904.xlsx"))


# ---- xlsxwriter: drawings of every kind, saved results, colour formats ----

def xlsxwriter_books(out, picture):
    import xlsxwriter
    for name, date1904 in (("xlsxwriter_drawings.xlsx", False), ("xlsxwriter_1904.xlsx", True)):
        wb = xlsxwriter.Workbook(os.path.join(out, name), {"date_1904": date1904})
        ws = wb.add_worksheet("Hours")
        fmt = lambda code: wb.add_format({"num_format": code})
        ws.write_row(0, 0, ["Employee", "Hours", "Date", "Start", "Paid"])
        ws.write_string(1, 0, ACCENTED)
        # [Magenta] in one of the two: the colour whose name holds an "m".
        ws.write_number(1, 1, 40, fmt("[Blue]0.00" if date1904 else "[Magenta]0.00"))
        ws.write_datetime(1, 2, datetime.datetime(2024, 1, 5), fmt("m/d/yyyy"))
        ws.write_datetime(1, 3, datetime.datetime(1899, 12, 31, 10, 30) if not date1904 else
                          datetime.datetime(1904, 1, 1, 10, 30), fmt("h:mm AM/PM"))
        ws.write_boolean(1, 4, True)
        ws.write_string(2, 0, GREEK_CYRILLIC_HAN)
        ws.write_number(2, 1, 7.5, fmt("[Red]0.0"))
        ws.write_datetime(2, 2, datetime.datetime(2024, 1, 5, 13, 45, 30), fmt("m/d/yyyy h:mm:ss"))
        ws.write_number(2, 3, 1.5, fmt("[h]:mm:ss"))
        ws.write_boolean(2, 4, False)
        ws.write_string(3, 0, "Lee, Ann")
        ws.write_number(3, 1, -12.25, fmt("[Color10]0.00;[Red]-0.00"))
        ws.write_number(3, 2, 45296, fmt("[$-409]d-mmm-yy;@"))
        ws.write_number(3, 3, 0.5, fmt('"at" h "o\'clock"'))
        ws.write_formula(3, 4, "=NA()", None, "#N/A")
        ws.write_string(4, 0, "Total")
        ws.write_formula(4, 1, "=SUM(B2:B4)", None, 35.25)
        ws.write_formula(4, 2, '=""', None, "")
        ws.write_formula(4, 3, '="x"&"y"', None, "xy")
        ws.write_formula(4, 4, "=B5>0", None, True)
        ws.write_string(5, 0, "")
        ws.write_number(5, 1, 1e-7)
        ws.write_number(5, 2, 123456789.125)
        ws.merge_range("A8:C8", "merged over three")
        ws.write_comment("B2", "overtime approved")
        ws.insert_image("G2", "picture.png", {"image_data": picture})
        ws.insert_textbox("G6", "A text box over the sheet")
        chart = wb.add_chart({"type": "column"})
        chart.add_series({"values": "=Hours!$B$2:$B$4"})
        ws.insert_chart("G10", chart)
        ws.write_string(9, 0, LONG_TEXT)
        ws2 = wb.add_worksheet("Rates")
        ws2.write_string(0, 0, "Code")
        ws2.insert_textbox("B2", "Second sheet box")
        ws2.write_number(3, 1, 12.75)
        wb.close()


# ---- xlwt: long shared texts (SST and CONTINUE), both date systems ----

def xlwt_books(out):
    import xlwt
    for name, date1904 in (("xlwt_hours.xls", False), ("xlwt_1904.xls", True)):
        wb = xlwt.Workbook(encoding="utf-8")
        wb.dates_1904 = date1904
        ws = wb.add_sheet("Hours")
        style = lambda code: xlwt.easyxf(num_format_str=code)
        for c, v in enumerate(["Employee", "Hours", "Date", "Start", "Paid"]):
            ws.write(0, c, v)
        ws.write(1, 0, ACCENTED)
        ws.write(1, 1, 40, style("[Blue]0.00"))
        ws.write(1, 2, datetime.date(2024, 1, 5), style("M/D/YY"))
        ws.write(1, 3, datetime.time(10, 30), style("h:mm AM/PM"))
        ws.write(1, 4, True)
        ws.write(2, 0, GREEK_CYRILLIC_HAN)
        ws.write(2, 1, 7.5, style("[Red]0.0"))
        ws.write(2, 2, datetime.datetime(2024, 1, 5, 13, 45, 30), style("m/d/yyyy h:mm:ss"))
        ws.write(2, 3, 1.5, style("[h]:mm:ss"))
        ws.write(2, 4, False)
        ws.write(3, 0, "Lee, Ann")
        ws.write(3, 1, -12.25, style("[Color10]0.00"))
        ws.row(3).set_cell_error(4, "#DIV/0!")
        ws.write(4, 0, "Total")
        ws.write(4, 1, xlwt.Formula("SUM(B2:B4)"))
        ws.write_merge(6, 6, 0, 2, "merged over three")
        ws.write(8, 0, LONG_TEXT)
        ws.write(9, 0, LONG_WIDE)
        ws.write(10, 0, "")
        wb.add_sheet("Rates").write(3, 2, 12.75)
        wb.save(os.path.join(out, name))


# ---- LibreOffice: flat OpenDocument put together here, saved by soffice as .ods, .xlsx and .xls ----

NS = " ".join('xmlns:%s="%s"' % kv for kv in [
    ("office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"),
    ("style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"),
    ("text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"),
    ("table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"),
    ("draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"),
    ("fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"),
    ("xlink", "http://www.w3.org/1999/xlink"),
    ("dc", "http://purl.org/dc/elements/1.1/"),
    ("number", "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"),
    ("svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"),
    ("of", "urn:oasis:names:tc:opendocument:xmlns:of:1.2")])

FODS_STYLES = """<office:automatic-styles>
<number:number-style style:name="Nmagenta"><style:text-properties fo:color="#ff00ff"/>
 <number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/></number:number-style>
<number:number-style style:name="Nred"><style:text-properties fo:color="#ff0000"/>
 <number:number number:decimal-places="1" number:min-decimal-places="1" number:min-integer-digits="1"/></number:number-style>
<number:date-style style:name="Ndate"><number:month/><number:text>/</number:text><number:day/><number:text>/</number:text>
 <number:year number:style="long"/></number:date-style>
<number:date-style style:name="Nboth"><number:month/><number:text>/</number:text><number:day/><number:text>/</number:text>
 <number:year number:style="long"/><number:text> </number:text><number:hours/><number:text>:</number:text>
 <number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long"/></number:date-style>
<number:time-style style:name="Ntime"><number:hours/><number:text>:</number:text><number:minutes number:style="long"/>
 <number:text> </number:text><number:am-pm/></number:time-style>
<number:time-style style:name="Nelapsed" number:truncate-on-overflow="false"><number:hours/><number:text>:</number:text>
 <number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long"/></number:time-style>
<number:boolean-style style:name="Nbool"><number:boolean/></number:boolean-style>
<style:style style:name="magenta" style:family="table-cell" style:data-style-name="Nmagenta"/>
<style:style style:name="red" style:family="table-cell" style:data-style-name="Nred"/>
<style:style style:name="date" style:family="table-cell" style:data-style-name="Ndate"/>
<style:style style:name="both" style:family="table-cell" style:data-style-name="Nboth"/>
<style:style style:name="time" style:family="table-cell" style:data-style-name="Ntime"/>
<style:style style:name="elapsed" style:family="table-cell" style:data-style-name="Nelapsed"/>
<style:style style:name="bool" style:family="table-cell" style:data-style-name="Nbool"/>
</office:automatic-styles>"""


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def text_cell(s, extra=""):
    return '<table:table-cell office:value-type="string">%s<text:p>%s</text:p></table:table-cell>' % (extra, esc(s))


def value_cell(kind, attr, value, style=None, formula=None, shown=None):
    return '<table:table-cell%s%s office:value-type="%s" office:%s="%s"><text:p>%s</text:p></table:table-cell>' % (
        ' table:style-name="%s"' % style if style else "", ' table:formula="%s"' % esc(formula) if formula else "",
        kind, attr, value, esc(shown if shown is not None else str(value)))


def frame(inner, end_cell=None, x="0cm", y="0cm"):
    anchor = ' table:end-cell-address="%s" table:end-x="0cm" table:end-y="0cm"' % end_cell if end_cell else ""
    return '<draw:frame svg:width="2cm" svg:height="1cm" svg:x="%s" svg:y="%s"%s>%s</draw:frame>' % (x, y, anchor, inner)


def row(*cells):
    return "<table:table-row>%s</table:table-row>" % "".join(cells)


def fods(picture, null_date=None):
    image = ('<draw:image><office:binary-data>%s</office:binary-data><text:p>picture caption</text:p></draw:image>'
             % base64.b64encode(picture).decode())
    shapes = ('<table:shapes><draw:rect svg:width="3cm" svg:height="1cm" svg:x="12cm" svg:y="1cm">'
              '<text:p>Company logo text</text:p><text:p>second line</text:p></draw:rect>'
              '<draw:line svg:x1="12cm" svg:y1="3cm" svg:x2="15cm" svg:y2="3cm"><text:p/></draw:line>%s</table:shapes>'
              % frame('<draw:text-box><text:p>A page text box</text:p></draw:text-box>', x="12cm", y="4cm"))
    note = '<office:annotation><dc:creator>Lead</dc:creator><text:p>overtime approved</text:p></office:annotation>'
    hours = "".join([
        shapes,
        row(*[text_cell(s) for s in ["Employee", "Hours", "Date", "Start", "Paid", "Note"]]),
        row(text_cell(ACCENTED), value_cell("float", "value", 40, "magenta", shown="40.00").replace(
            "><text:p>", ">" + note + "<text:p>", 1),
            value_cell("date", "date-value", "2024-01-05", "date", shown="01/05/2024"),
            value_cell("time", "time-value", "PT10H30M00S", "time", shown="10:30 AM"),
            value_cell("boolean", "boolean-value", "true", "bool", shown="TRUE"),
            '<table:table-cell>%s</table:table-cell>' % frame(
                "<draw:text-box><text:p>A cell text box</text:p></draw:text-box>", "Hours.G2")),
        row(text_cell(GREEK_CYRILLIC_HAN, note), value_cell("float", "value", 7.5, "red", shown="7.5"),
            value_cell("date", "date-value", "2024-01-05T13:45:30", "both", shown="01/05/2024 13:45:30"),
            value_cell("time", "time-value", "PT36H00M00S", "elapsed", shown="36:00:00"),
            value_cell("boolean", "boolean-value", "false", "bool", shown="FALSE")),
        row(text_cell("Lee, Ann", frame(image, "Hours.A4")), value_cell("float", "value", -12.25),
            value_cell("date", "date-value", "2023-12-31", "date", shown="12/31/2023"),
            value_cell("time", "time-value", "-PT36H00M00S", "elapsed", shown="-36:00:00"),
            '<table:table-cell table:formula="of:=NA()" office:value-type="float" office:value="0"><text:p>#N/A'
            '</text:p></table:table-cell>'),
        row(text_cell("Total"), value_cell("float", "value", 35.25, formula="of:=SUM([.B2:.B4])"),
            '<table:table-cell table:formula="of:=&quot;&quot;" office:value-type="string" office:string-value="">'
            '</table:table-cell>',
            value_cell("string", "string-value", "xy", formula='of:="x"&"y"', shown="xy"),
            value_cell("boolean", "boolean-value", "true", "bool", formula="of:=[.B5]&gt;0", shown="TRUE")
            .replace("&amp;gt;", "&gt;"),
            '<table:table-cell table:formula="of:=1/0" office:value-type="float" office:value="0"><text:p>#DIV/0!'
            '</text:p></table:table-cell>'),
        row(value_cell("percentage", "value", 0.125, shown="12.5%"),
            '<table:table-cell office:value-type="currency" office:currency="EUR" office:value="19.99"><text:p>19.99 EUR'
            '</text:p></table:table-cell>'),
        row('<table:table-cell table:number-columns-spanned="3" table:number-rows-spanned="1" office:value-type="string">'
            '<text:p>merged over three</text:p></table:table-cell><table:covered-table-cell table:number-columns-repeated="2"/>'),
        row(text_cell(LONG_TEXT)),
    ])
    rates = ('<table:shapes><draw:rect svg:width="3cm" svg:height="1cm" svg:x="6cm" svg:y="1cm"><text:p>Rates logo'
             '</text:p></draw:rect></table:shapes>' + row(text_cell("Code"), value_cell("float", "value", 12.75)) +
             row(text_cell("Night"), value_cell("float", "value", 1.5)))
    settings = ('<table:calculation-settings><table:null-date table:date-value="%s"/></table:calculation-settings>'
                % null_date if null_date else "")
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<office:document %s office:version="1.3" '
            'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">%s<office:body><office:spreadsheet>%s'
            '<table:table table:name="Hours"><table:table-column table:number-columns-repeated="7"/>%s</table:table>'
            '<table:table table:name="Rates"><table:table-column table:number-columns-repeated="2"/>%s</table:table>'
            '</office:spreadsheet></office:body></office:document>' % (NS, FODS_STYLES, settings, hours, rates))


def soffice(src, filt, outdir, profile):
    subprocess.run(["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--convert-to", filt,
                    "--outdir", outdir, src], check=True, stdout=subprocess.DEVNULL)


def libreoffice_books(out, work, picture):
    profile = os.path.join(work, "profile")
    for stem, null_date in (("libreoffice_hours", None), ("libreoffice_1904", "1904-01-01")):
        src = os.path.join(work, stem + ".fods")
        content = fods(picture, null_date)
        if null_date:
            # Times of day and durations are no serial of either date system in an .ods: only dates here
            # (libreoffice_1904_times holds them, saved in every format).
            content = re.sub(r'<table:table-cell[^>]*office:value-type="time".*?</table:table-cell>',
                             "<table:table-cell/>", content)
        with open(src, "w", encoding="utf-8") as f:
            f.write(content)
        formats = [("ods", "ods")] if null_date else [
            ("ods", "ods"), ("xlsx", 'xlsx:Calc MS Excel 2007 XML'), ("xls", "xls:MS Excel 97")]
        for ext, filt in formats:
            soffice(src, filt, work, profile)
            shutil.copy(os.path.join(work, stem + "." + ext), os.path.join(out, stem + "." + ext))


# ---- LibreOffice: times and durations of a workbook in the 1904 date system ----

TIMES_STYLES = """<office:automatic-styles>
<number:time-style style:name="Nelapsed" number:truncate-on-overflow="false"><number:hours number:style="long"/>
 <number:text>:</number:text><number:minutes number:style="long"/><number:text>:</number:text>
 <number:seconds number:style="long"/></number:time-style>
<number:time-style style:name="Nclock"><number:hours/><number:text>:</number:text><number:minutes number:style="long"/>
 </number:time-style>
<number:time-style style:name="Nminutes" number:truncate-on-overflow="false"><number:minutes/></number:time-style>
<number:date-style style:name="Ndate"><number:month/><number:text>/</number:text><number:day/><number:text>/</number:text>
 <number:year number:style="long"/></number:date-style>
<number:date-style style:name="Nboth"><number:month/><number:text>/</number:text><number:day/><number:text>/</number:text>
 <number:year number:style="long"/><number:text> </number:text><number:hours/><number:text>:</number:text>
 <number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long"/></number:date-style>
<style:style style:name="elapsed" style:family="table-cell" style:data-style-name="Nelapsed"/>
<style:style style:name="clock" style:family="table-cell" style:data-style-name="Nclock"/>
<style:style style:name="minutes" style:family="table-cell" style:data-style-name="Nminutes"/>
<style:style style:name="date" style:family="table-cell" style:data-style-name="Ndate"/>
<style:style style:name="both" style:family="table-cell" style:data-style-name="Nboth"/>
</office:automatic-styles>"""


def times_fods():
    """A timesheet in the 1904 date system: durations in [hh]:mm:ss and [m], times of day in h:mm, dates."""
    def duration(value, style, shown):
        return value_cell("time", "time-value", value, style, shown=shown)
    sheet = "".join([
        row(*[text_cell(s) for s in ["Employee", "Worked", "Start", "Date", "Break", "Clocked", "Hours"]]),
        row(text_cell("Lee, Ann"), duration("PT255H10M10S", "elapsed", "255:10:10"),
            duration("PT10H10M00S", "clock", "10:10"),
            value_cell("date", "date-value", "2024-01-05", "date", shown="01/05/2024"),
            duration("PT45M", "minutes", "45"),
            value_cell("date", "date-value", "2024-01-05T13:45:30", "both", shown="01/05/2024 13:45:30"),
            value_cell("float", "value", 10.6320601851852)),
        row(text_cell("Smith"), duration("PT7H30M00S", "elapsed", "07:30:00"),
            duration("PT22H05M00S", "clock", "22:05"),
            value_cell("date", "date-value", "2023-12-31", "date", shown="12/31/2023"),
            duration("PT1530M", "minutes", "1530"),
            value_cell("date", "date-value", "1904-01-01T06:00:00", "both", shown="01/01/1904 06:00:00"),
            value_cell("float", "value", 7.5)),
        row(text_cell("Night shift"), duration("-PT36H00M00S", "elapsed", "-36:00:00"),
            duration("PT36H00M00S", "clock", "12:00"), "<table:table-cell/>",
            duration("PT0S", "minutes", "0")),
    ])
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<office:document %s office:version="1.3" '
            'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">%s<office:body><office:spreadsheet>'
            '<table:calculation-settings><table:null-date table:date-value="1904-01-01"/></table:calculation-settings>'
            '<table:table table:name="Times"><table:table-column table:number-columns-repeated="7"/>%s</table:table>'
            '</office:spreadsheet></office:body></office:document>' % (NS, TIMES_STYLES, sheet))


def libreoffice_times_books(out, work):
    """libreoffice_1904_times.ods, .xlsx and .xls: the workbook saved in each format by LibreOffice, which
    writes date1904 in the .xlsx and the DATEMODE record in the .xls."""
    profile = os.path.join(work, "profile")
    stem = "libreoffice_1904_times"
    src = os.path.join(work, stem + ".fods")
    with open(src, "w", encoding="utf-8") as f:
        f.write(times_fods())
    for ext, filt in (("ods", "ods"), ("xlsx", "xlsx:Calc MS Excel 2007 XML"), ("xls", "xls:MS Excel 97")):
        soffice(src, filt, work, profile)
        shutil.copy(os.path.join(work, stem + "." + ext), os.path.join(out, stem + "." + ext))


# ---- gnumeric: long texts continued in CONTINUE records (BIFF8 STRING, BIFF5/7 LABEL) ----

def gnumeric_books(out, work):
    import openpyxl
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Hours"
    ws.append(["Employee", "Hours", "Date", "Paid"])
    ws.append([ACCENTED, 40, datetime.datetime(2024, 1, 5), True])
    ws.append(["Lee, Ann", -7.5, datetime.datetime(2024, 1, 5, 13, 45, 30), False])
    ws.append(["Total", "=SUM(B2:B3)", "=C2+1", "=B4>0"])
    ws.append([LONG_TEXT, '=REPT("ab ",3000)', '=REPT("\u00e9\u03a9",2600)', "=1/0"])
    ws.append(['=REPT("x",9000)&"!"', "=A2", '=""', "=NA()"])
    ws["B2"].number_format = "[Magenta]0.00"
    ws["B3"].number_format = "[Red]0.0"
    ws["A8"] = "merged over three"
    ws.merge_cells("A8:C8")
    wb.create_sheet("Rates")["B2"] = 12.75
    src = os.path.join(work, "gnumeric_source.xlsx")
    wb.save(src)
    for name, export in (("gnumeric_biff8.xls", "Gnumeric_Excel:excel_biff8"),
                         ("gnumeric_biff7.xls", "Gnumeric_Excel:excel_biff7"),
                         ("gnumeric_hours.ods", "Gnumeric_OpenCalc:openoffice"),
                         ("gnumeric_hours.xlsx", "Gnumeric_Excel:xlsx2")):
        subprocess.run(["ssconvert", "--recalc", "--export-type=" + export, src, os.path.join(out, name)],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main(out):
    picture = png()
    with tempfile.TemporaryDirectory() as work:
        openpyxl_books(out)
        xlsxwriter_books(out, __import__("io").BytesIO(picture))
        xlwt_books(out)
        libreoffice_books(out, work, picture)
        libreoffice_times_books(out, work)
        gnumeric_books(out, work)
        subprocess.run(["node", os.path.join(HERE, "make_corpus.js"), out, base64.b64encode(picture).decode()],
                       check=True)


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else HERE))

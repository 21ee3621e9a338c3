"""make_rewritten.py [corpus folder]

Writes the workbooks of this folder whose zip was rewritten the way real generators and tools leave it, from a
workbook LibreOffice saved (libreoffice-calc-nogui: soffice --headless --convert-to xlsx, from the flat
OpenDocument file put together below with the helpers of make_corpus.py). CI never runs this (the workbooks are
committed); run it with /usr/bin/python3, then expected_values.py on the .xlsx files it wrote.

  libreoffice_empty_values.xlsx   shared-text cells with an empty value (<v/> and <v></v>) and number cells with
                                  an empty value, as some generators write an empty cell, in a row and columns
                                  past the data
  libreoffice_backslashes.xlsx    every zip entry named with backslashes (xl\\worksheets\\sheet1.xml), as some
                                  Windows tools write them
  libreoffice_no_shared.xlsx      the texts moved into their cells (inline strings) and xl/sharedStrings.xml left
                                  out, while the relationships and the content types still name it; the cells
                                  of the first sheet carry no r attribute
  refused/libreoffice_password.ods  saved by LibreOffice with the password "secret" (a Basic macro in a profile
                                  of its own calls storeToURL with the Password property); no peer reads it
                                  without the password, so tests/platform pins what the program says
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_corpus import FODS_STYLES, NS, row, text_cell, value_cell  # noqa: E402

SHEET1 = "xl/worksheets/sheet1.xml"


def fods():
    people = [("Smith, Jo", 40, "2024-01-05", "01/05/2024", "true"), ("Lee, Ann", 7.5, "2024-01-06", "01/06/2024",
              "false"), ("Jos\u00e9 Mu\u00f1oz", -12.25, "2023-12-31", "12/31/2023", "true")]
    hours = row(*[text_cell(s) for s in ["Employee", "Hours", "Date", "Paid"]]) + "".join(
        row(text_cell(name), value_cell("float", "value", h, "red", shown=str(h)),
            value_cell("date", "date-value", day, "date", shown=shown),
            value_cell("boolean", "boolean-value", paid, "bool", shown=paid.upper()))
        for name, h, day, shown, paid in people)
    rates = row(text_cell("Code"), text_cell("Rate")) + row(text_cell("Night"), value_cell("float", "value", 1.5))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<office:document %s office:version="1.3" '
            'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">%s<office:body><office:spreadsheet>'
            '<table:table table:name="Hours"><table:table-column table:number-columns-repeated="4"/>%s</table:table>'
            '<table:table table:name="Rates"><table:table-column table:number-columns-repeated="2"/>%s</table:table>'
            '</office:spreadsheet></office:body></office:document>' % (NS, FODS_STYLES, hours, rates))


def rewrite(src, dst, change):
    """Copies the zip src to dst, entry by entry in order: change(name, data) gives (name, data) or None."""
    with zipfile.ZipFile(src) as zin, zipfile.ZipFile(dst, "w", zipfile.ZIP_DEFLATED) as zout:
        for info in zin.infolist():
            kept = change(info.filename, zin.read(info))
            if kept:
                zout.writestr(zipfile.ZipInfo(kept[0], info.date_time), kept[1], zipfile.ZIP_DEFLATED)


def empty_values(name, data):
    if name == SHEET1:
        xml = data.decode("utf-8")
        # Row 2 gains empty cells past its data; a row past the last holds only empty values.
        xml = re.sub(r'(<row r="2"[^>]*>.*?)</row>', lambda m: m.group(1) + '<c r="E2" t="s"><v/></c>'
                     '<c r="F2" s="0"><v></v></c></row>', xml, count=1, flags=re.S)
        xml = xml.replace("</sheetData>", '<row r="9"><c r="A9" t="s"><v></v></c><c r="B9"><v/></c>'
                          '<c r="C9" t="n"><v></v></c></row></sheetData>')
        assert 'r="E2"' in xml and 'r="A9"' in xml
        return name, xml.encode("utf-8")
    return name, data


def backslashes(name, data):
    return name.replace("/", "\\"), data


def no_shared(texts):
    def change(name, data):
        if name == "xl/sharedStrings.xml":
            return None
        if name.startswith("xl/worksheets/sheet"):
            xml = data.decode("utf-8")
            xml = re.sub(r'<c ([^>]*?)t="s"([^>]*)><v>(\d+)</v></c>',
                         lambda m: '<c %st="inlineStr"%s><is><t xml:space="preserve">%s</t></is></c>' % (
                             m.group(1), m.group(2), texts[int(m.group(3))]), xml)
            assert 't="s"' not in xml
            if name == SHEET1:
                xml = re.sub(r'(<c) r="[A-Z]+[0-9]+"', r"\1", xml)
            return name, xml.encode("utf-8")
        return name, data
    return change


def shared_texts(path):
    with zipfile.ZipFile(path) as z:
        xml = z.read("xl/sharedStrings.xml").decode("utf-8")
    return [re.sub(r"<[^>]+>", "", si) for si in re.findall(r"<si>(.*?)</si>", xml, re.S)]


MACRO = """<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">
<script:module xmlns:script="http://openoffice.org/2000/script" script:name="Module1" script:language="StarBasic">\
Sub Main
  Dim args(0) As New com.sun.star.beans.PropertyValue
  args(0).Name = &quot;Hidden&quot;
  args(0).Value = True
  doc = StarDesktop.loadComponentFromURL(&quot;%s&quot;, &quot;_blank&quot;, 0, args())
  Dim props(1) As New com.sun.star.beans.PropertyValue
  props(0).Name = &quot;FilterName&quot;
  props(0).Value = &quot;calc8&quot;
  props(1).Name = &quot;Password&quot;
  props(1).Value = &quot;secret&quot;
  doc.storeToURL(&quot;%s&quot;, props())
  doc.close(True)
End Sub
</script:module>
"""


def main(out):
    with tempfile.TemporaryDirectory() as work:
        profile = os.path.join(work, "profile")
        src = os.path.join(work, "rewritten.fods")
        with open(src, "w", encoding="utf-8") as f:
            f.write(fods())
        for filt in ("xlsx:Calc MS Excel 2007 XML", "ods"):
            subprocess.run(["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--convert-to", filt,
                            "--outdir", work, src], check=True, stdout=subprocess.DEVNULL)
        base = os.path.join(work, "rewritten.xlsx")
        rewrite(base, os.path.join(out, "libreoffice_empty_values.xlsx"), empty_values)
        rewrite(base, os.path.join(out, "libreoffice_backslashes.xlsx"), backslashes)
        rewrite(base, os.path.join(out, "libreoffice_no_shared.xlsx"), no_shared(shared_texts(base)))

        # The profile the conversions made holds the Standard library of Basic; its Module1 saves with a password.
        locked = os.path.join(work, "libreoffice_password.ods")
        with open(os.path.join(profile, "user", "basic", "Standard", "Module1.xba"), "w", encoding="utf-8") as f:
            f.write(MACRO % ("file://" + os.path.join(work, "rewritten.ods"), "file://" + locked))
        subprocess.run(["soffice", "-env:UserInstallation=file://" + profile, "--headless",
                        "macro:///Standard.Module1.Main"], check=True, stdout=subprocess.DEVNULL)
        with zipfile.ZipFile(locked) as z:
            assert b"encryption-data" in z.read("META-INF/manifest.xml")
        os.makedirs(os.path.join(out, "refused"), exist_ok=True)
        shutil.copy(locked, os.path.join(out, "refused", "libreoffice_password.ods"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else HERE)

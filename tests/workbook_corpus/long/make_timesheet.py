#!/usr/bin/env python3
# Writes libreoffice_timesheet.ods, a quarter's timesheet as LibreOffice saves it (200 employees x 91 days,
# 18,201 rows; its content.xml inflates some 90 times), and libreoffice_timesheet.ods.summary, what
# LibreOffice reads back from it (the .ods converted to CSV by soffice): the rows, a few sampled rows and
# the column sums. CI never runs this; run it only to make the files again (needs libreoffice-calc-nogui):
#   python3 make_timesheet.py
import csv, datetime, os, subprocess, tempfile, zipfile

here = os.path.dirname(os.path.abspath(__file__))
names = ['Baird, Omar', 'Chen, Li', 'Diaz, Rosa', 'Evans, Kim', 'Fox, Sam']
departments = ['Kitchen', 'Floor', 'Bar', 'Office']
with tempfile.TemporaryDirectory() as tmp:
    source = os.path.join(tmp, 'libreoffice_timesheet.csv')
    with open(source, 'w', newline='') as f:
        w = csv.writer(f)
        w.writerow(['Employee', 'Name', 'Date', 'Department', 'Hours', 'Pay Code', 'Location', 'Rate'])
        start = datetime.date(2026, 1, 1)
        for e in range(200):
            for d in range(91):
                hours = 8 if (d + e) % 7 else 7.5
                w.writerow([1001 + e, names[e % 5], (start + datetime.timedelta(days=d)).isoformat(),
                            departments[e % 4], hours, 'REG', 'Main Street', 15.5])
    subprocess.run(['soffice', '--headless', '--convert-to', 'ods', '--outdir', here, source], check=True,
                   stdout=subprocess.DEVNULL)
    ods = os.path.join(here, 'libreoffice_timesheet.ods')
    # The peer: LibreOffice reads the .ods back and writes what it holds as CSV (dates as it shows them).
    back = os.path.join(tmp, 'back')
    os.mkdir(back)
    subprocess.run(['soffice', '--headless', '--convert-to', 'csv', '--outdir', back, ods], check=True,
                   stdout=subprocess.DEVNULL)
    rows = list(csv.reader(open(os.path.join(back, 'libreoffice_timesheet.csv'), newline='')))
inflated = sum(i.file_size for i in zipfile.ZipFile(ods).infolist() if i.filename == 'content.xml')
with open(ods + '.summary', 'w') as f:
    f.write('# libreoffice_timesheet.ods as LibreOffice reads it back (make_timesheet.py)\n')
    f.write('# content.xml inflates to %d bytes from a file of %d\n' % (inflated, os.path.getsize(ods)))
    f.write('rows\t%d\n' % len(rows))
    for r in (1, 2, 92, 9101, len(rows)):
        f.write('row\t%d\t%s\n' % (r, '\t'.join(rows[r - 1])))
    f.write('sum\tA\t%d\n' % sum(int(r[0]) for r in rows[1:]))
    f.write('sum\tE\t%s\n' % repr(sum(float(r[4]) for r in rows[1:])))
    f.write('sum\tH\t%s\n' % repr(sum(float(r[7]) for r in rows[1:])))

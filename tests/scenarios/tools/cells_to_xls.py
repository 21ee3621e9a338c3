"""cells_to_xls.py <cells file> <workbook.xls>

Writes a legacy .xls workbook (one worksheet, "Sheet1") from the cell description that scenario_workbook
reads (see scenario_workbook.cpp): "<column letters><row> = <value>" per line; a value that reads wholly as a
number is a number, one in double quotes a text without its quotes, anything else a text.
"""
import re
import sys

import xlwt


def main(cells_path, out_path):
    book = xlwt.Workbook()
    sheet = book.add_sheet("Sheet1")
    with open(cells_path, encoding="cp1252", newline="") as f:
        for line_no, line in enumerate(f, 1):
            text = line.strip(" \t\r\n")
            if not text or text.startswith("#"):
                continue
            ref, sep, value = text.partition("=")
            if not sep:
                sys.exit(f"{cells_path} line {line_no}: no '='")
            m = re.fullmatch(r"([A-Za-z]+)([0-9]+)", ref.strip())
            if not m:
                sys.exit(f"{cells_path} line {line_no}: bad cell {ref.strip()}")
            col = 0
            for ch in m.group(1).upper():
                col = col * 26 + ord(ch) - ord("A") + 1
            row = int(m.group(2))
            value = value.strip(" \t")
            if len(value) >= 2 and value[0] == '"' and value[-1] == '"':
                cell = value[1:-1]
            else:
                try:
                    cell = float(value)
                except ValueError:
                    cell = value
            sheet.write(row - 1, col - 1, cell)
    book.save(out_path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: cells_to_xls.py <cells file> <workbook.xls>")
    main(sys.argv[1], sys.argv[2])

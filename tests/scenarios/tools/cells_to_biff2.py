# cells_to_biff2.py <cells file> <workbook.xls>
#
# Writes an Excel 2.1 worksheet (BIFF2: the records alone, no compound file around them), as report writers
# export "Excel 2.1", from the cell description that scenario_workbook reads (see scenario_workbook.cpp):
# "<column letters><row> = <value>" per line; a value that reads wholly as a number is a number (a whole
# number from 0 to 65535 an INTEGER record, as Excel 2.1 writes it, any other a NUMBER), one in double quotes
# a text without its quotes, anything else a text; "=<formula> -> <result>" is a formula saved with its result
# (a number, a text in double quotes, TRUE or FALSE, or an error such as #DIV/0!), whose tokens are that
# result as a constant. The file saves every formula's result, so a formula without "-> <result>" is refused.
# The cells file is in Windows-1252, as the program's texts are, and so are the file's texts (CODEPAGE).
# Inside a text in double quotes, "\xHH" stands for the character of that code (a NUL is kept as it is).
import re
import struct
import sys

NUMBER = re.compile(r'^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$')
ERRORS = {'#NULL!': 0x00, '#DIV/0!': 0x07, '#VALUE!': 0x0F, '#REF!': 0x17, '#NAME?': 0x1D, '#NUM!': 0x24,
          '#N/A': 0x2A}


def record(rid, data):
    return struct.pack('<HH', rid, len(data)) + data


def text(s, where):
    if len(s) > 255:
        sys.exit(f'{where}: an Excel 2.1 text holds at most 255 characters')
    return bytes([len(s)]) + s


def unescaped(s):
    return re.sub(rb'\\x([0-9A-Fa-f]{2})', lambda m: bytes([int(m.group(1), 16)]), s)


def cell_records(row, col, value, where):
    """The records of one cell: row and column, the cell attributes (format 0, General), the value."""
    head = struct.pack('<HH', row, col) + b'\0\0\0'
    if value.startswith(b'='):
        m = re.match(rb'^(=.*?)(?:[ \t]+->[ \t]+(.*))?$', value)
        result = m.group(2)
        if result is None:
            sys.exit(f"{where}: an Excel 2.1 file saves every formula with its result; give it with '-> <result>'")
        string = b''
        if result.startswith(b'"') and result.endswith(b'"') and len(result) >= 2:
            saved, tokens = b'\0\0\0\0\0\0\xff\xff', b'\x17' + text(result[1:-1], where)
            string = record(0x0007, text(result[1:-1], where))
        elif result in (b'TRUE', b'FALSE'):
            flag = 1 if result == b'TRUE' else 0
            saved, tokens = bytes([1, 0, flag, 0, 0, 0, 0xff, 0xff]), bytes([0x1D, flag])
        elif result.decode('latin-1') in ERRORS:
            code = ERRORS[result.decode('latin-1')]
            saved, tokens = bytes([2, 0, code, 0, 0, 0, 0xff, 0xff]), bytes([0x1C, code])
        elif NUMBER.match(result.decode('latin-1')):
            saved = struct.pack('<d', float(result))
            tokens = b'\x1f' + saved
        else:
            sys.exit(f'{where}: a formula result is a number, a text in double quotes, TRUE, FALSE or an error')
        return record(0x0006, head + saved + bytes([0, len(tokens)]) + tokens) + string
    if value.startswith(b'"') and value.endswith(b'"') and len(value) >= 2:
        return record(0x0004, head + text(unescaped(value[1:-1]), where))
    if NUMBER.match(value.decode('latin-1')):
        number = float(value)
        if number.is_integer() and 0 <= number <= 65535:
            return record(0x0002, head + struct.pack('<H', int(number)))
        return record(0x0003, head + struct.pack('<d', number))
    return record(0x0004, head + text(value, where))


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: cells_to_biff2.py <cells file> <workbook.xls>')
    cells_path, out_path = sys.argv[1], sys.argv[2]
    cells = {}
    with open(cells_path, 'rb') as f:
        for line_no, line in enumerate(f, 1):
            line = line.strip(b' \t\r\n')
            if not line or line.startswith(b'#'):
                continue
            m = re.match(rb'^([A-Za-z]+)([0-9]+)[ \t]*=[ \t]*(.*)$', line)
            if not m:
                sys.exit(f"{cells_path} line {line_no}: expected '<cell> = <value>'")
            col = 0
            for letter in m.group(1).upper():
                col = col * 26 + letter - ord('A') + 1
            row = int(m.group(2))
            if row < 1 or row > 16384 or col > 256:
                sys.exit(f'{cells_path} line {line_no}: cell {m.group(1).decode()}{row} is outside an Excel 2.1 sheet')
            cells[(row - 1, col - 1)] = (m.group(3), f'{cells_path} line {line_no}')
    # BOF (Excel 2.1, worksheet), CODEPAGE (Excel's Windows-1252), the one number format, DIMENSIONS, the
    # cells row by row, EOF.
    out = record(0x0009, struct.pack('<HH', 2, 0x0010)) + record(0x0042, struct.pack('<H', 0x8001))
    out += record(0x001E, text(b'General', 'the number format'))
    rows = [r for r, _ in cells] or [0]
    cols = [c for _, c in cells] or [0]
    out += record(0x0000, struct.pack('<HHHH', min(rows), max(rows) + 1, min(cols), max(cols) + 1))
    for (row, col) in sorted(cells):
        value, where = cells[(row, col)]
        out += cell_records(row, col, value, where)
    out += record(0x000A, b'')
    with open(out_path, 'wb') as f:
        f.write(out)


main()

#!/usr/bin/env python3
"""Writes the input files of the Time Manager scenario cases (all five forms) from the column values below.

Run from anywhere: python3 tests/scenarios/time_manager_v2_x/make_records.py. The files it writes are committed;
this script only documents how they were made (which value sits in which column) and remakes them.
Unused columns are filled with marker texts so that a wrong position shows up in the output.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCEN = os.path.dirname(HERE)

NAMES = (['EMPL', 'LNAME', 'BADGE', 'DEPT', 'WAGE']
         + [n for i in range(1, 10) for n in ('DEPT%d' % i, 'WAGE%d' % i)]
         + ['PR_RULE', 'CLOCK', 'RESTRICT', 'SCHEDULE', 'AUTO']
         + ['USER%d' % i for i in range(1, 13)]
         + ['WRKDEPT', 'DEPT_1', 'DEPT_2', 'DEPT_3', 'R']
         + ['H%d' % i for i in range(1, 51)])


def widths(badge, value):
    return ([10, 30, badge, 15, value] + [15, value] * 9 + [10] * 5 + [33] * 12 + [15, 12, 12, 12, value]
            + [value] * 50)


W28 = widths(10, 8)   # v2.8, v2.8 csv, v1.8
W2X = widths(11, 10)  # v2.x, v2.0
assert len(NAMES) == 95 and sum(W28) == 1185 and sum(W2X) == 1308


def filler(name):
    if name.startswith('WAGE'):
        return '9.99'
    if name.startswith('USER'):
        return 'user ' + name[4:]
    if name in ('PR_RULE', 'CLOCK', 'RESTRICT', 'SCHEDULE', 'AUTO'):
        return name[:4]
    if name.startswith('DEPT') and name != 'DEPT':
        return 'X' + name[4:]
    return ''


def values(cols, heading=False):
    out = []
    for n in NAMES:
        if heading:
            out.append(n.lower() if heading == 'lower' else n)
        else:
            out.append(cols.get(n, filler(n)))
    return out


def fixed(cols, w, heading=False, right=()):
    s = ''
    for n, v, width in zip(NAMES, values(cols, heading), w):
        v = v.rjust(width) if n in right else v.ljust(width)
        assert len(v) == width, (n, v)
        s += v
    return s


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data.encode('cp1252'))


def case(slug, name, file):
    return os.path.join(SCEN, slug, name, 'input', file)


# ---- records -----------------------------------------------------------------------------------------------
SMITH = {'EMPL': '0000000012', 'LNAME': 'SMITH ANN', 'BADGE': '00000004512', 'DEPT': '0110205ABC',
         'WRKDEPT': '0320417XYZ', 'R': '12.5', 'H1': '40', 'H2': '2.5', 'H3': '1234.5', 'H4': '8', 'H5': '3.25',
         'H6': '0.00', 'H7': '.25', 'H9': '100'}
JONES = {'EMPL': '0000000077', 'LNAME': 'JONES BOB', 'BADGE': '00000000077', 'DEPT': '7',
         'WRKDEPT': '0000000000', 'R': '0', 'H1': '8', 'H50': '1.5'}
BLANK = {'EMPL': '0000000099', 'LNAME': 'BLANK CY', 'BADGE': '00000000099', 'DEPT': '0110205ABC', 'R': ''}

# "Time Manager v2.x": heading record, three records, records of 1312 (1308 + two blanks + CR LF).
def v2x(cols, heading=False):
    return fixed(cols, W2X, heading, right=('H3',)) + '  \r\n'

write(case('time_manager_v2_x', 'breakout', 'tm2x.dat'),
      v2x({}, True) + v2x(SMITH) + v2x(JONES) + v2x(BLANK))
# The same with a last record cut off after 700 characters.
write(case('time_manager_v2_x', 'short_last_record', 'tm2x.dat'),
      v2x({}, True) + v2x(SMITH) + v2x(JONES)[:700])

# "Time Manager v2.0": no heading; each record of 1310 begins with the two characters before EMPL.
def v20(cols):
    return '\r\n' + fixed(cols, W2X)

write(case('time_manager_v2_0', 'first_record_converted', 'tm20.dat'),
      v20({'EMPL': '0000000301', 'LNAME': 'FIRST FAY', 'BADGE': '00000000888', 'DEPT': 'HOME',
           'WRKDEPT': 'WORKED', 'R': '15.125', 'H1': '7.5', 'H2': '20'})
      + v20({'EMPL': '0000000302', 'LNAME': 'SECOND SAL', 'BADGE': '00000000999', 'DEPT': 'HOME',
             'WRKDEPT': 'WORKED', 'R': '9', 'H1': '32', 'H3': '4'}))

# "Time Manager v1.8": heading record, records of 1187 (1185 + CR LF).
def v18(cols, heading=False):
    return fixed(cols, W28, heading) + '\r\n'

write(case('time_manager_v1_8', 'shift_with_blank', 'tm18.sdf'),
      v18({}, True) + v18({'EMPL': '0000000012', 'LNAME': 'SMITH ANN', 'BADGE': '0000004512',
                           'DEPT': '0110205ABC', 'WRKDEPT': '0320417XYZ', 'R': '12.5', 'H1': '40', 'H2': '2.5',
                           'H3': '1234.5', 'H7': '.25'}))

# "Time Manager v2.8": a heading line, then lines of 1185; the second record is split after 600 characters
# and its continuation begins with a marker character that is dropped; an empty line ends the file.
def v28(cols, heading=False):
    return fixed(cols, W28, 'lower' if heading else False)

R1 = v28({'EMPL': '0000000401', 'LNAME': 'ALPHA AL', 'BADGE': '0000000041', 'DEPT': 'HOME1',
          'WRKDEPT': '  WORK1  ', 'R': '10', 'H1': '40', 'H5': '5'})
R2 = v28({'EMPL': '0000000402', 'LNAME': 'BETA BEA', 'BADGE': '0000000042', 'DEPT': 'HOME2',
          'WRKDEPT': 'WORK2', 'R': 'n/a', 'H1': '38.75', 'H5': '1.25', 'H30': '6'})
R3 = v28({'EMPL': '0000000403', 'LNAME': 'GAMMA GUS', 'BADGE': '0000000043', 'DEPT': 'HOME3',
          'WRKDEPT': 'WORK3', 'R': '11.255', 'H5': '2'})
write(case('time_manager_v2_8', 'split_record', 'tm28.txt'),
      v28({}, True) + '\r\n' + R1 + '\r\n' + R2[:600] + '\r\n' + '>' + R2[600:] + '\r\n' + R3 + '\r\n' + '\r\n')
# A last line that is short, with no line after it to complete it.
write(case('time_manager_v2_8', 'short_last_record', 'tm28.txt'),
      v28({}, True) + '\r\n' + R1 + '\r\n' + R3[:900] + '\r\n')

# "Time Manager v2.8 csv": a heading line, then 95 fields per line. The home department is unquoted in the
# first record (0110205 reads as the number 110205) and quoted in the second; the badge of the first record
# has 12 characters (its first 10 are kept); the third record ends after 50 fields.
def csv(fields):
    return ','.join(fields) + '\r\n'

c1 = values({'EMPL': '12', 'LNAME': '"SMITH, ANN"', 'BADGE': '000000004512', 'DEPT': '0110205',
             'WRKDEPT': '"0320417XYZ"', 'R': '12.5', 'H1': '40', 'H2': '2.5', 'H3': '1234.5'})
c2 = values({'EMPL': '77', 'LNAME': 'JONES BOB', 'BADGE': '77', 'DEPT': '"0110205ABC"',
             'WRKDEPT': 'W1', 'R': 'abc', 'H7': '.25', 'H4': '8'})
c3 = values({'EMPL': '88', 'LNAME': 'CUT CAL', 'BADGE': '88', 'DEPT': '1', 'R': '9', 'H1': '8'})[:50]
write(case('time_manager_v2_8_csv', 'breakout', 'tm28.csv'),
      csv(n.lower() for n in NAMES) + csv(c1) + csv(c2) + csv(c3))

# "Time Manager v2.8" line lengths: a line of exactly 1185 characters stands alone (its last column ends at the
# line end); a line of 1184 is joined with the next line without that line's first character ("#"); the last
# line lacks its line end.
LA = v28({'EMPL': '0000000501', 'LNAME': 'LEN A', 'H5': '5', 'H50': '50'.rjust(8)})
LB = v28({'EMPL': '0000000502', 'LNAME': 'LEN B', 'H50': '1.5'})
LC = v28({'EMPL': '0000000503', 'LNAME': 'LEN C', 'H1': '3'})
assert len(LA) == 1185 and LA.endswith('50') and LB.endswith(' ')
write(case('time_manager_v2_8', 'line_lengths', 'tm28.txt'),
      v28({}, True) + '\r\n' + LA + '\r\n' + LB[:1184] + '\r\n' + '#' + LB[1184:] + '\r\n' + LC)

# "Time Manager v2.8" with a short heading line: the heading is joined with the first data line (without its
# first character), so that record is not converted. The next record is spread over three lines: the first two
# (600 characters, then "<" and 400 more) are joined and cut as they stand (columns past character 1000 are
# blank); the third line is a whole record of its own.
SA = v28({'EMPL': '0000000601', 'LNAME': 'HIDDEN HAL', 'R': '10', 'H5': '9'})
SB = v28({'EMPL': '0000000602', 'LNAME': 'SPLIT SUE', 'R': '12', 'H1': '4', 'H5': '1.5', 'H40': '7'})
SC = v28({'EMPL': '0000000603', 'LNAME': 'THIRD TIA', 'H5': '2.25'})
write(case('time_manager_v2_8', 'short_heading', 'tm28.txt'),
      'empl,lname,badge' + '\r\n' + SA + '\r\n' + SB[:600] + '\r\n' + '<' + SB[600:1000] + '\r\n' + SC + '\r\n')

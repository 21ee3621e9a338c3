#!/usr/bin/env python3
"""Scale check: what every system's reader costs a line written, at two sizes of its input.

usage: bench/scale_check.py [--build BUILD] [--jobs N] [--lines SMALL LARGE] [--top N] [--limit RATIO]
                            [--side-files COPIES] [slug ...]

For each system (every folder of tests/scenarios, or the slugs given) one scenario case that converts
("ready for import") is grown to many records: the lines of its input file (or the rows of the workbook its
make_input.sh makes from a .cells description) are cut into a heading, a body and a closing part, and the
body is repeated. The cut is the first, fewest heading and closing lines first, for which the grown input
still converts and the import lines grow by the same number with every copy of the body (the rules of the
system read every copy as they read the first: an employee block, a record). The grown input is converted at
two sizes (about SMALL and LARGE import lines) under callgrind, which counts the instructions of every
thread; the difference of the two counts over the difference of the import lines is what one more line
costs, startup and side files left out.

Beside it stands what one more byte of the grown input costs (the same difference over the difference of
the input's bytes): a reader reads every byte of its input, and the systems' inputs carry from a few bytes
to over a thousand for each import line, so the cost a line also tells how much input a line stands for. A
workbook's bytes are counted as packed in its file.

With --side-files, the cost a line is measured again with every side file of the case (each text file of
its input folder but the input itself: a rate file, an employee map, a cross-reference) made COPIES times as
long, its lines after the first repeated: a reader that searches such a file from its top for every record
costs more a line the longer the file is, which inputs grown alone do not show. The systems whose cost a
line grows by more than a tenth are named.

For a workbook, the share of the cost a line spent unpacking it (the inflating of its parts and their
check sums, in ISA-L or, where libzip inflates, in zlib; counted in the run's own callgrind output) stands
beside it: the part no change of the program's own code can lower, and the systems whose unpacking alone
costs more than LIMIT times ADP.csv a line are named.

The table lists the systems by that cost, dearest first, with its ratio to ADP.csv's cost measured the same
way, and the systems that could not be grown (and why). The exit status is 1 when a system costs more than
LIMIT (default 2) times ADP.csv's cost a line, else 0. Needs valgrind (scripts/install-deps.sh installs it).
"""
import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCENARIOS = os.path.join(HERE, '..', 'tests', 'scenarios')
READY = b'The file is now ready for import into Corvantis.'
TIMEOUT = 600
# Output files that are no import file: the audit trail, exception files and the other side outputs.
NOT_IMPORT = re.compile(r'^(Zentio_Audit|.*Exception|.*Check|Management)', re.IGNORECASE)
# The first bytes of a packed file (an .xlsx, an .xls): no lines to grow.
PACKED = (b'PK\x03\x04', b'\xd0\xcf\x11\xe0')
# One system measured: its cost a line (None where it was not measured, `note` saying why), the import lines
# of the two sizes, its cost a byte read, its cost a line with its side files grown (None where not) and
# what it spent a line unpacking a workbook (0 for text).
Result = collections.namedtuple('Result',
                                'slug case cost lines_small lines_large note byte_cost side_cost unpack_cost',
                                defaults=(None, None, 0))
# The libraries whose instructions are a workbook's unpacking: ISA-L, or zlib where libzip inflates (inflate
# and crc32).
UNPACKING = re.compile(r'/lib(isal|z)\.so')


def object_costs(path):
    """The instructions a callgrind output file counts in each object (program or library) itself."""
    names, costs, current, after_call = {}, collections.Counter(), None, False
    with open(path, 'rb') as f:
        for raw in f:
            line = raw.decode('utf-8', 'replace').rstrip('\n')
            if after_call:  # the cost of a call: counted where it was spent
                after_call = False
                continue
            if line.startswith(('ob=', 'cob=')):
                m = re.match(r'c?ob=(?:\((\d+)\))?\s*(.*)', line)
                key, name = m.group(1), m.group(2)
                if key is not None and name:
                    names[key] = name
                if line.startswith('ob='):
                    current = names.get(key, name) if key is not None else name
            elif line.startswith('calls='):
                after_call = True
            elif line[:1].isdigit() or line[:1] in '+-*':
                fields = line.split()
                if len(fields) >= 2:
                    costs[current] += int(fields[1])
    return costs


def read_ini(path):
    values = {}
    with open(path, 'rb') as f:
        for raw in f.read().decode('cp1252').splitlines():
            line = raw.strip()
            if not line or line.startswith('#') or '=' not in line:
                continue
            key, value = line.split('=', 1)
            value = value.strip()
            if len(value) >= 2 and value[0] == value[-1] == '"':
                value = value[1:-1]
            values[key.strip()] = value
    return values


class Case:
    """A scenario case copied into a folder of its own, its input made where make_input.sh makes it."""

    def __init__(self, source, build):
        self.source = source
        self.build = build
        self.ini = read_ini(os.path.join(source, 'case.ini'))
        folder = self.ini.get('output_folder', r'C:\out')
        self.out_rel = re.sub(r'^[Cc]:\\*', '', folder).replace('\\', '/')
        self.cells = None  # the .cells description its workbook is made from (make_input.sh)
        make = os.path.join(source, 'make_input.sh')
        if os.path.exists(make):
            with open(make) as f:
                m = re.search(r'"\$SCENARIO_WORKBOOK"\s+(--\S+\s+)?(\S+\.cells)\s', f.read())
            if m and '$' not in m.group(2):
                self.cells = (m.group(2),)

    def input_name(self):
        """The input file inside input/, by the window's entries."""
        for key in ('CvInputFile', 'filInput'):
            if key in self.ini:
                return re.split(r'[\\/]', self.ini[key])[-1]
        names = os.listdir(os.path.join(self.source, 'input')) if os.path.isdir(
            os.path.join(self.source, 'input')) else []
        return names[0] if len(names) == 1 else None

    def run(self, work, body_copies=None, split=None, counted=False, side_copies=1):
        """Runs the case (its input grown as `split` says, the body `body_copies` times, its side files
        `side_copies` times as long); returns (exit status, ready, import lines, instructions or None)."""
        case = os.path.join(work, 'case')
        drive = os.path.join(work, 'drive')
        shutil.rmtree(work, ignore_errors=True)
        shutil.copytree(self.source, case, symlinks=True)
        os.makedirs(os.path.join(case, 'input'), exist_ok=True)
        if split is not None:
            self.grow(case, body_copies, split)
        if os.path.exists(os.path.join(case, 'make_input.sh')):
            env = dict(os.environ, SCENARIO_WORKBOOK=os.path.join(self.build, 'tests', 'scenarios',
                                                                  'scenario_workbook'),
                       SCENARIO_SYSTEM_DIR=os.path.dirname(self.source))
            subprocess.run(['sh', './make_input.sh'], cwd=case, env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if side_copies > 1:
            self.grow_side_files(case, side_copies)
        runner = os.path.join(self.build, 'zentio-run')
        command = [runner, case, drive]
        count_file = os.path.join(work, 'callgrind.out')
        if counted:
            command = ['valgrind', '--tool=callgrind', '--callgrind-out-file=' + count_file] + command
        env = dict(os.environ, LC_ALL='C', TZ='UTC')
        p = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                           timeout=TIMEOUT)
        self.input_bytes = sum(
            os.path.getsize(os.path.join(root, name))
            for root, _, names in os.walk(os.path.join(case, 'input')) for name in names
            if os.path.isfile(os.path.join(root, name)))
        instructions = None
        self.unpacked = 0
        if counted:
            m = re.search(rb'Collected : (\d+)', p.stderr)
            instructions = int(m.group(1)) if m else None
            if instructions is not None and os.path.exists(count_file):
                self.unpacked = sum(n for name, n in object_costs(count_file).items()
                                    if name and UNPACKING.search(name))
        transcript = os.path.join(drive, 'transcript.txt')
        ready = os.path.exists(transcript) and READY in open(transcript, 'rb').read()
        lines = 0
        out = os.path.join(drive, self.out_rel)
        if os.path.isdir(out):
            for name in os.listdir(out):
                path = os.path.join(out, name)
                if os.path.isfile(path) and not NOT_IMPORT.match(name) and not name.startswith('.'):
                    with open(path, 'rb') as f:
                        lines += f.read().count(b'\n')
        return p.returncode, ready, lines, instructions

    def units(self):
        """The input's units that a split cuts: its lines (with their line ends), or its workbook rows."""
        if self.cells:
            rows = {}
            with open(os.path.join(self.source, self.cells[0]), 'rb') as f:
                for raw in f.read().decode('cp1252').splitlines():
                    m = re.match(r'\s*([A-Z]+)(\d+)\s*=(.*)$', raw)
                    if m:
                        rows.setdefault(int(m.group(2)), []).append((m.group(1), m.group(3)))
            return sorted(rows.items())
        name = self.input_name()
        if name is None:
            return None
        path = os.path.join(self.source, 'input', name)
        if not os.path.isfile(path):
            return None
        with open(path, 'rb') as f:
            data = f.read()
        if data[:4] in PACKED:
            return None
        return data.splitlines(keepends=True)

    def side_files(self, case):
        """The text files of the case's input folder but its input."""
        folder = os.path.join(case, 'input')
        main = self.input_name()
        found = []
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            path = os.path.join(folder, name)
            if name == main or not os.path.isfile(path):
                continue
            with open(path, 'rb') as f:
                head = f.read(8)
            if head[:4] in PACKED:
                continue
            found.append(path)
        return found

    def grow_side_files(self, case, copies):
        for path in self.side_files(case):
            with open(path, 'rb') as f:
                lines = f.read().splitlines(keepends=True)
            if len(lines) < 2:
                continue
            end = lines[0][len(lines[0].rstrip(b'\r\n')):] or b'\r\n'
            if not lines[-1].endswith((b'\n', b'\r')):
                lines[-1] += end
            with open(path, 'wb') as f:
                f.write(b''.join(lines + lines[1:] * (copies - 1)))

    def grow(self, case, copies, split):
        head, tail = split
        units = self.units()
        body = units[head:len(units) - tail]
        if self.cells:
            first, last = body[0][0], body[-1][0]
            span = last - first + 1
            rows = units[:head] + [(r + k * span, cells) for k in range(copies) for r, cells in body]
            rows += [(r + (copies - 1) * span, cells) for r, cells in units[len(units) - tail:]]
            text = ''.join('%s%d =%s\n' % (col, r, value) for r, cells in rows for col, value in cells)
            with open(os.path.join(case, self.cells[0]), 'wb') as f:
                f.write(text.encode('cp1252'))
            return
        data = b''.join(units[:head] + body * copies + units[len(units) - tail:])
        with open(os.path.join(case, 'input', self.input_name()), 'wb') as f:
            f.write(data)


def candidate_cases(slug):
    folder = os.path.join(SCENARIOS, slug)
    names = sorted(n for n in os.listdir(folder) if os.path.exists(os.path.join(folder, n, 'case.ini')))
    # The case named basic first, then the others in order.
    return [os.path.join(folder, n) for n in sorted(names, key=lambda n: (n != 'basic', n))]


def measure(slug, build, small, large, scratch, side_copies=1):
    """The Result of one system."""
    work = os.path.join(scratch, slug)
    notes = []
    for source in candidate_cases(slug):
        case = Case(source, build)
        try:
            code, ready, lines, _ = case.run(work)
        except (subprocess.SubprocessError, OSError) as e:
            notes.append('%s: %s' % (os.path.basename(source), e))
            continue
        if code != 0 or not ready or lines == 0:
            continue
        units = case.units()
        if not units or len(units) < 1:
            notes.append('%s: no text input or .cells workbook to grow' % os.path.basename(source))
            continue
        n = len(units)
        splits = sorted(((h, t) for h in range(0, min(n, 8)) for t in range(0, min(n - h, 5)) if n - h - t >= 1),
                        key=lambda s: (s[0] + s[1], s[0]))
        for split in splits:
            try:
                grown = [case.run(work, k, split) for k in (1, 2, 3)]
            except (subprocess.SubprocessError, OSError):
                continue
            if not all(c == 0 and r for c, r, _, _ in grown):
                continue
            step = grown[1][2] - grown[0][2]
            if step <= 0 or grown[2][2] - grown[1][2] != step:
                continue
            k1 = max(2, -(-small // step))
            k2 = max(k1 + 1, -(-large // step))
            try:
                c1, r1, l1, i1 = case.run(work, k1, split, counted=True)
                b1, u1 = case.input_bytes, case.unpacked
                c2, r2, l2, i2 = case.run(work, k2, split, counted=True)
                b2, u2 = case.input_bytes, case.unpacked
            except (subprocess.SubprocessError, OSError) as e:
                return Result(slug, os.path.basename(source), None, 0, 0, 'the count failed: %s' % e)
            if i1 is None or i2 is None or l2 <= l1:
                shutil.rmtree(work, ignore_errors=True)
                return Result(slug, os.path.basename(source), None, l1, l2, 'the count failed')
            per_byte = (i2 - i1) / (b2 - b1) if b2 > b1 else None
            note = 'split %d+%d' % split
            side_cost = None
            if side_copies > 1 and case.side_files(case.source):
                try:
                    s1 = case.run(work, k1, split, counted=True, side_copies=side_copies)
                    s2 = case.run(work, k2, split, counted=True, side_copies=side_copies)
                except (subprocess.SubprocessError, OSError):
                    s1 = s2 = (1, False, 0, None)
                if s1[:3] == (0, True, l1) and s2[:3] == (0, True, l2) and s1[3] and s2[3]:
                    side_cost = (s2[3] - s1[3]) / (l2 - l1)
                else:
                    note += '; side files grown: not measured (the run differs)'
            shutil.rmtree(work, ignore_errors=True)
            return Result(slug, os.path.basename(source), (i2 - i1) / (l2 - l1), l1, l2, note, per_byte,
                          side_cost, (u2 - u1) / (l2 - l1))
        notes.append('%s: no cut of its input grows it evenly' % os.path.basename(source))
    shutil.rmtree(work, ignore_errors=True)
    return Result(slug, None, None, 0, 0, '; '.join(notes) or 'no case converts')


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--build', default=os.path.join(HERE, '..', 'build'))
    ap.add_argument('--jobs', type=int, default=4)
    ap.add_argument('--lines', type=int, nargs=2, default=(2000, 8000), metavar=('SMALL', 'LARGE'))
    ap.add_argument('--top', type=int, default=10)
    ap.add_argument('--limit', type=float, default=2.0)
    ap.add_argument('--side-files', type=int, default=1, metavar='COPIES')
    ap.add_argument('slugs', nargs='*')
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    slugs = args.slugs or sorted(
        d for d in os.listdir(SCENARIOS) if os.path.isdir(os.path.join(SCENARIOS, d)) and d != 'tools')
    if 'adp_csv' not in slugs:
        slugs.insert(0, 'adp_csv')
    scratch = tempfile.mkdtemp(prefix='zentio-scale.')
    results = []
    try:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            futures = [pool.submit(measure, s, build, args.lines[0], args.lines[1], scratch, args.side_files)
                       for s in slugs]
            for f in concurrent.futures.as_completed(futures):
                r = f.result()
                results.append(r)
                print('%-34s %s' % (r.slug, '%.0f' % r.cost if r.cost is not None else '-'), file=sys.stderr,
                      flush=True)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    by_slug = {r.slug: r for r in results}
    reference, byte_reference = by_slug['adp_csv'].cost, by_slug['adp_csv'].byte_cost
    measured = sorted((r for r in results if r.cost is not None), key=lambda r: -r.cost)
    print('instructions per import line written and per byte of input read (callgrind, every thread; the '
          'difference of two sizes)')
    print('ADP.csv: %s a line, %s a byte' % ('%.0f' % reference if reference else 'not measured',
                                             '%.0f' % byte_reference if byte_reference else 'not measured'))
    print('%-34s %-34s %10s %7s %9s %7s %8s %15s  %s' %
          ('system', 'case', 'per line', 'x ADP', 'per byte', 'x ADP', 'unpack', 'lines', 'cut'))
    over, over_bytes = [], []
    for i, (slug, case, cost, l1, l2, note, byte_cost, _, unpack_cost) in enumerate(measured):
        ratio = cost / reference if reference else 0
        byte_ratio = byte_cost / byte_reference if byte_cost and byte_reference else None
        if ratio > args.limit:
            over.append(slug)
        if byte_ratio is not None and byte_ratio > args.limit:
            over_bytes.append(slug)
        if i < args.top or ratio > args.limit or slug == 'adp_csv':
            by_byte = '%9.0f %7.2f' % (byte_cost, byte_ratio) if byte_ratio is not None else '%17s' % '-'
            unpack = '%8.0f' % unpack_cost if unpack_cost else '%8s' % '-'
            print('%-34s %-34s %10.0f %7.2f %s %s %7d-%-7d  %s' %
                  (slug, case, cost, ratio, by_byte, unpack, l1, l2, note))
    missing = [r for r in results if r.cost is None]
    if missing:
        print('\nnot measured (%d):' % len(missing))
        for slug, case, _, _, _, note, _, _, _ in sorted(missing):
            print('  %-32s %s' % (slug, note))
    print('\n%d systems measured; %d above %.1f times ADP.csv a line%s' %
          (len(measured), len(over), args.limit, (': ' + ', '.join(over)) if over else ''))
    print('%d above %.1f times ADP.csv a byte read%s' %
          (len(over_bytes), args.limit, (': ' + ', '.join(over_bytes)) if over_bytes else ''))
    unpacking = [r for r in measured if r.unpack_cost]
    if reference and unpacking:
        beyond = [r.slug for r in unpacking if r.unpack_cost > args.limit * reference]
        print('%d read zipped workbooks; unpacking alone costs more than %.1f times ADP.csv a line for %d%s' %
              (len(unpacking), args.limit, len(beyond), (': ' + ', '.join(beyond)) if beyond else ''))
    if args.side_files > 1:
        sided = [r for r in measured if r.side_cost is not None]
        grows = [r for r in sided if r.side_cost > 1.1 * r.cost]
        print('\nside files %d times as long, measured for %d systems; the cost a line grows by more than a '
              'tenth for %d%s' % (args.side_files, len(sided), len(grows), ':' if grows else ''))
        for r in sorted(grows, key=lambda r: -r.side_cost / r.cost):
            print('  %-32s %10.0f -> %.0f a line' % (r.slug, r.cost, r.side_cost))
    return 1 if over else 0


if __name__ == '__main__':
    sys.exit(main())

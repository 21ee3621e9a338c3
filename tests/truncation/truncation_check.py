#!/usr/bin/env python3
"""Truncation check: every scenario case's input cut short, as a full disk or an interrupted copy leaves it.

usage: truncation_check.py --runner zentio-run --modes open_modes --allowed allowed.txt
                          [--requires-next requires_next.txt] [--words-pending words_pending.txt]
                          --work DIR CASE...

For each case whose complete input converts ("ready for import"), the input file is cut at several points
inside a record and the case is run again. Each cut must either stop the run (no "ready for import" and no
file left in C:\\out) or give exactly the files of the complete input (the cut fell where nothing is read).
A run that says "ready for import" with other files, crashes, hangs or leaves a file behind fails. A cut that
stops the run must say so in the words of a file cut short (stop_check.py): name the line the cut fell in, or
the end of the file after it, quote only what stands there, and advise exporting or copying the file again.

Where the cuts fall:
  - fixed-length records (the system reads its input in record mode): inside the last record (after its first
    character, in its middle, one character before its end; the record being the characters of its layout,
    without blanks that pad its line) and inside a middle record;
  - records of lines: inside the last line that gives the import something (found by leaving lines off the
    end until the import changes): inside each value but the line's last one ("mid"), and right after each
    value but the last ("end"); in a line of fixed positions (no commas, tabs or bars) inside its last value
    too. A cut inside the last value of a delimited line cannot be told from a shorter value and is not made.
  - the first characters of that line and of the input's last line ("first"): a fragment at the very end, too
    short to show what kind of line it is, is never passed over as a line the rules skip;
  - right after the last line that requires a further one ("after-line"), line end included: a job total
    without its figures line, the first line of a record written over two. requires_next.txt names those
    lines per system; such a cut must stop the run.
  - fixed-length records saved trimmed ("trimmed-last"): the trailing blanks of every line removed, as editors
    and many exporters save such files, and the last record without its line end. Where its line still
    reaches the last position its layout reads (open_modes works it out from the fields the reader takes;
    for a record of values separated by blanks, where it holds them all; for a chain of codes closed by a
    "z" code, where it ends with that code) the run gives exactly the complete input's files; where it ends
    before a field read, the run stops. A file of records written without line ends has its last record
    after the whole records before it.

The input saved as Unicode text (UTF-16 with its byte-order mark) is cut too, at the first and the last cut
above ("utf16-at"): each must give exactly what the plain cut gives, transcript included, since the program
reads the decoded characters. And it is cut inside the character at the first cut ("utf16-half", half a
character at the end of a marked file): that stops the run or gives the complete input's files, as any cut.
An input saved with a mark already is cut only as it is.

allowed.txt names the cuts that may give other files and still be complete by the system's layout:
  <slug> <kind> <reason>      kind: mid, end, first, after-line, fixed-last, fixed-middle, or * for every
                              kind; <kind>@<n> is only the cut after the n-th character of its line; for a
                              record of values separated by blanks, <kind>@after-values is only a cut after
                              the record's last value (the values whole, blanks after them cut), and
                              <kind>@in-last-value only one inside that value (part of it left), wherever
                              the record's blanks put them
Only the end of the data cuts a record: a cut that leaves a complete line before it is never made inside the
data, so every cut is at the end. requires_next.txt names the lines after which a system's rules require a further line:
  <slug> <regular expression>   a line (without its line end) that the expression matches from its start
A case without a readable text input (a workbook, an input made at test
time) is skipped.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'marked_inputs'))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from case_runner import CaseRunner  # noqa: E402
import stop_check  # noqa: E402
from saved_forms import MARKS, with_mark  # noqa: E402

READY = "The file is now ready for import into Corvantis."
SEPARATORS = set(b' ,\t"|;')
MAX_CUTS_PER_LINE = 8
TIMEOUT = 30


def is_workbook(data):
    """Whether a file's bytes are a workbook rather than text: a zip container (.xlsx, .ods), an OLE2 compound
    file (.xls), or BIFF records from the first byte (an Excel 2.1 to 4.0 worksheet begins with its BOF
    record, 0x0009, 0x0209 or 0x0409; an Excel 5 to 2003 workbook stream written alone with 0x0809)."""
    containers = (b'PK\x03\x04', b'\xd0\xcf\x11\xe0')
    bof_records = (b'\x09\x00', b'\x09\x02', b'\x09\x04', b'\x09\x08')
    return data[:4] in containers or data[:2] in bof_records


def read_case_ini(path):
    out = {}
    with open(path, 'rb') as f:
        for raw in f.read().decode('latin-1').splitlines():
            t = raw.strip()
            if not t or t.startswith('#') or '=' not in t:
                continue
            k, v = t.split('=', 1)
            v = v.strip()
            if len(v) >= 2 and v[0] == '"' and v[-1] == '"':
                v = v[1:-1]
            out.setdefault(k.strip(), v)
    return out


def find_input(case_dir, windows_path):
    """The file of input/ that C:\\in\\<name> stands for (names compared without case), or None."""
    prefix = 'c:\\in\\'
    if not windows_path.lower().startswith(prefix):
        return None
    here = os.path.join(case_dir, 'input')
    for part in windows_path[len(prefix):].split('\\'):
        if not os.path.isdir(here):
            return None
        match = [n for n in os.listdir(here) if n.lower() == part.lower()]
        if len(match) != 1:
            return None
        here = os.path.join(here, match[0])
    return here if os.path.isfile(here) else None


def lines_of(data):
    """(start, end) of every line's characters, line ends left out, as the program reads lines: an LF ends a
    line and the CRs right before it belong to its line end (CRs that end the data end the last line); in a
    file without LF, CR ends a line."""
    spans = []
    n = len(data)
    if b'\n' not in data:
        start = 0
        for i in range(n):
            if data[i] == 13:
                spans.append((start, i))
                start = i + 1
        if start < n:
            spans.append((start, n))
        return spans
    start = 0
    while start < n:
        lf = data.find(b'\n', start)
        stop = n if lf < 0 else lf
        end = stop
        while end > start and data[end - 1] == 13:
            end -= 1
        if lf < 0 and end == stop:
            spans.append((start, n))  # a last line without its line end
            break
        spans.append((start, end))
        start = stop + 1 if lf >= 0 else n
    return spans


def tokens_of(line):
    toks = []
    i = 0
    while i < len(line):
        if line[i] in SEPARATORS:
            i += 1
            continue
        j = i
        while j < len(line) and line[j] not in SEPARATORS:
            j += 1
        toks.append((i, j))
        i = j
    return toks


def line_cuts(line):
    """Cut offsets inside one line of a line-based input, each with its kind."""
    toks = tokens_of(line)
    if not toks:
        return []
    delimited = any(c in line for c in b',\t|')
    cuts = []
    for n, (a, b) in enumerate(toks):
        last = n == len(toks) - 1
        if b - a >= 2 and (not last or not delimited):
            cuts.append((a + (b - a) // 2, 'mid'))
        if not last:
            cuts.append((b, 'end'))
    if len(cuts) > MAX_CUTS_PER_LINE:
        step = len(cuts) / MAX_CUTS_PER_LINE
        cuts = [cuts[int(i * step)] for i in range(MAX_CUTS_PER_LINE)]
    return cuts


FIRST_CHARACTERS = 3


def first_cuts(line):
    """Cuts after the first characters of a line: a fragment too short to show its kind."""
    return [(c, 'first') for c in range(1, min(FIRST_CHARACTERS, len(line) - 1) + 1)]


def fixed_cuts(line_len):
    return sorted({c for c in (1, line_len // 2, line_len - 1) if 0 < c < line_len})


class Runner:
    def __init__(self, runner, work):
        self.runner = CaseRunner(runner, TIMEOUT)
        self.work = work
        self.copied = None  # (case folder, its input file's bytes) of the copy in work/case

    def run(self, case_dir, input_rel, data):
        """Runs the case with `data` as its input file (None: the case's own); returns (status, transcript,
        files of C:\\out). The case is copied once; each run only rewrites the copy's input file."""
        copy = os.path.join(self.work, 'case')
        if self.copied is None or self.copied[0] != (case_dir, input_rel):
            shutil.rmtree(copy, ignore_errors=True)
            shutil.copytree(case_dir, copy, symlinks=True)
            with open(os.path.join(case_dir, input_rel), 'rb') as f:
                self.copied = ((case_dir, input_rel), f.read())
        with open(os.path.join(copy, input_rel), 'wb') as f:
            f.write(self.copied[1] if data is None else data)
        out = os.path.join(self.work, 'run')
        shutil.rmtree(out, ignore_errors=True)  # the runner takes only a new, empty or its own folder
        try:
            p = self.runner.run(copy, out)
        except subprocess.TimeoutExpired:
            return 'hang', '', {}
        stderr = p.stderr.decode('latin-1')
        # 0: the run ended normally; 1: it stopped or was refused. A cut input may leave scripted answers
        # unasked (a run that stops early): that is no fault of the program.
        if p.returncode not in (0, 1) and 'holds answers that no box asked for' not in stderr:
            return 'crash (exit %d): %s' % (p.returncode, stderr.strip()[-400:]), '', {}
        with open(os.path.join(out, 'transcript.txt'), 'rb') as f:
            transcript = f.read().decode('latin-1')
        return 'ok', transcript, files_of(os.path.join(out, 'out'))


def files_of(folder):
    """Every file of a folder (hidden ones included), name -> bytes; none when the folder does not exist."""
    files = {}
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if os.path.isfile(path):
                with open(path, 'rb') as f:
                    files[name] = f.read()
    return files


def load_allowed(path):
    allowed = {}
    if path and os.path.exists(path):
        with open(path) as f:
            for raw in f:
                t = raw.strip()
                if not t or t.startswith('#'):
                    continue
                parts = t.split(None, 2)
                allowed.setdefault(parts[0], set()).add(parts[1])
    return allowed


def load_requires_next(path):
    patterns = {}
    if path and os.path.exists(path):
        with open(path, encoding='latin-1') as f:
            for raw in f:
                t = raw.rstrip('\r\n')
                if not t.strip() or t.lstrip().startswith('#'):
                    continue
                slug, expression = t.split(None, 1)
                patterns.setdefault(slug, []).append(re.compile(expression))
    return patterns


def value_places(line, at, mode):
    """Where a cut after the at-th character of a record's line falls among its values, for a record of values
    separated by blanks (the mode's value count): 'after-values' after the end of its last value, 'in-last-value'
    inside that value. None for other layouts, or a line that holds fewer values."""
    values = mode[4] if mode[0] == 'record' else 0
    spans = [(m.start(), m.end()) for m in re.finditer(rb'[^ \r\n]+', line)]
    if values <= 0 or len(spans) < values:
        return []
    start, end = spans[values - 1]
    if at >= end:
        return ['after-values']
    return ['in-last-value'] if start < at else []


def show_cut(line, at):
    text = line.decode('latin-1')
    return text[:at] + '|<cut>|' + text[at:]


def first_difference(expected, got, sides=('the complete input', 'the cut input')):
    """The first difference of two runs' files (name -> bytes), `sides` naming the runs."""
    for name in sorted(set(expected) | set(got)):
        if expected.get(name) != got.get(name):
            if name not in got:
                return '%s gives no %s' % (sides[1], name)
            if name not in expected:
                return 'only %s gives %s' % (sides[1], name)
            a = expected[name].decode('latin-1').split('\n')
            b = got[name].decode('latin-1').split('\n')
            for i in range(max(len(a), len(b))):
                x = a[i] if i < len(a) else '(none)'
                y = b[i] if i < len(b) else '(none)'
                if x != y:
                    return '%s line %d: %s gives %r, %s gives %r' % (name, i + 1, sides[0], x, sides[1], y)
    return ''


def line_number(data, at):
    """The line (from 1) that offset `at` stands on, as the program counts lines."""
    return data.count(b'\n', 0, at) + 1 if b'\n' in data else data.count(b'\r', 0, at) + 1


# words_pending.txt: the systems whose stops for a cut are being mended, by cut kind: their faults of words
# are shown as PENDING and not counted.
WORDS_PENDING = {}


def load_words_pending(path):
    pending = {}
    if path:
        with open(path, encoding='utf-8') as f:
            for line in f:
                parts = line.split(None, 2)
                if len(parts) >= 2 and not line.startswith('#'):
                    pending.setdefault(parts[0], set()).add(parts[1])
    return pending


def cut_words(transcript, rel, cut, span, slug, kind):
    """The faults of the stop of an input cut short inside the line `span` (or right after it): it names that
    line, or the end of the file after it, quotes only what stands there and says that the file looks
    incomplete (stop_check.py). Those of a cut kind words_pending.txt names for the system are shown, not
    returned."""
    found = stop_check.faults(transcript, 'cut-short', {line_number(cut, span[0])}, {os.path.basename(rel): cut})
    if found and (kind in WORDS_PENDING.get(slug, set()) or '*' in WORDS_PENDING.get(slug, set())):
        for f in found:
            print('  PENDING %s %s: %s' % (slug, kind, f))
        return []
    return found


def check_case(case_dir, slug, modes, runner, allowed, requires_next):
    """Returns (number of cuts run, list of failures); None when the case is skipped."""
    if os.path.exists(os.path.join(case_dir, 'make_input.sh')):
        return None
    ini = read_case_ini(os.path.join(case_dir, 'case.ini'))
    path = find_input(case_dir, ini.get('CvInputFile', ''))
    if not path:
        return None
    with open(path, 'rb') as f:
        data = f.read()
    if is_workbook(data) or not data.strip():
        return None
    rel = os.path.relpath(path, case_dir)
    status, transcript, complete = runner.run(case_dir, rel, None)
    if status != 'ok':
        return 0, ['the complete input does not run: %s' % status]
    if READY not in transcript:
        return None
    mode = modes.get(ini.get('system', ''), ('byte', 0))
    spans = [s for s in lines_of(data) if data[s[0]:s[1]].strip()]
    if not spans:
        return None

    cuts = []  # (byte offset in the file, kind, line span)
    if mode[0] == 'record':
        # A record is the characters of its layout (its length less the line end); blanks that pad its line
        # past them are no part of it, and a cut among them leaves the record whole.
        width = mode[1] - 2
        last = spans[-1]
        for c in fixed_cuts(min(last[1] - last[0], width)):
            cuts.append((last[0] + c, 'fixed-last', last))
        if len(spans) >= 3:
            middle = spans[len(spans) // 2]
            for c in fixed_cuts(min(middle[1] - middle[0], width)):
                cuts.append((middle[0] + c, 'fixed-middle', middle))
    else:
        # The last line that gives the import something: leave lines off the end until the files change.
        target = spans[-1]
        for span in reversed(spans[-6:]):
            st, _, files = runner.run(case_dir, rel, data[:span[0]])
            if st != 'ok' or files != complete:
                target = span
                break
        line = data[target[0]:target[1]]
        taken = set()
        for c, kind in line_cuts(line) + first_cuts(line):
            if c not in taken:
                taken.add(c)
                cuts.append((target[0] + c, kind, target))
        last = spans[-1]
        if last != target:
            for c, kind in first_cuts(data[last[0]:last[1]]):
                cuts.append((last[0] + c, kind, last))
        # The last line that requires a further one: the data ending right after it.
        for k in range(len(spans) - 2, -1, -1):
            span = spans[k]
            if any(p.match(data[span[0]:span[1]].decode('latin-1')) for p in requires_next.get(slug, [])):
                cuts.append((spans[k + 1][0], 'after-line', span))
                break

    failures = []
    if mode[0] == 'record':
        failures += trimmed_last(case_dir, rel, data, mode, runner, complete, allowed.get(slug, set()))
    plain = {}  # offset -> what the plain cut gave
    for offset, kind, span in cuts:
        st, transcript, files = runner.run(case_dir, rel, data[:offset])
        plain[offset] = (st, transcript, files)
        where = 'cut %s at byte %d, line %r' % (kind, offset, show_cut(data[span[0]:span[1]], offset - span[0]))
        if kind == 'after-line':
            where = 'cut after the line %r' % data[span[0]:span[1]].decode('latin-1')
        if st != 'ok':
            failures.append('%s: %s' % (where, st))
            continue
        if READY not in transcript:
            if files:
                failures.append('%s: the run stopped but left %s' % (where, ', '.join(sorted(files))))
            failures += ['%s: %s' % (where, f) for f in cut_words(transcript, rel, data[:offset], span, slug, kind)]
            continue
        if files == complete and kind != 'after-line':
            continue
        kinds = allowed.get(slug, set())
        at = offset - span[0]
        if kind in kinds or '%s@%d' % (kind, at) in kinds or '*' in kinds:
            continue
        if any('%s@%s' % (kind, where) in kinds for where in value_places(data[span[0]:span[1]], at, mode)):
            continue
        if kind == 'after-line':
            failures.append('%s: "ready for import" though the data ends where a further line is required'
                            % where)
            continue
        failures.append('%s: "ready for import" with other files: %s' % (where, first_difference(complete, files)))

    # The input saved as UTF-16 with its mark, cut at the same characters, and inside a character.
    saved_marked = any(data.startswith(m) for m in MARKS.values())  # the case's input has its mark already
    marked = sorted({cuts[0][0], cuts[-1][0]}) if cuts and not saved_marked else []
    for offset in marked:
        got = runner.run(case_dir, rel, with_mark(data[:offset], 'utf-16-le'))
        if got != plain[offset]:
            detail = got[0] if got[0] != 'ok' else first_difference(
                dict(plain[offset][2], transcript=plain[offset][1].encode('latin-1')),
                dict(got[2], transcript=got[1].encode('latin-1')), ('the plain cut', 'the UTF-16 cut'))
            failures.append('cut utf16-at at character %d: not what the plain cut gives: %s' % (offset, detail))
    if marked:
        offset = cuts[0][0]
        st, transcript, files = runner.run(case_dir, rel, with_mark(data[:offset + 1], 'utf-16-le')[:-1])
        where = 'cut utf16-half inside character %d' % offset
        if st != 'ok':
            failures.append('%s: %s' % (where, st))
        elif READY in transcript and files != complete:
            failures.append('%s: "ready for import" with other files: %s' % (where, first_difference(complete, files)))
        elif READY not in transcript and files:
            failures.append('%s: the run stopped but left %s' % (where, ', '.join(sorted(files))))
    return len(cuts) + len(marked) + (1 if marked else 0), failures


def trimmed(data):
    """`data` with the trailing blanks of every line removed and no line end after its last record (nor the
    blank lines after it), and that record's line."""
    out = bytearray()
    last = b''
    keep = at = 0
    for start, end in lines_of(data):
        line = data[start:end].rstrip(b' ')
        out += data[at:start] + line
        at = end
        if line:
            last = line
            keep = len(out)
    return bytes(out[:keep]), last


def trimmed_last(case_dir, rel, data, mode, runner, complete, kinds):
    """The trimmed-last run of a fixed-record case: its failures."""
    cut, last = trimmed(data)
    if not last or cut == data:
        return []
    _, length, reads, opening, values, chain = mode
    if values:
        whole = len(last.split()) >= values
        reach = '%d of its %d values' % (min(len(last.split()), values), values)
    else:
        held = len(last) + (2 if opening else 0)  # a record that opens with its line end counts it
        if opening and len(last) > length - 2:
            held = (len(last) - 1) % length + 1  # records written without line ends, each opening with two
        whole = held >= reads and (not chain or last.endswith(b'z'))
        reach = 'position %d, the layout reading to %d%s' % (held, reads, ' and its "z" code' if chain else '')
    st, transcript, files = runner.run(case_dir, rel, cut)
    where = 'trimmed-last (every line trimmed, the last record ...%r without its line end, reaching %s)' % (
        last.decode('latin-1')[-30:], reach)
    if st != 'ok':
        return ['%s: %s' % (where, st)]
    if 'trimmed-last' in kinds or '*' in kinds:
        return []
    if whole:
        if READY not in transcript:
            return ['%s: the run stopped: %s' % (where, ' '.join(transcript.strip().split('\n')[1:3]))]
        if files != complete:
            return ['%s: "ready for import" with other files: %s' % (where, first_difference(complete, files))]
        return []
    if READY in transcript:
        return ['%s: "ready for import" though the record ends before a field its layout reads' % where]
    if files:
        return ['%s: the run stopped but left %s' % (where, ', '.join(sorted(files)))]
    slug = os.path.basename(os.path.dirname(case_dir))
    return ['%s: %s' % (where, f) for f in cut_words(transcript, rel, cut, (cut.rfind(last), 0), slug, 'trimmed-last')]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--runner', required=True)
    ap.add_argument('--modes', required=True, help='the open_modes tool')
    ap.add_argument('--allowed')
    ap.add_argument('--requires-next')
    ap.add_argument('--words-pending', help='words_pending.txt: cut kinds whose stop words are being mended')
    ap.add_argument('--work', required=True)
    ap.add_argument('--at-most', type=int, default=0,
                    help='check no more than this many cases (the first that can be checked), none: all')
    ap.add_argument('cases', nargs='+')
    args = ap.parse_args()

    modes = {}
    listing = subprocess.run([args.modes], capture_output=True, check=True).stdout.decode('latin-1')
    for row in listing.splitlines():
        text, mode, length, opening, reads, values, chain = row.split('\t')[:7]
        modes[text] = (mode, int(length), int(reads), opening == 'opening', int(values), chain == 'chain')
    allowed = load_allowed(args.allowed)
    requires_next = load_requires_next(args.requires_next)
    WORDS_PENDING.update(load_words_pending(args.words_pending))
    os.makedirs(args.work, exist_ok=True)
    runner = Runner(os.path.abspath(args.runner), os.path.abspath(args.work))

    total_cuts = checked = 0
    failed = False
    for case_dir in args.cases:
        if args.at_most and checked >= args.at_most:
            break
        case_dir = os.path.abspath(case_dir)
        name = '%s/%s' % (os.path.basename(os.path.dirname(case_dir)), os.path.basename(case_dir))
        result = check_case(case_dir, os.path.basename(os.path.dirname(case_dir)), modes, runner, allowed,
                            requires_next)
        if result is None:
            print('%s: skipped (no text input that converts completely)' % name)
            continue
        n, failures = result
        checked += 1
        total_cuts += n
        print('%s: %d cuts, %d failed' % (name, n, len(failures)))
        for f in failures:
            print('  FAIL ' + f)
        failed = failed or bool(failures)
    print('%d cases checked, %d cuts' % (checked, total_cuts))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Mutated values check: every scenario case run again with values that no import line can carry.

usage: mutated_values_check.py --runner zentio-run --allowed allowed.txt [--pending pending.txt]
                               [--line-rest line_rest.txt] [--side-rest side_rest.txt] --work DIR
                               [--workbook-tool scenario_workbook] CASE...

Exports hold what operators and other programs typed: a control character in a name, a line break kept in a
quoted field, a thousands separator in a quoted number, a doubled quote, a CR alone, lines ending partly in
LF alone, a comma in a quoted name, "" for an empty number. For each case whose run is ready for import, a few
values chosen from the case's own bytes (mutations.py) are rewritten, one at a time, and the case is run
again with zentio-run:

  text            a letter of a text value that reaches the import or the audit trail (a word that stands
                  once in the case and in its expected files) replaced by \\x01, \\x1f, \\x0b or \\x1a: the
                  case's own files with that letter written as a blank, transcript unchanged (where the
                  word is an employee number, a stop naming the record). In a workbook case the word of a
                  .cells fixture gets the character, and the workbook is made again.
  crlf, lf        where that value stands in a comma-separated line: its field quoted, holding CR LF (or a
                  lone LF) in place of the letter: the same files with the line break written as blanks, or
                  a stop naming the record; never ready with a record split, emptied, shifted or lost.
  number-control  an hours, amount or pay-rate value of one import line (fields 9, 15 and 8), found where it
  number-quoted   stands once in the input, holding a control character, or replaced by a quoted
                  "1,250.00": a stop naming the record and the value. A value the rules write in a form of
                  their own (7.5 as 7.50) is given the quoted number only where allowed.txt says they read it
                  as one value, and must then be written as 1250.
  number-exponent, number-break, number-large, number-error  the same value as 1e3 where it stands in a side
                  file beside the input or in a workbook cell, and in a workbook case its number cell as a
                  text holding a line break, as the number 1E16 and as the error value #N/A of a formula: a
                  stop naming the cell (sheet, row and column) or the side file by its name, and showing the
                  value. A control character in a side file's value or a workbook cell names that place too.
  text-error      in a workbook case, the cell of a text value that reaches the files as the error value #N/A
                  of a formula: a stop naming the cell. (A line break typed into such a text cell is a text
                  mutation: written as a blank.)
  number-comma    "1,250.00", or as each text that is no number only because of its commas ("12,34", "0,5",
                  "1,2345", "1,23,456", ",5", "5,", "12.5,", "1.234,50", "$12,34", "-12,34", "1,5e3", in its
                  quoted field where the line is comma-separated; in a workbook a text cell of it): a stop
                  naming the record and the value, before any test of the system's own. A value the rules
                  write in a form of their own (7.5 as 7.50) is given the quoted number, or the commas, only
                  where allowed.txt says they read it as one value; the quoted number must then be written
                  as 1250, and the commas must stop all the same (never 1234).
  doubled-quote   where a text value stands in a comma-separated line (a name where one does), a letter of
                  it as a doubled quote in its quoted field ("Sm""th"), or a doubled quote and a comma
                  ("Sm"",th", every second case of a system): the import line shows the value with the quote
                  (and outside the employee number and name the comma) as a blank, the audit trail and the
                  exception files keep it as read; or a stop naming the record.
  cr, cr-quoted   a letter of a text value as a carriage return alone, as it stands and in its quoted field,
                  in the file as it is or (every second case) with its lines ending the other way: the same
                  files with a blank there, or a stop naming the record.
  mixed-ends      a part of each text input written apart with the other kind of line end (LF alone in a CR
                  LF file, CR LF in an LF file), where the file tells its line ends: the lines before the first
                  line holding a double quote, or after the last one in a file that ends in a line end
                  (line_mutations.py): exactly the case's own files.
  comma-name      a letter of a name as a comma, the name's field in quotes: the import line's name holds the
                  comma (a blank in its other fields), the audit trail keeps it; or a stop naming the record.
  number-empty    the hours, amount or pay rate of one import line (one field a case, going round a system's
                  cases), where it stands once as a field of a comma-separated line, as "": the files the
                  same input gives with that field simply empty (a run of its own), or a stop naming the
                  record.
  key-control     the key of one import line (its employee number, or its social security number where it
  key-break       has none) with a control character in each place it stands, and in a workbook case with a
                  line break typed into its cells: a stop naming the line, record or cell, no file.
  cr-cr-lf        every line end of every text input as CR CR LF (line ends converted twice): exactly the
                  case's own files.
  blank-ends      three blanks before every line end of the input of a system that reads fixed-length
                  records (--modes): exactly the case's own files, or a stop naming the record.
  opening         where each fixed-length record opens with the line end of the line before (--modes), the
                  first record's two opening characters, which the layout does not use, written in each
                  other form the file may open with: two blanks, two other characters, CR LF, LF (CR in a
                  file without LF): exactly the case's own files.
  padded          every comma-separated text input saved again by a spreadsheet program, two empty fields
                  (",,") before every line end: exactly the case's own files (a reader that reads line by
                  line: the padding lies past its layout's fields), or a stop naming the line (a reader that
                  reads a fixed number of fields per record over lines, whose record ends inside the line;
                  or one whose rules read a value to the end of its line, padding included, and refuse it).
                  A stop for another reason (a value shifted by the padding further on) is a fault.
  lone-lf         an LF alone put between two characters of a value of a middle line of an input whose lines
  lone-lf-field   end in CR LF, or right after the line's first separator (line_break.py): a stop naming that
                  line as a line break, or exactly the case's own files (a blank for the LF inside a quoted
                  value); a reader of fixed-length records may stop otherwise.
  stray-lf        an LF alone inside a value of the first and of the last fixed-length record of an input
                  whose records end in CR LF (stray_line_feed.py): a stop naming the record, or exactly the
                  case's own files; never ready with the record split in two.
                  A reader named in line_rest.txt is judged by its setting there: one that drops the rest of
                  the line must give exactly the case's own files, one that stops must stop naming the line
                  where its record ends ("holds more after field N").
  extra-column    for the readers named in line_rest.txt, one more column (",X") at the end of every line of
                  each comma-separated text input: judged by the reader's setting as the padding is.
  side-padded     for the systems named in side_rest.txt, each side file beside the case's input (a text file
  side-extra-column  of comma-separated entries: a cross-reference, a map, a listing, a rate or tips file) alone
                  padded (",," before every line end) or with one more column (",X"): judged by the setting of
                  the side file's loader there: one whose rules drop the rest of the line gives exactly the
                  case's own files; one that stops stops naming the side file and the line where its entry
                  ends ("holds empty fields after field N").
The kinds that put a field in quotes are tried only where the field in quotes alone gives the case's own
files (kind "quoted"); every choice is made from the case's bytes and its place among its system's cases.

A stop names the line, row or cell by its number ("line 8", "row 5", "cell E7"), not the file alone. Every run (of any kind) must also: write no byte below 32 but CR, LF and tab into any file; write every
import line as one comma-separated record with the field count of the case's own import lines (29, or
Prevail's pass-through layout); leave no file after a stop (exit status 1); and never crash (status 3 or a
signal) or hang.

allowed.txt and pending.txt name what a system may do otherwise, one per line:
  <slug> <kind or *>[@<case>] <reason>
(a kind followed by "@<case>" holds for that case of the system alone)
allowed.txt holds what a system's rules define (a value used as a key changes grouping; a system that reads
a quoted number with its comma as one value: kind "quoted-number-read-hours", "-amount" or "-rate", where
that value must be written as 1250). pending.txt names systems whose mending is under way: their failures are shown, not counted.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

from mutations import NUMBER_FIELDS, NUMBER_STOP_KINDS, import_fields, number_mutations, text_mutations
from line_mutations import QUOTING_KINDS, empty_mutations, key_mutations, padded_mutations, quote_mutations
from line_mutations import extra_column_mutations
from line_mutations import extra_column, field_count, padded, record_lines
from line_mutations import LINE_END_KINDS, line_end_mutations
from stray_line_feed import stray_line_feed_mutations
from line_break import KINDS as LINE_BREAK_KINDS, broken_lines, fields_of, line_break_mutations
from line_break import LONE_KINDS, lone_line_feed_mutations
from known_faults import digit_mutations, nul_mutations, side_cut_mutations

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'truncation'))
sys.path.insert(0, os.path.join(HERE, '..', 'marked_inputs'))
sys.path.insert(0, os.path.join(HERE, '..', 'support'))
from truncation_check import files_of, first_difference, is_workbook  # noqa: E402
from truncation_check import find_input, read_case_ini  # noqa: E402
from case_runner import CaseRunner, make_input  # noqa: E402
import stop_check  # noqa: E402
from marked_inputs_check import expected_of, output_folder  # noqa: E402

READY = b'The file is now ready for import into Corvantis.'
TIMEOUT = 60
TEXT_FOLDERS = ('input', 'drive')
SOURCE_FOLDERS = ('input', 'Zentora', 'drive')
LEFT_OVER = 'holds answers that no box asked for'


def load_table(path):
    table = {}
    if path and os.path.exists(path):
        with open(path, encoding='latin-1') as f:
            for raw in f:
                t = raw.strip()
                if t and not t.startswith('#'):
                    parts = t.split(None, 2)
                    table.setdefault(parts[0], set()).add(parts[1])
    return table


def load_line_rest(path):
    """line_rest.txt: per reader (slug) what a line may hold after a record's last field: "dropped" or "stops"."""
    table = {}
    if path and os.path.exists(path):
        with open(path, encoding='latin-1') as f:
            for raw in f:
                t = raw.strip()
                if t and not t.startswith('#'):
                    slug, setting = t.split(None, 2)[:2]
                    if setting not in ('dropped', 'stops'):
                        raise SystemExit('%s: %s has the setting %r' % (path, slug, setting))
                    table[slug] = setting
    return table


def kinds_of(table, slug, case_dir):
    """The kinds a table names for a case of `slug`: those named for every case of it, and those named
    "<kind>@<case>" for this case alone."""
    case = os.path.basename(case_dir)
    return {k.split('@', 1)[0] for k in table.get(slug, set()) if '@' not in k or k.split('@', 1)[1] == case}


def is_import(name):
    base = name.rsplit('/', 1)[-1]
    return base.endswith('_ta.txt') or base.startswith('Quendra Import') or base == 'Management.txt'


def walk(case, folders):
    for folder in folders:
        for here, _, names in os.walk(os.path.join(case, folder)):
            for n in sorted(names):
                path = os.path.join(here, n)
                if os.path.isfile(path) and not os.path.islink(path):
                    yield os.path.relpath(path, case), path


def read(path):
    with open(path, 'rb') as f:
        return f.read()


class Case:
    def __init__(self, case_dir, work, tool):
        self.dir = case_dir
        self.work = work
        self.tool = tool
        self.copy = os.path.join(work, 'case')

    def prepare(self, cells=None):
        """A fresh copy of the case, its .cells fixtures replaced by `cells`, its input made."""
        shutil.rmtree(self.copy, ignore_errors=True)
        shutil.copytree(self.dir, self.copy, symlinks=True)
        for rel, data in (cells or {}).items():
            with open(os.path.join(self.copy, rel), 'wb') as f:
                f.write(data)
        return make_input(self.copy, self.dir, self.tool)

    def run(self, runner):
        out = os.path.join(self.work, 'run')
        shutil.rmtree(out, ignore_errors=True)
        try:
            p = runner.run(self.copy, out)
        except subprocess.TimeoutExpired:
            return 'hang', {}
        stderr = p.stderr.decode('latin-1')
        status = p.returncode
        if status == 2 and LEFT_OVER in stderr:
            status = 1  # a run that stopped early leaves scripted answers unasked
        if status not in (0, 1):
            return 'crash (exit %d): %s' % (p.returncode, stderr.strip()[-300:]), {}
        files = {'out/' + n: d for n, d in files_of(output_folder(self.copy, out)).items()}
        transcript = os.path.join(out, 'transcript.txt')
        if os.path.isfile(transcript):
            files['transcript.txt'] = read(transcript)
        return status, files


def every_run(status, files, counts):
    """What must hold of any run: the faults found, as texts. `counts` None: the import lines may have any
    field count (a layout that copies the rest of its input line, padding and all, as its rules say)."""
    faults = []
    for name, data in sorted(files.items()):
        if name == 'transcript.txt':
            continue
        bad = sorted({c for c in data if c < 32 and c not in (9, 10, 13)})
        if bad:
            faults.append('%s holds the character(s) %s' % (name, ', '.join('\\x%02x' % c for c in bad)))
        if status == 1:
            faults.append('the run stopped but left %s' % name)
        if is_import(name):
            lines = data.split(b'\r\n')
            if lines[-1]:
                faults.append('%s does not end with CR LF' % name)
            for n, line in enumerate(lines[:-1], 1):
                fields = import_fields(line)
                if fields is None or b'\n' in line or b'\r' in line:
                    faults.append('%s line %d is no single record: %r' % (name, n, line.decode('latin-1')))
                elif counts is not None and len(fields) not in counts:
                    faults.append('%s line %d has %d fields: %r' % (name, n, len(fields), line.decode('latin-1')))
    return faults


WHERE = re.compile(rb'\b(line|row)s? \d|\bcell [a-z]+\d')


def stop_faults(status, files, shown, place=None):
    """A run that must stop: exit status 1, no file, a stop naming the line (row, cell) and the value; where
    `place` is given, the stop names it where it says where it stopped (the cell "cell E7", a side file by its
    name)."""
    transcript = files.get('transcript.txt', b'')
    if status != 1 or READY in transcript:
        return ['the run did not stop (%s)' % ('ready for import' if READY in transcript else 'status %s' % status)]
    faults = []
    if place is not None:
        at = re.search(rb'The conversion stopped at (.*?):\n', transcript)
        places = place if isinstance(place, list) else [place]
        if not at or not any(re.search(rb'(?<![\w])' + re.escape(p) + rb'(?![\w])', at.group(1)) for p in places):
            faults.append('the stop does not name %s: %r' % (
                ' or '.join(p.decode('latin-1') for p in places),
                (at.group(1) if at else transcript[:200]).decode('latin-1')))
    # The stop names where it is: a line, a row or a cell by its number ("line 8", "row 5", "cell E7"), not
    # the file alone.
    if not WHERE.search(transcript.lower()):
        faults.append('the stop names no line, row or cell: %r' % transcript.decode('latin-1')[-300:])
    # A quoted "1,250.00" shows as read, or cut at its comma where the rules cut there.
    # In a line of fixed positions the value's own positions hold a part of it, ending in the quote.
    # A control character put into several places at once: the stop shows one of them.
    alternatives = shown if isinstance(shown, list) else [shown]
    if shown is None and not any(part in transcript for part in (b'1,250', b'"1', b'.00"')) or \
            shown is not None and not any(all(part in transcript for part in one if part)
                                          for one in alternatives):
        faults.append('the stop does not show the value: %r' % transcript.decode('latin-1')[:400])
    return faults


def line_end_faults(kind, want, status, files):
    """A kind that rewrites every line end: exactly the case's own files; blanks before the line ends of
    fixed-length records may instead stop the run naming the record. CR CR LF is a line end in every file,
    and the first record's opening characters are not used whatever they hold."""
    difference = first_difference(want, files, ('the expected files', 'the run'))
    if not difference:
        return []
    if kind in ('cr-cr-lf', 'opening') or READY in files.get('transcript.txt', b''):
        return [difference]
    return stop_faults(status, files, ())


def fixed_input_of(case_dir, modes):
    """The input (its path below the case) of a case whose system reads it as fixed-length records, and
    whether each record opens with the line end of the line before; (None, False) for any other case."""
    ini = read_case_ini(os.path.join(case_dir, 'case.ini'))
    mode, opening = (modes or {}).get(ini.get('system', ''), ('', False))
    if mode != 'record':
        return None, False
    path = find_input(case_dir, ini.get('CvInputFile', ''))
    if path is None:
        folder = os.path.join(case_dir, 'input')
        names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        path = os.path.join(folder, names[0]) if len(names) == 1 else None
    return (os.path.relpath(path, case_dir), opening) if path else (None, False)


LINE_NAMED = re.compile(rb'\bline \d+')
# A stop that comes from the padding: a record that ends inside its line, or a value that the rules read to
# the end of its line, padding included ("5.00,,").
PADDING_SHOWN = re.compile(r'holds (?:more|empty fields) after (?:field|character) \d+|,"')
# A stop of a reader whose record ends inside its line: the line holds more after the record's last field.
ENDS_INSIDE = re.compile(r'holds (?:more|empty fields) after (?:field|character) \d+')


def stop_reason(transcript):
    """The reason a stopped run gives: the line after "The conversion stopped at ...:"."""
    lines = transcript.decode('latin-1').split('\n')
    for i, line in enumerate(lines[:-1]):
        if line.startswith('The conversion stopped at') and line.endswith(':'):
            return '%s %s' % (line[len('The conversion stopped at '):-1], lines[i + 1])
    return lines[1] if len(lines) > 1 else ''


def import_keys(files):
    """The employee numbers of every import line of `files`."""
    return [(import_fields(line) or [b''])[0] for name, data in sorted(files.items()) if is_import(name)
            for line in data.split(b'\r\n')]


def quoted_number_read(files, label):
    """A system whose rules read a quoted number with its comma as one value: ready, the value as 1250."""
    index = dict((l, i) for i, l in NUMBER_FIELDS)[label]
    for name, data in files.items():
        if is_import(name):
            for line in data.split(b'\r\n'):
                fields = import_fields(line) or []
                try:
                    if len(fields) >= index and float(fields[index - 1]) == 1250:
                        return []
                except ValueError:
                    pass
    return ['the quoted number is not written as 1250']


def rest_faults(kind, setting, want, status, files, texts=None):
    """The padded and extra-column kinds: a reader whose setting drops the rest of the line gives exactly the
    case's own files; one that stops stops naming the line where its record ends; any other reader (one that
    reads line by line) gives the case's own files or a stop that comes from the padding. A record that the
    case's own input writes over lines (its first line short of the fields the file's lines hold) does not
    end where a line ends once its lines are widened: the stop is the line break at its first line."""
    difference = first_difference(want, files, ('the expected files', 'the run'))
    transcript = files.get('transcript.txt', b'')
    if setting == 'dropped' or not difference and setting is None:
        return [difference] if difference else []
    if READY in transcript:
        return [difference or 'the run did not stop']
    faults = stop_faults(status, files, ())
    reason = stop_reason(transcript)
    shown = ENDS_INSIDE if setting == 'stops' or kind == 'extra-column' else PADDING_SHOWN
    if not LINE_NAMED.search(transcript):
        faults.append('the stop names no line: %r' % transcript.decode('latin-1')[:300])
    elif written_over_lines(transcript, texts):
        pass
    elif not shown.search(reason):
        faults.append('the stop does not come from the values after the record: %r' % reason)
    return faults


def written_over_lines(transcript, texts):
    """Whether a stop is the line break at the first line of a record that the case's own input (`texts`)
    writes over lines: a line that holds fewer fields than the widest line of its file, with lines after it."""
    stop = stop_check.parse(transcript)
    if not texts or stop is None or stop.line is None or 'line break' not in stop.what:
        return False
    for rel, data in texts.items():
        if os.path.basename(rel).lower() != stop.file.rsplit('\\', 1)[-1].lower():
            continue
        lines = re.split(rb'\r*\n', data)
        here = stop_check.line_of(data, stop.line)
        return here is not None and stop.line < len(lines) and fields_of(here) < max(map(fields_of, lines))
    return False


# ---- side files: each loader's setting for the rest of an entry's line (side_rest.txt) ----
SIDE_KINDS = ('side-padded', 'side-extra-column')


def load_side_rest(path):
    """side_rest.txt: per system (slug) what its side-file loader lets a line hold after an entry's last field:
    "dropped" or "stops"."""
    return load_line_rest(path)


def side_files_of(case_dir, texts):
    """The side files of a case (their paths below the case): its text files of comma-separated entries other
    than its input."""
    ini = read_case_ini(os.path.join(case_dir, 'case.ini'))
    path = find_input(case_dir, ini.get('CvInputFile', ''))
    own = os.path.relpath(path, case_dir) if path else None
    sides = []
    for rel, data in sorted(texts.items()):
        if rel == own or b'\x00' in data:
            continue
        lines = [data[a:b] for a, b, _ in record_lines(data) if data[a:b].strip(b' \t\x1a')]
        if any(field_count(line) > 1 for line in lines):
            sides.append(rel)
    return sides


def side_mutations(case_dir, texts, expected):
    """Each side file alone padded by a spreadsheet program, then with one more column."""
    mutations = []
    for rel in side_files_of(case_dir, texts):
        for kind, change, how in (('side-padded', padded, '",," before every line end'),
                                  ('side-extra-column', extra_column, 'one more column ",X" on every line')):
            data = change(texts[rel])
            if data is not None:
                mutations.append((kind, '%s in the side file %s' % (how, rel), {rel: data}, expected))
    return mutations


def side_faults(setting, rewritten, want, status, files):
    """A side file's loader that drops the rest of the line gives exactly the case's own files; one that stops
    stops the run naming the side file and the line where the entry ends."""
    difference = first_difference(want, files, ('the expected files', 'the run'))
    transcript = files.get('transcript.txt', b'')
    if setting == 'dropped':
        return [difference] if difference else []
    if READY in transcript:
        return ['the run did not stop: %s' % (difference or 'the case\'s own files')]
    faults = stop_faults(status, files, ())
    reason = stop_reason(transcript)
    name = os.path.basename(next(iter(rewritten)))
    if name not in reason:
        faults.append('the stop does not name the side file %s: %r' % (name, reason))
    if not ENDS_INSIDE.search(reason):
        faults.append('the stop does not name the line where the entry ends: %r' % reason)
    return faults


# ---- a line feed alone put inside a line of CR LF text (line_break.py, lone-lf kinds) ----
def lone_faults(want, expected, status, files, texts, rewritten, fixed):
    """The run stops naming the line as a line break, or (a reader of fixed-length records: any stop) ends
    ready with the case's own files, a blank for the LF where it stood inside a quoted value."""
    rel, line, inner, pos = want
    transcript = files.get('transcript.txt', b'')
    if READY in transcript:
        difference = first_difference(expected, files, ('the case\'s own files', 'the run'))
        if not difference:
            return []
        # The files write a blank for each line break of a value (a CR LF of its own as two).
        def blanks(b):
            return bytes(32 if c < 32 and c != 9 else c for c in b)
        for text, at in inner or []:
            if not text:
                continue
            blank = blanks(text[:at]) + b' ' + blanks(text[at:])
            mended = {n: d if n == 'transcript.txt' else d.replace(blank, blanks(text))
                      for n, d in files.items()}
            if not first_difference(expected, mended):
                return []
        return ['the run did not stop: %s' % difference]
    faults = stop_faults(status, files, ())
    if not fixed:
        faults += stop_words(status, files, 'line-break', {line}, texts, rewritten)
    return faults


# ---- the kinds whose stop is judged word by word (stop_check.py) ----
# The kind of fault each mutation puts into its line; the mutation's `want` is (file, line of the fault).
WORDED_KINDS = dict({k: 'line-break' for k in LINE_BREAK_KINDS}, nul='nul', **{'digit-x': 'value',
                                                                               'side-cut': 'cut-short'})
# The kinds whose fault must stop the run: a file that holds a NUL is no text, a side file cut short is
# incomplete. The others may end ready where the rules read such lines or values as they stand.
MUST_STOP = ('nul', 'side-cut')


def stop_words(status, files, fault, lines, texts, rewritten):
    """Where the run stopped, the faults of its stop's words for a fault of the kind `fault` on one of `lines`
    (None: any line) of the files as the run read them."""
    if status != 1:
        return []
    named = {os.path.basename(rel): data for rel, data in texts.items()}
    named.update({os.path.basename(rel): data for rel, data in rewritten.items()})
    return stop_check.faults(files.get('transcript.txt', b''), fault, lines, named)


def worded_faults(name, kind, texts, rewritten, want, status, files):
    """A line break, a NUL, a number that is none, a side file cut short: where the run stops, its stop
    names the line of the fault and says what its kind says. A line break that the file tells inside a line
    of CR LF text (want[2]) must stop, naming that line as a line break."""
    rel, line = want[:2]
    told = len(want) > 2 and want[2]
    transcript = files.get('transcript.txt', b'')
    if READY in transcript:
        if kind in MUST_STOP or told:
            return ['the run did not stop']
        print('%s: %s ends ready' % (name, kind))
        return []
    faults = stop_faults(status, files, ())
    lines = {line}
    if kind in LINE_BREAK_KINDS:
        lines, last = broken_lines(texts[rel], line)
        if last and not told and not stop_words(status, files, 'cut-short', {line + 1}, texts, rewritten):
            lines = None  # the value broken in the last line: a file cut short, named there
    if lines is not None:
        words = stop_words(status, files, WORDED_KINDS[kind], lines, texts, rewritten)
        if words and kind == 'line-break-field' and \
                not stop_words(status, files, 'value', {line + 1}, texts, rewritten):
            words = []  # the line after the break read as a record of its own, its value no number
        faults += words
    if not faults:
        print('%s: %s stops: %s' % (name, kind, stop_reason(transcript)))
    return faults


def check_case(case_dir, name, index, runner, work, tool, allowed_kinds, modes=None, rest=None, side=None,
               layouts=None, only=None):
    """Returns (runs, failures as (kind, text)); None when the case is not ready for import as it is."""
    case = Case(case_dir, work, tool)
    failed = case.prepare()
    if failed:
        return [], [('*', failed)]
    expected = expected_of(case.copy)
    if READY not in expected.get('transcript.txt', b''):
        return None
    counts = set()
    for n, data in expected.items():
        if is_import(n):
            counts |= {len(import_fields(l) or []) for l in data.split(b'\r\n') if l}
    counts = counts or {29}
    texts = {rel: read(p) for rel, p in walk(case.copy, TEXT_FOLDERS)}
    texts = {rel: d for rel, d in texts.items() if not is_workbook(d)}
    cells = {rel: read(os.path.join(case.copy, rel)) for rel in sorted(os.listdir(case.copy))
             if rel.endswith('.cells')}
    sources = [d for rel, p in walk(case.copy, SOURCE_FOLDERS) for d in [read(p)] if not is_workbook(d)]
    sources += list(cells.values())
    for extra in ('case.ini', 'answers.txt'):
        if os.path.exists(os.path.join(case.copy, extra)):
            sources.append(read(os.path.join(case.copy, extra)))
    targets = dict(texts, **cells)
    mutations = text_mutations(name, sources, targets, expected)
    imports = b''.join(d for n, d in sorted(expected.items()) if is_import(n))
    ini = read_case_ini(os.path.join(case.copy, 'case.ini'))
    own = find_input(case.copy, ini.get('CvInputFile', ''))
    own = os.path.relpath(own, case.copy) if own else None
    mutations += [m for m in number_mutations(name, targets, imports, own)
                  if m[0] not in ('number-quoted-formed', 'number-comma-formed')
                  or 'quoted-number-read-' + m[3][0].split()[-1] in allowed_kinds]
    more = quote_mutations(name, index, sources, texts, expected, imports)
    more += empty_mutations(name, index, texts, imports) + key_mutations(name, targets, imports)
    more += line_end_mutations(texts, expected, *fixed_input_of(case.copy, modes))
    system = read_case_ini(os.path.join(case.copy, 'case.ini')).get('system', '')
    more += stray_line_feed_mutations(texts, expected, *fixed_input_of(case.copy, modes),
                                      *(layouts or {}).get(system, (0, 0, 0)))
    more += padded_mutations({rel: d for rel, d in texts.items() if b'\x00' not in d}, expected)
    if rest is not None:
        more += extra_column_mutations({rel: d for rel, d in texts.items() if b'\x00' not in d}, expected)
    if side is not None:
        more += side_mutations(case.copy, texts, expected)
        more += side_cut_mutations(side_files_of(case.copy, texts), texts)
    own = find_input(case.copy, read_case_ini(os.path.join(case.copy, 'case.ini')).get('CvInputFile', ''))
    own = os.path.relpath(own, case.copy) if own else None
    more += line_break_mutations(name, own, sources, texts, expected, imports)
    more += lone_line_feed_mutations(texts, own)
    more += nul_mutations(name, sources, texts, expected) + digit_mutations(name, texts, imports)
    # A field put in quotes is checked once, for every kind that quotes it.
    mutations += [m for m in more if m[0] != 'quoted' or m[2] not in [o[2] for o in mutations]]

    if only:
        mutations = [m for m in mutations if m[0] in only]
    failures = []
    quoting_changes = False
    for kind, what, rewritten, want in mutations:
        if kind in QUOTING_KINDS and quoting_changes:
            continue
        reference = None
        if kind == 'number-empty':
            # What the same input gives with the field simply empty: run for itself, never this mutation.
            for rel, data in want.items():
                with open(os.path.join(case.copy, rel), 'wb') as f:
                    f.write(data)
            reference = case.run(runner)
            for rel in want:
                with open(os.path.join(case.copy, rel), 'wb') as f:
                    f.write(targets[rel])
        if any(rel.endswith('.cells') for rel in rewritten):
            failed = case.prepare(rewritten)
            if failed:
                failures.append((kind, '%s: %s' % (what, failed)))
                continue
        else:
            for rel, data in rewritten.items():
                with open(os.path.join(case.copy, rel), 'wb') as f:
                    f.write(data)
        status, files = case.run(runner)
        for rel in rewritten:
            if not rel.endswith('.cells'):
                with open(os.path.join(case.copy, rel), 'wb') as f:
                    f.write(targets[rel])
        if isinstance(status, str):
            failures.append((kind, '%s: %s' % (what, status)))
            continue
        faults = every_run(status, files, None if kind in ('padded', 'extra-column') and kind in allowed_kinds
                           else counts)
        if kind == 'quoted':
            quoting_changes = bool(first_difference(want, files))
            if quoting_changes:
                print('%s: %s gives other files; no line break is put into it' % (name, what))
            for fault in faults:
                failures.append((kind, '%s: %s' % (what, fault)))
            continue
        if kind in LONE_KINDS:
            if kind not in allowed_kinds and '*' not in allowed_kinds:
                fixed = fixed_input_of(case.copy, modes)[0] is not None
                faults += lone_faults(want, expected, status, files, texts, rewritten, fixed)
            if not faults and status == 1:
                print('%s: %s stops: %s' % (name, kind, stop_reason(files.get('transcript.txt', b''))))
            for fault in faults:
                failures.append((kind, '%s: %s' % (what, fault)))
            continue
        if kind in WORDED_KINDS:
            if kind not in allowed_kinds and '*' not in allowed_kinds:
                faults += worded_faults(name, kind, texts, rewritten, want, status, files)
            for fault in faults:
                failures.append((kind, '%s: %s' % (what, fault)))
            continue
        if kind in SIDE_KINDS:
            if kind not in allowed_kinds and '*' not in allowed_kinds:
                faults += side_faults(side, rewritten, want, status, files)
                faults += stop_words(status, files, 'padding', None, texts, rewritten)
            elif status == 1:
                print('%s: %s stops: %s' % (name, kind, stop_reason(files.get('transcript.txt', b''))))
            for fault in faults:
                failures.append((kind, '%s: %s' % (what, fault)))
            continue
        if kind in LINE_END_KINDS:
            if kind not in allowed_kinds and '*' not in allowed_kinds:
                faults += line_end_faults(kind, want, status, files)
            for fault in faults:
                failures.append((kind, '%s: %s' % (what, fault)))
            continue
        if kind not in allowed_kinds and '*' not in allowed_kinds:
            if kind in ('text', 'cr', 'mixed-ends', 'number-empty') or kind in QUOTING_KINDS:
                if reference is not None:
                    want = reference[1] if not isinstance(reference[0], str) else {}
                difference = first_difference(want, files, ('the expected files', 'the run'))
                # A letter of an employee number is a character in a key: the run stops naming the record.
                key = kind == 'text' and import_keys(want) != import_keys(expected)
                if difference and (kind in ('text', 'mixed-ends') and not key or
                                   READY in files.get('transcript.txt', b'')):
                    faults.append(difference)
                elif difference:
                    faults += stop_faults(status, files, ())
            elif kind == 'stray-lf':
                if first_difference(want, files, ('the expected files', 'the run')):
                    faults += stop_faults(status, files, ())
            elif kind in ('padded', 'extra-column'):
                more_faults = rest_faults(kind, rest, want, status, files, texts)
                if kind == 'padded' and not more_faults:
                    fault = 'line-break' if written_over_lines(files.get('transcript.txt', b''), texts) \
                        else 'padding'
                    more_faults = stop_words(status, files, fault, None, texts, rewritten)
                if not more_faults and status == 1:
                    print('%s: %s stops: %s' % (name, kind, stop_reason(files.get('transcript.txt', b''))))
                faults += more_faults
            elif kind.startswith('number-quoted') and \
                    'quoted-number-read-' + want[0].split()[-1] in allowed_kinds:
                faults += quoted_number_read(files, want[0])
            elif kind in NUMBER_STOP_KINDS or kind == 'text-error':
                faults += stop_faults(status, files, want[2], want[3] if len(want) > 3 else None)
            elif kind in ('key-control', 'key-break'):
                faults += stop_faults(status, files, (), want)
            elif kind.startswith('number-comma'):
                faults += stop_faults(status, files, want[2])
            else:
                faults += stop_faults(status, files, None)
        if cells and any(rel.endswith('.cells') for rel in rewritten):
            case.prepare()
        for fault in faults:
            failures.append((kind, '%s: %s' % (what, fault)))
    return [m[0] for m in mutations], failures


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--runner', required=True)
    ap.add_argument('--allowed')
    ap.add_argument('--pending')
    ap.add_argument('--line-rest', help='line_rest.txt: each reader\'s setting for the rest of a line')
    ap.add_argument('--side-rest', help='side_rest.txt: each side-file loader\'s setting for the rest of a line')
    ap.add_argument('--work', required=True)
    ap.add_argument('--workbook-tool')
    ap.add_argument('--modes', help='the open_modes tool: which systems read fixed-length records')
    ap.add_argument('--kinds', help='run only these kinds (comma-separated), for trying one kind by hand')
    ap.add_argument('cases', nargs='+')
    args = ap.parse_args()
    only = set(args.kinds.split(',')) if args.kinds else None
    allowed = load_table(args.allowed)
    pending = load_table(args.pending)
    line_rest = load_line_rest(args.line_rest)
    side_rest = load_side_rest(args.side_rest)
    os.makedirs(args.work, exist_ok=True)
    runner = CaseRunner(os.path.abspath(args.runner), TIMEOUT)
    tool = os.path.abspath(args.workbook_tool) if args.workbook_tool else None
    modes = {}
    layouts = {}  # the last position a fixed-record layout reads, its values separated by blanks, and the
    # first position of its field that begins last
    if args.modes:
        listing = subprocess.run([args.modes], capture_output=True, check=True).stdout.decode('latin-1')
        modes = {text: (mode, opening == 'opening')
                 for text, mode, _, opening in (row.split('\t')[:4] for row in listing.splitlines())}
        layouts = {row[0]: (int(row[4]), int(row[5]), int(row[7]))
                   for row in (r.split('\t') for r in listing.splitlines())}

    failed = False
    checked = runs = 0
    any_pending = {}
    seen = {}
    for case_dir in args.cases:
        case_dir = os.path.abspath(case_dir.rstrip('/'))
        slug = os.path.basename(os.path.dirname(case_dir))
        name = '%s/%s' % (slug, os.path.basename(case_dir))
        index = seen.get(slug, 0)
        seen[slug] = index + 1
        result = check_case(case_dir, name, index, runner, os.path.abspath(args.work), tool,
                            kinds_of(allowed, slug, case_dir), modes, line_rest.get(slug), side_rest.get(slug),
                            layouts, only)
        if result is None:
            print('%s: skipped (not ready for import as it is)' % name)
            continue
        kinds, failures = result
        checked += 1
        runs += len(kinds)
        print('%s: %d mutations (%s), %d failed' % (name, len(kinds), ' '.join(kinds), len(failures)))
        for kind, text in failures:
            kinds = kinds_of(pending, slug, case_dir)
            if kind in kinds or '*' in kinds:
                print('  PENDING ' + text)
                any_pending[slug] = True
            else:
                print('  FAIL ' + text)
                failed = True
    slugs = {os.path.basename(os.path.dirname(os.path.abspath(c.rstrip('/')))) for c in args.cases}
    for slug in sorted(slugs & set(pending)):
        if not any_pending.get(slug):
            print('%s: named in pending.txt, and no mutation of it fails now (its mending is merged, or no mutation reaches it)' % slug)
    print('%d cases checked, %d mutations' % (checked, runs))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

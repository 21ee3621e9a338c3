#!/usr/bin/env python3
"""Marked inputs check: every scenario case converts the same when its text files are saved as another
program saves them.

usage: marked_inputs_check.py --runner zentio-run --allowed allowed.txt --work DIR
                              [--workbook-tool scenario_workbook] [--forms utf8,utf16le,...] CASE...

Operators re-save an export from a spreadsheet program or an editor as "CSV UTF-8" or "Unicode text", and
DOS-era exporters end a file with Ctrl-Z. For each case, every text file of its input/, Zentora/ and drive/
folders (the input, its side files, the program's own stored files; workbooks and files that have a mark
already are left as they are) is rewritten in each of these forms, all files of a case at once, and the case
is run again:

  utf8         the UTF-8 form with its byte-order mark
  utf16le      the UTF-16 little-endian form with its mark, ending in Ctrl-Z
  utf16be      the UTF-16 big-endian form with its mark
  ctrlz        the file as it is, then Ctrl-Z
  ctrlz-lines  the file as it is, then Ctrl-Z, CR LF, Ctrl-Z

The files are Windows-1252 text; the five bytes without a character stand for the control characters of the
same number, as the program reads them (saved_forms.py). Each run must give exactly the case's expected
transcript and files (expected/, compared as tests/scenarios/run_case.sh compares them: no file beyond them
in C:\\out, or in the case's output_folder).

A case that makes its input at test time (make_input.sh) is made first, in the copy that runs. allowed.txt
names the forms a case may not hold, with the reason:
  <slug>/<case> <form or *> <reason>
"""
import argparse
import os
import shutil
import subprocess
import sys

from saved_forms import FORMS, MARKS, unicode_of

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'truncation'))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from case_runner import CaseRunner, make_input  # noqa: E402
from truncation_check import files_of, first_difference, is_workbook, load_allowed, read_case_ini  # noqa: E402

TIMEOUT = 60
TEXT_FOLDERS = ('input', 'Zentora', 'drive')

def text_files(case_copy):
    """The case's text files below input/, Zentora/ and drive/ (relative paths) with their bytes."""
    found = {}
    for folder in TEXT_FOLDERS:
        top = os.path.join(case_copy, folder)
        for here, _, names in os.walk(top):
            for name in names:
                path = os.path.join(here, name)
                if os.path.islink(path) or not os.path.isfile(path):
                    continue
                with open(path, 'rb') as f:
                    data = f.read()
                if is_workbook(data) or any(data.startswith(m) for m in MARKS.values()):
                    continue  # a workbook, or a file saved with a mark already
                found[os.path.relpath(path, case_copy)] = data
    return found


def output_folder(case_copy, run_dir):
    """The host folder the run writes to: C:\\out, or the folder case.ini names as output_folder (a path on
    drive C:, Windows-1252 text in case.ini, UTF-8 on the host), as tests/scenarios/run_case.sh finds it."""
    folder = read_case_ini(os.path.join(case_copy, 'case.ini')).get('output_folder')
    if not folder:
        return os.path.join(run_dir, 'out')
    below = unicode_of(folder.encode('latin-1'))
    if below[:2].lower() == 'c:':
        below = below[2:]
    return os.path.join(run_dir, *[part for part in below.split('\\') if part])


def outputs(run_dir, out_folder):
    """transcript.txt and every file of the run's output folder (hidden ones included)."""
    files = {'out/' + name: data for name, data in files_of(out_folder).items()}
    transcript = os.path.join(run_dir, 'transcript.txt')
    if os.path.isfile(transcript):
        with open(transcript, 'rb') as f:
            files['transcript.txt'] = f.read()
    return files


def expected_of(case_copy):
    return {name if name == 'transcript.txt' else 'out/' + name: data
            for name, data in files_of(os.path.join(case_copy, 'expected')).items()}


def check_case(case_dir, name, runner, work, allowed, workbook_tool, forms_run):
    """Returns (forms run, failures); None when the case has no text file."""
    copy = os.path.join(work, 'case')
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(case_dir, copy, symlinks=True)
    failed = make_input(copy, case_dir, workbook_tool)
    if failed:
        return 0, [failed]
    originals = text_files(copy)
    if not originals:
        return None
    expected = expected_of(copy)
    failures = []
    forms = 0
    for form in forms_run:
        encode = FORMS[form]
        if form in allowed.get(name, set()) or '*' in allowed.get(name, set()):
            continue
        for rel, data in originals.items():
            with open(os.path.join(copy, rel), 'wb') as f:
                f.write(encode(data))
        run_dir = os.path.join(work, 'run')
        shutil.rmtree(run_dir, ignore_errors=True)
        forms += 1
        try:
            p = runner.run(copy, run_dir)
        except subprocess.TimeoutExpired:
            failures.append('%s: the run hangs' % form)
            continue
        if p.returncode not in (0, 1):
            failures.append('%s: exit status %d: %s' % (form, p.returncode, p.stderr.decode('latin-1').strip()[-300:]))
            continue
        difference = first_difference(expected, outputs(run_dir, output_folder(copy, run_dir)),
                                      ('the expected file', 'the %s form' % form))
        if difference:
            failures.append('%s: %s' % (form, difference))
    return forms, failures


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--runner', required=True)
    ap.add_argument('--allowed')
    ap.add_argument('--work', required=True)
    ap.add_argument('--workbook-tool', help='scenario_workbook, for cases that make their input at test time')
    ap.add_argument('--forms', help='the forms to run, separated by commas (default: all)')
    ap.add_argument('--at-most', type=int, default=0,
                    help='check no more than this many cases (the first that can be checked), none: all')
    ap.add_argument('cases', nargs='+')
    args = ap.parse_args()
    allowed = load_allowed(args.allowed)
    os.makedirs(args.work, exist_ok=True)
    runner = CaseRunner(os.path.abspath(args.runner), TIMEOUT)
    work = os.path.abspath(args.work)
    tool = os.path.abspath(args.workbook_tool) if args.workbook_tool else None
    forms_run = args.forms.split(',') if args.forms else list(FORMS)
    unknown = [f for f in forms_run if f not in FORMS]
    if unknown:
        ap.error('unknown form: %s' % ', '.join(unknown))

    failed = False
    checked = 0
    for case_dir in args.cases:
        if args.at_most and checked >= args.at_most:
            break
        case_dir = os.path.abspath(case_dir.rstrip('/'))
        name = '%s/%s' % (os.path.basename(os.path.dirname(case_dir)), os.path.basename(case_dir))
        result = check_case(case_dir, name, runner, work, allowed, tool, forms_run)
        if result is None:
            print('%s: skipped (no text file)' % name)
            continue
        forms, failures = result
        checked += 1
        print('%s: %d forms, %d failed' % (name, forms, len(failures)))
        for f in failures:
            print('  FAIL ' + f)
        failed = failed or bool(failures)
    print('%d cases checked' % checked)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

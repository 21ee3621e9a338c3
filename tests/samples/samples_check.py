#!/usr/bin/env python3
"""Samples check: every system's sample, as the window shows it, saved as a file and run through its reader.

usage: samples_check.py --runner zentio-run --lines sample_lines --outcomes outcomes.txt
                        [--pending pending.txt] [--answers answers.txt] --scenarios DIR --work DIR
                        [--only <list text>]...

The window shows the operator, for each system, a few lines of what its export looks like (the mask line, then
the sample lines). An operator who saves those lines as a file has a file in the export's own form, and such a
file converts unless the system's rules cannot read a file of that form (an excerpt that starts inside a block,
a side file the export needs beside it, a heading without records, a workbook whose cells the window shows as
text). outcomes.txt gives, per system, what the sample must do:

  <list text> | converts
  <list text> | stops: <why a file of the sample's form cannot convert>
  <list text> | no sample           the window shows no sample lines; nothing is run

The sample file holds the sample lines, each ended by CR LF (the last one too: a text file saved by an editor or
an export ends its last line), under the name of the input of one of the system's scenario cases, one that converts where
there is one (its "basic" case first). The run takes that case's window (case.ini: system, company, folders,
period end date, codes, options), its scripted answers and its C:\\Zentora files, but none of its side files:
a sample that needs a side file says so in the table. A workbook system's sample is written as text under the
workbook's name, which its reader must refuse with a message. answers.txt gives, where the sample needs other
answers than the case's input (<list text> | <answer> ; <answer> ...), the operator's answers for the sample,
in place of the case's answers.txt: the number of value columns a layout asks for is the sample's own.

A run converts when it ends normally and its summary says the file is ready for import; otherwise it stopped,
and the check prints the message that stopped it (for every stop, so that its words can be held to the table's
reason). pending.txt names systems whose readers are being mended
elsewhere (<list text> | <the mend>): their differences from the table are shown as PENDING and not counted,
and a pending system that already gives the table's outcome is shown, so that its line can go.
"""
import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'truncation'))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'marked_inputs'))
from case_runner import CaseRunner  # noqa: E402
from truncation_check import read_case_ini  # noqa: E402

READY = "The file is now ready for import into Corvantis."
TIMEOUT = 60


def read_samples(tool):
    """list text -> (mask, [sample line bytes]), in the list's order."""
    listing = subprocess.run([tool], capture_output=True, check=True).stdout
    samples = {}
    current = None
    for row in listing.split(b'\n'):
        if row.startswith(b'S\t'):
            _, text, mask, _count = row.split(b'\t')
            current = text.decode('latin-1')
            samples[current] = (mask.decode('latin-1'), [])
        elif row.startswith(b'L\t'):
            samples[current][1].append(row[2:])
    return samples


def read_table(path):
    """<list text> | <value> lines -> {list text: value}; '#' starts a comment line."""
    table = {}
    with open(path, encoding='latin-1') as f:
        for n, raw in enumerate(f, 1):
            t = raw.strip()
            if not t or t.startswith('#'):
                continue
            if ' | ' not in t:
                raise SystemExit('%s line %d: no " | " between the system and its entry' % (path, n))
            system, value = t.split(' | ', 1)
            if system in table:
                raise SystemExit('%s line %d: %s named twice' % (path, n, system))
            table[system] = value.strip()
    return table


def case_converts(case_dir):
    try:
        with open(os.path.join(case_dir, 'expected', 'transcript.txt'), 'rb') as f:
            return READY in f.read().decode('latin-1')
    except OSError:
        return False


def template_cases(scenarios):
    """list text -> the scenario case whose window the sample runs in: a case that converts (any case where
    none does), its "basic" case first, then a case with its input kept as a file, then by name."""
    found = {}
    for slug in sorted(os.listdir(scenarios)):
        slug_dir = os.path.join(scenarios, slug)
        if not os.path.isdir(slug_dir):
            continue
        for name in sorted(os.listdir(slug_dir)):
            case_dir = os.path.join(slug_dir, name)
            ini_path = os.path.join(case_dir, 'case.ini')
            if not os.path.isfile(ini_path):
                continue
            ini = read_case_ini(ini_path)
            if not input_path(ini):
                continue
            rank = (not case_converts(case_dir), name != 'basic', os.path.exists(os.path.join(case_dir, 'make_input.sh')), name)
            system = ini.get('system', '')
            if system not in found or rank < found[system][0]:
                found[system] = (rank, case_dir, ini)
    return {system: (case_dir, ini) for system, (_, case_dir, ini) in found.items()}


def input_path(ini):
    """The path below the case's input/ that its input file is copied from, or None: C:\\in\\<name>, or a
    name in the case's input_folder."""
    windows = ini.get('CvInputFile', '')
    folder = ini.get('input_folder', 'C:\\in').rstrip('\\') + '\\'
    if not windows.lower().startswith(folder.lower()):
        return None
    rel = windows[len(folder):]
    return os.path.join(*rel.split('\\')) if rel else None


def sample_file(lines):
    return b''.join(line + b'\r\n' for line in lines)


def last_message(transcript):
    """The texts of the run's last boxes, each on one line: the message that stopped it (or the refusal),
    and the summary after it where one follows."""
    texts = []
    for block in transcript.split('MsgBox [')[1:]:
        text = block.split('\n', 1)[1] if '\n' in block else ''
        text = text.rsplit('\n-> ', 1)[0]
        texts.append(' / '.join(t.strip() for t in text.split('\n') if t.strip()))
    if not texts:
        return '(no message)'
    stopped = [t for t in texts if 'NOT ready for import' in t]
    if stopped and texts.index(stopped[-1]) > 0:
        return texts[texts.index(stopped[-1]) - 1]
    return texts[-1]


def run_sample(runner, work, case_dir, ini, lines, answers_for_sample=None):
    """Runs the sample in the template case's window; returns ('converts' | 'stops', message) or
    ('error', text) when the runner itself failed."""
    copy = os.path.join(work, 'case')
    shutil.rmtree(copy, ignore_errors=True)
    os.makedirs(copy)
    shutil.copy(os.path.join(case_dir, 'case.ini'), copy)
    answers = os.path.join(case_dir, 'answers.txt')
    if answers_for_sample is not None:
        with open(os.path.join(copy, 'answers.txt'), 'w', encoding='latin-1') as f:
            f.write(''.join(a.strip() + '\n' for a in answers_for_sample.split(';')))
    elif os.path.exists(answers):
        shutil.copy(answers, copy)
    if os.path.isdir(os.path.join(case_dir, 'Zentora')):
        shutil.copytree(os.path.join(case_dir, 'Zentora'), os.path.join(copy, 'Zentora'))
    rel = input_path(ini)
    path = os.path.join(copy, 'input', rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(sample_file(lines))
    out = os.path.join(work, 'run')
    shutil.rmtree(out, ignore_errors=True)
    try:
        p = runner.run(copy, out)
    except subprocess.TimeoutExpired:
        return 'error', 'the run hangs'
    stderr = p.stderr.decode('latin-1')
    # A run that stops early leaves scripted answers unasked: no fault of the program.
    if p.returncode not in (0, 1) and 'holds answers that no box asked for' not in stderr:
        return 'error', 'exit %d: %s' % (p.returncode, stderr.strip()[-400:])
    with open(os.path.join(out, 'transcript.txt'), 'rb') as f:
        transcript = f.read().decode('latin-1')
    if p.returncode == 0 and READY in transcript:
        return 'converts', ''
    return 'stops', last_message(transcript)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--runner', required=True)
    ap.add_argument('--lines', required=True, help='the sample_lines tool')
    ap.add_argument('--outcomes', required=True)
    ap.add_argument('--pending')
    ap.add_argument('--answers', help='answers for the samples that need their own')
    ap.add_argument('--scenarios', required=True)
    ap.add_argument('--work', required=True)
    ap.add_argument('--only', action='append', help='run only this system (list text); may be repeated')
    args = ap.parse_args()

    samples = read_samples(args.lines)
    table = read_table(args.outcomes)
    pending = read_table(args.pending) if args.pending and os.path.exists(args.pending) else {}
    answers = read_table(args.answers) if args.answers else {}
    templates = template_cases(args.scenarios)
    os.makedirs(args.work, exist_ok=True)
    runner = CaseRunner(os.path.abspath(args.runner), TIMEOUT)

    problems = []
    for system in table:
        if system not in samples:
            problems.append('%s: named in the table but not a system of the list' % system)
    for system in answers:
        if system not in samples:
            problems.append('%s: answers given, but not a system of the list' % system)
    for system in pending:
        if system not in table:
            problems.append('%s: pending but not in the table' % system)
    counts = {}
    for system, (_mask, lines) in samples.items():
        if args.only and system not in args.only:
            continue
        want = table.get(system)
        if want is None:
            problems.append('%s: no entry in the table' % system)
            continue
        kind = want.split(':', 1)[0]
        if kind not in ('converts', 'stops', 'no sample'):
            problems.append('%s: the table says %r: neither "converts", "stops: <why>" nor "no sample"' %
                            (system, want))
            continue
        if kind == 'stops' and not want.split(':', 1)[1:]:
            problems.append('%s: "stops" without the reason' % system)
            continue
        if (kind == 'no sample') != (not lines):
            problems.append('%s: the table says %r, the window shows %d sample lines' % (system, want, len(lines)))
            continue
        counts[kind] = counts.get(kind, 0) + 1
        if kind == 'no sample':
            continue
        if system not in templates:
            problems.append('%s: no scenario case gives the window to run the sample in' % system)
            continue
        case_dir, ini = templates[system]
        got, message = run_sample(runner, os.path.abspath(args.work), case_dir, ini, lines,
                                  answers.get(system))
        shown = got + (': ' + message if message else '')
        if got == kind and got != 'error':
            if got == 'stops':
                print('%s: stops, as the table says (%s): %s' % (system, want.split(':', 1)[1].strip(), message))
            if system in pending:
                print('%s: %s, as the table says, but still pending (%s): its pending line can go'
                      % (system, shown, pending[system]))
            continue
        line = '%s: the table says %r, the sample %s' % (system, want, shown)
        if system in pending:
            print('PENDING ' + line + ' (awaits: %s)' % pending[system])
        else:
            problems.append(line)
    for p in problems:
        print('FAIL ' + p)
    print('%d systems: %s; %d failed' % (sum(counts.values()),
                                         ', '.join('%d %s' % (n, k) for k, n in sorted(counts.items())),
                                         len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""A stand-in for `zentio-run --each` that runs every case with two builds and notes where they end apart.

usage: ENDINGS_BEFORE=<old zentio-run> ENDINGS_AFTER=<new zentio-run> ENDINGS_LOG=<file> \\
       endings_runner.py --each

Given as `--runner` to the checks that run each case many times over (truncation_check.py,
mutated_values_check.py, marked_inputs_check.py, samples_check.py, run_cases.py), it hands every case to the
build before a change and to the build after it. The check sees the run of the build after; each case whose
exit status or transcript differs between the two is appended to ENDINGS_LOG as one JSON line (the case
folder, both statuses, the transcripts' first differing lines) and its folder, input as the check wrote it,
is copied beside the log (ENDINGS_LOG + '.cases/<n>'), so that every changed ending can be judged by hand.
Several checks may share one log: lines are appended under a lock.
"""
import fcntl
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from case_runner import CaseRunner  # noqa: E402

TIMEOUT = 300


def transcript(out):
    try:
        with open(os.path.join(out, 'transcript.txt'), 'rb') as f:
            return f.read().decode('latin-1')
    except OSError:
        return ''


def first_difference(a, b):
    la, lb = a.splitlines(), b.splitlines()
    for i in range(max(len(la), len(lb))):
        x = la[i] if i < len(la) else '<none>'
        y = lb[i] if i < len(lb) else '<none>'
        if x != y:
            return i + 1, x, y
    return None


def note(log, case_dir, before, after, words):
    with open(log, 'a') as f:
        fcntl.flock(f, fcntl.LOCK_EX)
        keep = log + '.cases'
        os.makedirs(keep, exist_ok=True)
        n = len(os.listdir(keep))
        copy = os.path.join(keep, str(n))
        try:
            shutil.copytree(case_dir, copy, symlinks=True)
        except OSError:
            copy = ''
        entry = {'case': case_dir, 'copy': copy, 'before': before, 'after': after}
        if words:
            entry['line'], entry['was'], entry['now'] = words
        f.write(json.dumps(entry) + '\n')


def main():
    if sys.argv[1:] != ['--each']:
        sys.stderr.write(__doc__)
        return 2
    before = CaseRunner(os.environ['ENDINGS_BEFORE'], TIMEOUT)
    after = CaseRunner(os.environ['ENDINGS_AFTER'], TIMEOUT)
    log = os.path.abspath(os.environ['ENDINGS_LOG'])
    for request in sys.stdin.buffer:
        case_dir, out, out_log = (os.fsdecode(p) for p in request.rstrip(b'\n').split(b'\t'))
        out_before = out.rstrip('/') + '.before'
        try:
            was = before.run(case_dir, out_before).returncode
        except subprocess.TimeoutExpired:
            was = 'timeout'
        try:
            now = after.run(case_dir, out).returncode
        except subprocess.TimeoutExpired:
            now = 'timeout'
        words = first_difference(transcript(out_before), transcript(out))
        if was != now or words:
            note(log, case_dir, was, now, words)
        shutil.rmtree(out_before, ignore_errors=True)
        try:
            os.remove(out_before + '.log')
        except OSError:
            pass
        if now == 'timeout':
            return 1  # the check sees the runner end without answering, as for a hung case
        sys.stdout.write('%d\n' % now)
        sys.stdout.flush()
    return 0


if __name__ == '__main__':
    sys.exit(main())

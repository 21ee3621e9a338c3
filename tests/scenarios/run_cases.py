#!/usr/bin/env python3
"""Runs many scenario cases through `zentio-run --each` and compares each with its expected files, as
run_case.sh compares one: the transcript, every expected file of C:\\out (or of the case's output_folder),
and no other file there. The sanitizer pass runs every case this way, where a start of the instrumented
program for each case would cost more than the cases themselves.

usage: run_cases.py --runner zentio-run --work DIR [--jobs N] CASE...

A case that makes its input at test time (make_input.sh) is copied to <work> and made there first, with
SCENARIO_WORKBOOK taken from the environment. Exit status 1 when any case fails; each failure is printed with
the first difference.
"""
import argparse
import os
import shutil
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'support'))
sys.path.insert(0, os.path.join(HERE, '..', 'marked_inputs'))
sys.path.insert(0, os.path.join(HERE, '..', 'truncation'))
from case_runner import CaseRunner, make_input  # noqa: E402
from marked_inputs_check import expected_of, output_folder, outputs  # noqa: E402
from truncation_check import first_difference  # noqa: E402

TIMEOUT = 120
local = threading.local()


def run_case(runner_path, case_dir, work):
    """The failure of one case, as a text ('' when it passes)."""
    if not hasattr(local, 'runner'):
        local.runner = CaseRunner(runner_path, TIMEOUT)
    slug, name = os.path.basename(os.path.dirname(case_dir)), os.path.basename(case_dir)
    here = os.path.join(work, slug, name)
    shutil.rmtree(here, ignore_errors=True)
    os.makedirs(here)
    case = case_dir
    if os.path.exists(os.path.join(case_dir, 'make_input.sh')):
        case = os.path.join(here, 'case')
        shutil.copytree(case_dir, case, symlinks=True)
        failed = make_input(case, case_dir)
        if failed:
            return failed
    drive = os.path.join(here, 'drive')
    try:
        p = local.runner.run(case, drive)
    except subprocess.TimeoutExpired:
        return 'the run hangs'
    if p.returncode not in (0, 1):
        return 'zentio-run failed (exit status %d): %s' % (p.returncode, p.stderr.decode('latin-1').strip()[-2000:])
    return first_difference(expected_of(case), outputs(drive, output_folder(case, drive)),
                            ('the expected file', 'the run'))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--runner', required=True)
    ap.add_argument('--work', required=True)
    ap.add_argument('--jobs', type=int, default=os.cpu_count())
    ap.add_argument('cases', nargs='+')
    args = ap.parse_args()
    runner = os.path.abspath(args.runner)
    work = os.path.abspath(args.work)
    cases = [os.path.abspath(c.rstrip('/')) for c in args.cases]
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = list(pool.map(lambda c: (c, run_case(runner, c, work)), cases))
    failed = [(c, why) for c, why in results if why]
    for case_dir, why in failed:
        print('FAILED: %s: %s' % (case_dir, why))
    print('%d passed, %d failed' % (len(results) - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

"""Runs scenario cases through one `zentio-run --each`, for the checks that run each case many times over.

The runner forks a process of its own for every case, so a case costs what its run costs rather than the
program's start-up (most of a small run, and far more under the sanitizers), and nothing of one case reaches
the next. `CaseRunner.run` answers as subprocess.run does for `zentio-run <case> <out>`: the exit status
(-N when signal N ended the run) and what the run wrote to standard error; a run that takes longer than the
timeout raises subprocess.TimeoutExpired, and the runner is started afresh for the next case.

`make_input` makes the input of a case that makes it at test time (make_input.sh), in a copy of the case.
"""
import atexit
import os
import select
import shutil
import signal
import subprocess
import tempfile

# The workbooks a script writes for the cases made here (scenario_workbook keeps them by the description they
# were made from): one folder for the whole check, as the changes it tries leave most workbooks as they were.
_workbook_cache = []


def workbook_cache():
    if not _workbook_cache:
        _workbook_cache.append(tempfile.mkdtemp(prefix='zentio-workbooks-'))
        atexit.register(shutil.rmtree, _workbook_cache[0], True)
    return _workbook_cache[0]


def make_input(copy, case_dir, workbook_tool=None):
    """Runs the case's make_input.sh in `copy`, a copy of the case folder `case_dir`, when it has one (it
    writes into input/, which git does not keep empty). SCENARIO_SYSTEM_DIR names the system's folder of cases
    for the fixture scripts its cases share; `workbook_tool`, when given, is SCENARIO_WORKBOOK (with the check's
    workbook cache). Returns '' when the input is made (or the case makes none), else the failure as a text."""
    if not os.path.exists(os.path.join(copy, 'make_input.sh')):
        return ''
    os.makedirs(os.path.join(copy, 'input'), exist_ok=True)
    env = dict(os.environ, SCENARIO_SYSTEM_DIR=os.path.dirname(case_dir))
    if workbook_tool:
        env['SCENARIO_WORKBOOK'] = workbook_tool
        env['SCENARIO_WORKBOOK_CACHE'] = workbook_cache()
    made = subprocess.run(['sh', './make_input.sh'], cwd=copy, env=env, capture_output=True)
    if made.returncode != 0:
        return 'make_input.sh failed: %s' % made.stderr.decode('latin-1').strip()[-300:]
    return ''


class Completed:
    def __init__(self, returncode, stderr):
        self.returncode = returncode
        self.stderr = stderr


class CaseRunner:
    def __init__(self, runner, timeout):
        self.runner = runner
        self.timeout = timeout
        self.proc = None
        atexit.register(self.close)

    def _start(self):
        # A session of its own, so that a case that hangs is ended with the runner that forked it.
        self.proc = subprocess.Popen([self.runner, '--each'], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     start_new_session=True)

    def close(self, hung=False):
        """Ends the runner: at once when a case hangs, else once it has seen the end of its input."""
        if self.proc is None:
            return
        if not hung:
            try:
                self.proc.stdin.close()
                self.proc.wait(timeout=self.timeout)
            except (BrokenPipeError, subprocess.TimeoutExpired):
                hung = True
        if hung or self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.proc.wait()
        self.proc = None

    def run(self, case_dir, out):
        """Runs the case into the output folder `out`; its messages go to `out` + '.log'."""
        log = out.rstrip('/') + '.log'
        if self.proc is None or self.proc.poll() is not None:
            self.close()
            self._start()
        request = os.fsencode(case_dir) + b'\t' + os.fsencode(out) + b'\t' + os.fsencode(log) + b'\n'
        try:
            self.proc.stdin.write(request)
            self.proc.stdin.flush()
            ready, _, _ = select.select([self.proc.stdout], [], [], self.timeout)
        except BrokenPipeError:
            ready = None
        if ready == []:
            self.close(hung=True)
            raise subprocess.TimeoutExpired([self.runner, case_dir, out], self.timeout)
        answer = self.proc.stdout.readline() if ready else b''
        if not answer:
            self.close(hung=True)
            return Completed(-1, b'zentio-run --each ended without answering')
        try:
            with open(log, 'rb') as f:
                stderr = f.read()
        except OSError:
            stderr = b''
        return Completed(int(answer), stderr)

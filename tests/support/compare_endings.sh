#!/usr/bin/env bash
# Runs the cut, mutated-values and marked-inputs checks, every scenario case and the samples check with two
# builds side by side (endings_runner.py), and lists every run whose ending (exit status or transcript)
# differs between them, so that each can be judged by hand after a change to a reader.
#
# usage: tests/support/compare_endings.sh <zentio-run before> <build folder after> <work folder> [slug ...]
#
# Without slugs every system is run. The log is <work>/endings.jsonl, one JSON line per changed run, with a
# copy of its case folder (input as the check wrote it) under <work>/endings.jsonl.cases/. A summary of the
# changed runs by check and by system is printed at the end. The checks' own pass or fail is not the
# question here and is not reported.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
before="$(realpath "$1")"
build="$(realpath "$2")"
work="$3"
shift 3
mkdir -p "$work"
work="$(realpath "$work")"
rm -rf "$work/endings.jsonl" "$work/endings.jsonl.cases" "$work/checks"
export ENDINGS_BEFORE="$before" ENDINGS_AFTER="$build/zentio-run" ENDINGS_LOG="$work/endings.jsonl"
export LC_ALL=C TZ=UTC SCENARIO_WORKBOOK="$build/tests/scenarios/scenario_workbook"
runner="$here/endings_runner.py"
t="$top/tests"

if [ $# -eq 0 ]; then
  set -- $(cd "$t/scenarios" && ls -d */ | tr -d /)
fi
jobs="${JOBS:-$(nproc)}"

one_slug() {
  local slug="$1" cases
  cases=$(ls -d "$t/scenarios/$slug"/*/)
  local w="$work/checks/$slug"
  mkdir -p "$w"
  python3 "$t/truncation/truncation_check.py" --runner "$runner" --modes "$build/tests/truncation/open_modes" \
    --allowed "$t/truncation/allowed.txt" --requires-next "$t/truncation/requires_next.txt" \
    --work "$w/truncation" $cases >"$w/truncation.out" 2>&1
  python3 "$t/mutated_values/mutated_values_check.py" --runner "$runner" \
    --workbook-tool "$build/tests/scenarios/scenario_workbook" --modes "$build/tests/truncation/open_modes" \
    --allowed "$t/mutated_values/allowed.txt" --pending "$t/mutated_values/pending.txt" \
    --line-rest "$t/mutated_values/line_rest.txt" --side-rest "$t/mutated_values/side_rest.txt" \
    --work "$w/mutated" $cases >"$w/mutated.out" 2>&1
  python3 "$t/marked_inputs/marked_inputs_check.py" --runner "$runner" \
    --workbook-tool "$build/tests/scenarios/scenario_workbook" --allowed "$t/marked_inputs/allowed.txt" \
    --work "$w/marked" $cases >"$w/marked.out" 2>&1
  python3 "$t/scenarios/run_cases.py" --runner "$runner" --jobs 1 --work "$w/cases" $cases >"$w/cases.out" 2>&1
  rm -rf "$w/truncation" "$w/mutated" "$w/marked" "$w/cases"
  return 0
}
export -f one_slug
export work build runner t
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'one_slug {}'
python3 "$t/samples/samples_check.py" --runner "$runner" --lines "$build/tests/samples/sample_lines" \
  --outcomes "$t/samples/outcomes.txt" --pending "$t/samples/pending.txt" --answers "$t/samples/answers.txt" \
  --scenarios "$t/scenarios" --work "$work/checks/samples" >"$work/checks/samples.out" 2>&1

python3 - "$work/endings.jsonl" <<'EOF'
import collections, json, os, sys
log = sys.argv[1]
rows = [json.loads(l) for l in open(log)] if os.path.exists(log) else []
status = [r for r in rows if r['before'] != r['after']]
words = [r for r in rows if r['before'] == r['after']]
print('%d runs changed their exit status, %d only their words' % (len(status), len(words)))
by = collections.Counter()
for r in status:
    parts = r['case'].split('/checks/')
    slug = parts[1].split('/')[0] if len(parts) > 1 else 'samples'
    by[(slug, r['before'], r['after'])] += 1
for (slug, b, a), n in sorted(by.items()):
    print('  %-32s %s -> %s  %d' % (slug, b, a, n))
EOF

#!/usr/bin/env bash
# The sanitizer pass: builds the engine, zentio-run and the fuzz targets with clang's AddressSanitizer and
# UndefinedBehaviorSanitizer (float-cast-overflow included; preset "sanitize", folder build-sanitize/), then
# runs under them every scenario case, the truncation check and one form of the marked inputs check over the
# first case of each system, and each fuzz target (the program's, and
# the workbook layer's) for a short time (FUZZ_SECONDS each, default 60; scripts/fuzz.sh runs them longer).
# A sanitizer report, a crash or a hang fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs" --target zentio-run zentio-fuzz zentio-workbook-fuzz open_modes scenario_workbook

build=build-sanitize
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LC_ALL=C TZ=UTC SCENARIO_WORKBOOK="$PWD/$build/tests/scenarios/scenario_workbook"

echo "== scenario cases under the sanitizers"
# One instrumented runner per job forks a process for each case (tests/scenarios/run_cases.py), so the
# sanitizers' start-up is paid once per job, not once per case.
/usr/bin/python3 tests/scenarios/run_cases.py --runner "$build/zentio-run" --jobs "$jobs" \
    --work "$build/sanitize-cases" tests/scenarios/*/*/ ||
    { echo "scenario cases failed under the sanitizers"; exit 1; }
echo "all scenario cases pass under the sanitizers"

echo "== truncation check under the sanitizers"
# A fixed share of the cases: the first of each system that the check can cut (the CTest run cuts all), and
# no leak check at the end of each cut run (every scenario case above, stops included, ran with it): the leak
# check at a run's end costs as much as the run.
ls tests/scenarios/*/*/case.ini | xargs -n1 dirname | xargs -n1 dirname | sort -u |
    xargs -P "$jobs" -I{} sh -c '
        slug=$(basename "$1")
        if ! ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" /usr/bin/python3 tests/truncation/truncation_check.py --runner "$2/zentio-run" \
                --modes "$2/tests/truncation/open_modes" --allowed tests/truncation/allowed.txt \
                --requires-next tests/truncation/requires_next.txt \
                --at-most 1 --work "$2/sanitize-truncation/$slug" "$1"/*/ > "$2/sanitize-truncation-$slug.log" 2>&1; then
            cat "$2/sanitize-truncation-$slug.log"; exit 1
        fi' sh {} "$PWD/$build" || { echo "the truncation check failed under the sanitizers"; exit 1; }
echo "the truncation check passes under the sanitizers"

echo "== marked inputs under the sanitizers"
# One saved form (UTF-16 with its mark, ending in Ctrl-Z) of the text files of the first case of each system
# that has text files; the CTest run holds every form of every case.
ls tests/scenarios/*/*/case.ini | xargs -n1 dirname | xargs -n1 dirname | sort -u |
    xargs -P "$jobs" -I{} sh -c '
        slug=$(basename "$1")
        if ! /usr/bin/python3 tests/marked_inputs/marked_inputs_check.py --runner "$2/zentio-run" --forms utf16le \
                --workbook-tool "$2/tests/scenarios/scenario_workbook" --allowed tests/marked_inputs/allowed.txt \
                --at-most 1 --work "$2/sanitize-marked/$slug" "$1"/*/ > "$2/sanitize-marked-$slug.log" 2>&1; then
            cat "$2/sanitize-marked-$slug.log"; exit 1
        fi' sh {} "$PWD/$build" || { echo "the marked inputs check failed under the sanitizers"; exit 1; }
echo "the marked inputs check passes under the sanitizers"

echo "== fuzz targets"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"

#!/usr/bin/env bash
# Runs the fuzz targets (built by scripts/sanitize.sh, preset "sanitize") for SECONDS seconds each (default
# 600). A crash, a sanitizer report or an input that runs longer than 20 s fails; the input is kept in
# build-sanitize/fuzz-artifacts/ and can be run again with: build-sanitize/fuzz/<target> <file>
#   zentio-fuzz           every system that has a scenario case, starting from the scenario inputs (the
#                         workbooks that cases make at test time included, so the .xls and .xlsx readers are
#                         fuzzed through whole runs too)
#   zentio-workbook-fuzz  the workbook layer alone, with whole workbooks up to 256 KB, starting from every
#                         workbook the scenario cases make or hold and the small workbooks of
#                         fuzz/workbook_seeds.py
#   usage: bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
build=build-sanitize
[ -x "$build/fuzz/zentio-fuzz" ] && [ -x "$build/fuzz/zentio-workbook-fuzz" ] &&
    [ -x "$build/tests/scenarios/scenario_workbook" ] || {
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize -j "$(nproc)" --target zentio-fuzz zentio-workbook-fuzz scenario_workbook
}
export LC_ALL=C TZ=UTC
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
# The workbook inputs of the scenario cases are made at test time (make_input.sh): the targets read a copy
# of the cases in which they were made, so that the systems that read workbooks get .xls and .xlsx seeds.
cases="$PWD/$build/fuzz-cases"
workbook_tool="$PWD/$build/tests/scenarios/scenario_workbook"
rm -rf "$cases" && cp -R tests/scenarios "$cases"
for script in "$cases"/*/*/make_input.sh; do
    dir=$(dirname "$script")
    (cd "$dir" && mkdir -p input && SCENARIO_SYSTEM_DIR="$(dirname "$dir")" \
        SCENARIO_WORKBOOK="$workbook_tool" sh ./make_input.sh >/dev/null)
done
mkdir -p "$build/fuzz-artifacts"

echo "== zentio-fuzz"
export ZENTIO_FUZZ_CASES="$cases"
corpus="$build/fuzz-corpus"
seeds="$build/fuzz-seeds"
rm -rf "$seeds" && mkdir -p "$corpus" "$seeds"
# The seeds: one per system, the scenario case's input with the byte that chooses the system in front.
ZENTIO_FUZZ_SEEDS="$seeds" "$build/fuzz/zentio-fuzz" -runs=0 -artifact_prefix="$build/fuzz-artifacts/" >/dev/null 2>&1
"$build/fuzz/zentio-fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=262144 \
    -artifact_prefix="$build/fuzz-artifacts/" -print_final_stats=1 "$corpus" "$seeds"

echo "== zentio-workbook-fuzz"
corpus="$build/fuzz-workbook-corpus"
seeds="$build/fuzz-workbook-seeds"
rm -rf "$seeds" && mkdir -p "$corpus"
find "$cases" -type f \( -iname '*.xls' -o -iname '*.xlsx' -o -iname '*.xlsm' -o -iname '*.ods' \) -print0 |
    xargs -0 /usr/bin/python3 fuzz/workbook_seeds.py "$seeds"
"$build/fuzz/zentio-workbook-fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=262144 \
    -artifact_prefix="$build/fuzz-artifacts/workbook-" -print_final_stats=1 "$corpus" "$seeds"

#!/usr/bin/env bash
# Runs the fuzz target zentio-fuzz (built by scripts/sanitize.sh, preset "sanitize") for SECONDS seconds in
# all (default 600) over every system that has a scenario case, starting from the scenario inputs. A crash,
# a sanitizer report or an input that runs longer than 20 s fails; the input is kept in
# build-sanitize/fuzz-artifacts/ and can be run again with: build-sanitize/fuzz/zentio-fuzz <file>
#   usage: bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
build=build-sanitize
[ -x "$build/fuzz/zentio-fuzz" ] || {
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize -j "$(nproc)" --target zentio-fuzz
}
export LC_ALL=C TZ=UTC
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
corpus="$build/fuzz-corpus"
seeds="$build/fuzz-seeds"
rm -rf "$seeds" && mkdir -p "$corpus" "$seeds" "$build/fuzz-artifacts"
# The seeds: one per system, the scenario case's input with the byte that chooses the system in front.
ZENTIO_FUZZ_SEEDS="$seeds" "$build/fuzz/zentio-fuzz" -runs=0 -artifact_prefix="$build/fuzz-artifacts/" >/dev/null 2>&1
"$build/fuzz/zentio-fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=262144 \
    -artifact_prefix="$build/fuzz-artifacts/" -print_final_stats=1 "$corpus" "$seeds"

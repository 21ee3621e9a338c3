#!/bin/sh
# first_conversion.sh <zentio-run> <source folder> <work folder>
# Follows the README's "First conversion" with the headless runner: the program starts as on a new machine
# (no settings yet, the message of a first start), the system, input file and output folder are those of the
# README's example, Generate is pressed, and the files the example names must be written. Also holds the
# README to its word that every system's cases hold an input to try (files in input/, or a workbook the
# case makes when it runs).
runner="$1"; src="$2"; work="$3"
rm -rf "$work" && mkdir -p "$work/case" || exit 1
failures=0
fail() { printf 'FAIL: %s\n' "$*"; failures=$((failures + 1)); }

readme="$src/README.md"
section=$(sed -n '/^## First conversion/,/^## [^F]/p' "$readme")
# A line of the example: "System         ADP.csv" gives "ADP.csv".
entry() { printf '%s\n' "$section" | sed -n "s/^ *$1  *//p" | head -n 1; }
system=$(entry System)
input=$(entry 'Input file')
output=$(entry 'Output folder')
written=$(entry Generate)
if [ -z "$system" ] || [ -z "$input" ] || [ -z "$output" ] || [ -z "$written" ]; then
    echo "FAIL: the README's first conversion names no system, input file, output folder or written files"
    exit 1
fi
input="$src${input#<source folder>}"
[ -f "$input" ] || fail "the README's input file $input is not in the source tree"

# The operator's steps: start, choose the system, type the two paths, Generate.
printf '%s\n' 'start_up = 1' "system = $system" "CvInputFile = $input" "CvOutputPath = $output" \
    >"$work/case/case.ini"
: >"$work/case/answers.txt"
"$runner" "$work/case" "$work/drive" >"$work/run.out" 2>"$work/run.err"
status=$?
[ "$status" -eq 0 ] || fail "the run ended with status $status: $(head -c 400 "$work/run.err")"
transcript="$work/drive/transcript.txt"
for words in "Unable to locate a file to store your default settings." \
    "The file is now ready for import into Corvantis."; do
    grep -qF -- "$words" "$transcript" || fail "the run did not say: $words"
    grep -qF -- "$words" "$readme" || fail "the README does not say what the run says: $words"
done
[ "$(sed -n 2p "$transcript")" = "Unable to locate a file to store your default settings." ] ||
    fail "the first start's message is not the first message"
# "writes c:\zentio-out\123_ta.txt and c:\zentio-out\Zentio_Audit_123.txt": each on drive c:, not empty.
files=$(printf '%s\n' "$written" | sed 's/^writes //; s/ and /\n/g')
[ -n "$files" ] || fail "the README names no file the run writes"
for file in $files; do
    grep -qF -- "$file" "$transcript" || fail "the summary does not name $file"
    host="$work/drive/$(printf '%s' "$file" | sed 's/^[cC]:\\//; s/\\/\//g')"
    [ -s "$host" ] || fail "the run wrote no $file"
done

# Every system's folder of cases holds an input to try.
scenarios="$src/tests/scenarios"
find "$scenarios" -mindepth 3 -maxdepth 3 -name case.ini | sed 's|/[^/]*/case.ini$||' | sort -u \
    >"$work/systems.txt"
{
    find "$scenarios" -mindepth 3 -maxdepth 3 -name make_input.sh
    find "$scenarios" -mindepth 4 -maxdepth 4 -path '*/input/*'
} | sed 's|^\(.*/scenarios/[^/]*\)/.*|\1|' | sort -u >"$work/with_inputs.txt"
[ -s "$work/systems.txt" ] || fail "no system's cases found in $scenarios"
for system_dir in $(comm -23 "$work/systems.txt" "$work/with_inputs.txt"); do
    fail "no case of $system_dir holds an input"
done

[ "$failures" -eq 0 ] || exit 1
echo "the README's first conversion works as written"

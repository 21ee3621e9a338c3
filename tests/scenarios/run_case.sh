#!/bin/sh
# run_case.sh <zentio-run> <case folder> <work folder>
# Runs one scenario case with <work>/drive as its drive C: and compares what it produced with
# <case>/expected/:
#   expected/transcript.txt  against the message transcript
#   expected/<file>          against <work>/drive/out/<file> (the folder C:\out of the run), or against the
#                            file in the folder case.ini names as output_folder
# Every file the run wrote to that folder (hidden ones included) must be expected. A difference prints a short diff
# (CR shown as \r).
# The runner's exit status 0 (the run ended normally) and 1 (the run stopped or was refused, as many cases
# mean it to) both go on to the comparison, which tells them apart by the transcript; any other status (a
# usage or case-file error, a failure of the program, a crash) fails the case.
runner="$1"; case_dir="$2"; work="$3"
# A case that makes part of its input at test time (a workbook) holds make_input.sh: the case is copied to
# <work>/case, make_input.sh runs in the copy (it writes into input/) and the copy is what runs.
if [ -f "$case_dir/make_input.sh" ]; then
    rm -rf "$work/case" && mkdir -p "$work" && cp -R "$case_dir" "$work/case" || exit 1
    # input/ may hold nothing but what the script makes, and git keeps no empty folder.
    mkdir -p "$work/case/input"
    # SCENARIO_SYSTEM_DIR: the system's folder of cases, for fixture scripts its cases share.
    system_dir=$(cd "$case_dir/.." && pwd)
    (cd "$work/case" && SCENARIO_SYSTEM_DIR="$system_dir" sh ./make_input.sh) ||
        { echo "make_input.sh failed for $case_dir"; exit 1; }
    case_dir="$work/case"
fi
drive="$work/drive"
# The folder the run writes to: C:\out, or the case's output_folder (C:\ and a folder below it, named as the
# run names it). case.ini is Windows-1252 text; on the host the folder's name is UTF-8.
out="$drive/out"
folder=$(sed -n 's/^[[:space:]]*output_folder[[:space:]]*=[[:space:]]*//p' "$case_dir/case.ini" |
    tr -d '\r' | sed 's/[[:space:]]*$//; s/^"\(.*\)"$/\1/')
if [ -n "$folder" ]; then
    utf8=$(printf '%s' "$folder" | iconv -f WINDOWS-1252 -t UTF-8) ||
        { echo "output_folder is no Windows-1252 text: $folder"; exit 1; }
    out="$drive/$(printf '%s' "$utf8" | sed 's/^[Cc]:\\*//; s/\\/\//g')"
fi
"$runner" "$case_dir" "$drive"
code=$?
if [ $code -ne 0 ] && [ $code -ne 1 ]; then
    echo "zentio-run failed for $case_dir (exit status $code)"; exit 1
fi
status=0
show() { sed 's/\r/\\r/g' "$1"; }
compare() {  # expected actual
    if [ ! -f "$2" ]; then
        echo "MISSING: $(basename "$1") was not written"; status=1; return
    fi
    if ! cmp -s "$1" "$2"; then
        echo "DIFFERS: $(basename "$1")  (--- expected  +++ actual)"
        show "$1" > "$work/.expected"; show "$2" > "$work/.actual"
        diff -u "$work/.expected" "$work/.actual" | sed -n '3,40p'
        status=1
    fi
}
for exp in "$case_dir"/expected/*; do
    name=$(basename "$exp")
    if [ "$name" = transcript.txt ]; then
        compare "$exp" "$drive/transcript.txt"
    else
        compare "$exp" "$out/$name"
    fi
done
if [ -d "$out" ]; then
    # Hidden files too: a temporary output file left behind by the run is a fault.
    for act in "$out"/* "$out"/.[!.]* "$out"/..?*; do
        [ -e "$act" ] || continue
        name=$(basename "$act")
        if [ ! -f "$case_dir/expected/$name" ]; then
            echo "UNEXPECTED: the run wrote $name"; status=1
        fi
    done
fi
exit $status

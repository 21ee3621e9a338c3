#!/bin/sh
# Converts a generated "ADP.csv" input of N records (default 1,000,000) with the headless runner and prints
# records per second, input and output megabytes per second, peak memory, and the ratio of the run's wall
# time to copying the same input and output bytes with cat.
#
#   bench/adp_csv_bench.sh [build folder] [records]
# The build folder defaults to build-conv next to this script's folder; build zentio-run first (Release or
# RelWithDebInfo).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../build-conv"}
records=${2:-1000000}
runner="$build/zentio-run"
[ -x "$runner" ] || { echo "no zentio-run in $build"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zentio-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
case_dir="$work/case"
mkdir -p "$case_dir/input"

# The input: a heading, then records with regular and overtime hours, Hours 3 and 4 amounts on some, and
# shift 2 on every fifth record (its duplicate lines), shift 3 on every seventh.
awk -v n="$records" 'BEGIN {
    print "Co Code, Batch ID, File #, Temp Dept, Shift, Reg Hours, O/T Hours, Hours 3 Code, Hours 3 Amount, Hours 4 Code, Hours 4 Amount\r"
    for (i = 1; i <= n; i++) {
        shift = (i % 5 == 0) ? 2 : ((i % 7 == 0) ? 3 : 1)
        reg = 20 + (i % 21); ot = (i % 3 == 0) ? "2.50" : "0"
        h3 = (i % 4 == 0) ? 8 : 0; h4 = (i % 6 == 0) ? "4.25" : "0"
        printf "TNP,12,%d,%d,%d,%d,%s,V,%d,D,%s\r\n", 100000 + i, 400 + (i % 9), shift, reg, ot, h3, h4
    }
}' > "$case_dir/input/adp.csv"
cat > "$case_dir/case.ini" <<INI
system = ADP.csv
CvInputFile = C:\\in\\adp.csv
CvOutputPath = C:\\out
CoNum = 123
pdEndDate = 1/1/2000
chkDept = 1
chkBr = 1
txtRegDE = E
txtReg = 01
txtOTDE = E
txtOT = 02
txtDblDE = E
txtDbl = 03
txtTipsDE = E
txtTips = 04
txt15 = 05
txt16 = 06
txt17 = 07
txt18 = 08
INI
printf 'Yes\n' > "$case_dir/answers.txt"  # the period end date is old: answer the 60-day question

out="$work/out"
/usr/bin/time -f "%e %M" -o "$work/time.txt" "$runner" "$case_dir" "$out"
read -r wall peak_kb < "$work/time.txt"
in_bytes=$(stat -c %s "$case_dir/input/adp.csv")
out_bytes=$(( $(stat -c %s "$out/out/123_ta.txt") + $(stat -c %s "$out/out/Zentio_Audit_123.txt") ))
lines=$(grep -c '' "$out/out/123_ta.txt")

# cat copying the same bytes: the input and both outputs into one new file, best of three.
cat_best=""
for k in 1 2 3; do
    /usr/bin/time -f "%e" -o "$work/cat.txt" sh -c "cat '$case_dir/input/adp.csv' '$out/out/123_ta.txt' '$out/out/Zentio_Audit_123.txt' > '$work/copy'"
    t=$(cat "$work/cat.txt"); rm -f "$work/copy"
    cat_best=$(awk -v a="$cat_best" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }')
done

awk -v r="$records" -v w="$wall" -v ib="$in_bytes" -v ob="$out_bytes" -v kb="$peak_kb" -v c="$cat_best" -v l="$lines" 'BEGIN {
    if (w <= 0) w = 0.01; if (c <= 0) c = 0.01
    printf "records            %d (%d import lines)\n", r, l
    printf "wall time          %.2f s\n", w
    printf "records/s          %.0f\n", r / w
    printf "input              %.1f MB, %.1f MB/s\n", ib / 1e6, ib / 1e6 / w
    printf "output             %.1f MB, %.1f MB/s\n", ob / 1e6, ob / 1e6 / w
    printf "peak memory        %.1f MB\n", kb / 1024
    printf "cat of same bytes  %.2f s\n", c
    printf "ratio to cat       %.2f\n", w / c
}'

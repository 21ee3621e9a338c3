#!/bin/sh
# Converts a generated "ADP.csv" input of N records (default 1,000,000) with the headless runner and prints
# what the conversion costs in figures that hold from one run to the next:
#   - the instructions per record, counted over every thread on 100,000 records (perf stat where the machine
#     counts instructions, else callgrind): the figure to compare changes by, since it does not depend on
#     the machine's load;
#   - the times of several rounds (CPU time, wall time, the ratio to copying the same bytes with cat, each as
#     median, min and max), records and megabytes per second and peak memory;
#   - with a build before (--before), that build run beside this one in interleaved rounds, the two
#     outputs compared byte for byte, and the ratio of the CPU times round by round (median, min, max): a
#     machine whose speed drifts slows both builds of a round alike, so the ratio holds where the times do
#     not.
#
#   bench/adp_csv_bench.sh [--before <zentio-run or build folder>] [--rounds N] [--no-count] [build folder]
#                          [records]
# The build folder defaults to build next to this script's folder; build zentio-run first (Release or
# RelWithDebInfo). Each round runs the builds in turn (the order changes every round) and cat, each writing
# new files. Needs /usr/bin/time, and perf or valgrind for the count (scripts/install-deps.sh installs them).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
before=""
rounds=5
count=1
while [ $# -gt 0 ]; do
    case "$1" in
        --before) before=$2; shift 2 ;;
        --rounds) rounds=$2; shift 2 ;;
        --no-count) count=0; shift ;;
        -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
        --*) echo "unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
done
build=${1:-"$here/../build"}
records=${2:-1000000}
count_records=100000

runner_of() {  # a runner, or the zentio-run of a build folder
    if [ -d "$1" ]; then echo "$1/zentio-run"; else echo "$1"; fi
}
now=$(runner_of "$build")
[ -x "$now" ] || { echo "no zentio-run in $build" >&2; exit 1; }
then_runner=""
if [ -n "$before" ]; then
    then_runner=$(runner_of "$before")
    [ -x "$then_runner" ] || { echo "no zentio-run in $before" >&2; exit 1; }
fi
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (scripts/install-deps.sh)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zentio-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The case of `n` records in folder $1: a heading, then records with regular and overtime hours, Hours 3 and
# 4 amounts on some, and shift 2 on every fifth record (its duplicate lines), shift 3 on every seventh.
make_case() {
    case_dir=$1
    mkdir -p "$case_dir/input"
    awk -v n="$2" 'BEGIN {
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
}

# ---- the instructions per record ----
# perf counts the instructions of the process and its threads where the machine lets it; callgrind counts
# them everywhere (slower, and a little different: it counts what the program executes, not the kernel's
# share).
counter=""
if [ "$count" = 1 ]; then
    if command -v perf >/dev/null 2>&1 && perf stat -x, -e instructions:u true 2>&1 >/dev/null | grep -q '^[0-9]'; then
        counter=perf
    elif command -v valgrind >/dev/null 2>&1; then
        counter=callgrind
    else
        echo "neither perf (counting instructions) nor valgrind found: no instruction count" >&2
    fi
fi
instructions() {  # instructions of runner $1 converting case $2 into folder $3
    rm -rf "$3"
    if [ "$counter" = perf ]; then
        perf stat -x, -e instructions:u -o "$work/perf.txt" "$1" "$2" "$3" >/dev/null 2>&1 || true
        awk -F, '$3 ~ /^instructions/ { print $1 }' "$work/perf.txt"
    else
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$1" "$2" "$3" \
            >/dev/null 2>"$work/callgrind.txt" || true
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/callgrind.txt"
    fi
}
per_record() {
    awk -v i="$1" -v r="$count_records" 'BEGIN { if (i == "") print "-"; else printf "%.0f", i / r }'
}
if [ -n "$counter" ]; then
    make_case "$work/count" "$count_records"
    i_now=$(per_record "$(instructions "$now" "$work/count" "$work/count-out")")
    if [ -n "$then_runner" ]; then
        i_then=$(per_record "$(instructions "$then_runner" "$work/count" "$work/count-out")")
    fi
    rm -rf "$work/count" "$work/count-out"
fi

# ---- the rounds ----
case_dir="$work/case"
make_case "$case_dir" "$records"
in_bytes=$(stat -c %s "$case_dir/input/adp.csv")
: > "$work/rounds.txt"
# One timed run: prints "wall cpu peak_kb" of runner $1 writing into folder $2.
timed() {
    rm -rf "$2"
    /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" "$1" "$case_dir" "$2" >/dev/null 2>&1 || {
        echo "the run of $1 failed" >&2
        exit 1
    }
    awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time.txt"
}
r=1
while [ "$r" -le "$rounds" ]; do
    # The builds take turns going first, so that neither always finds the machine as the other left it.
    if [ -n "$then_runner" ] && [ $((r % 2)) -eq 0 ]; then
        t_then=$(timed "$then_runner" "$work/out-then")
        t_now=$(timed "$now" "$work/out")
    else
        t_now=$(timed "$now" "$work/out")
        t_then=""
        [ -n "$then_runner" ] && t_then=$(timed "$then_runner" "$work/out-then")
    fi
    # cat copying the same bytes, the input and both outputs, into a new file.
    rm -f "$work/copy"
    /usr/bin/time -f "%e" -o "$work/cat.txt" sh -c "cat '$case_dir/input/adp.csv' '$work/out/out/123_ta.txt' '$work/out/out/Zentio_Audit_123.txt' > '$work/copy'"
    rm -f "$work/copy"
    echo "$r $t_now $(cat "$work/cat.txt") ${t_then:-- - -}" >> "$work/rounds.txt"
    r=$((r + 1))
done
out_bytes=$(( $(stat -c %s "$work/out/out/123_ta.txt") + $(stat -c %s "$work/out/out/Zentio_Audit_123.txt") ))
lines=$(grep -c '' "$work/out/out/123_ta.txt")
same="-"
if [ -n "$then_runner" ]; then
    same=yes
    for f in 123_ta.txt Zentio_Audit_123.txt; do
        cmp -s "$work/out/out/$f" "$work/out-then/out/$f" || same=no
    done
fi

# rounds.txt: round, wall, cpu, peak KB, cat's wall, and the build before's wall, cpu, peak KB.
awk -v r="$records" -v ib="$in_bytes" -v ob="$out_bytes" -v l="$lines" -v now="$now" -v then="$then_runner" \
    -v counter="$counter" -v cr="$count_records" -v inow="${i_now:-}" -v ithen="${i_then:-}" -v same="$same" '
function sort(a, n,    i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t } }
function median(a, n) { sort(a, n); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
function row(name, a, n, fmt,    b, i) {
    for (i = 1; i <= n; i++) b[i] = a[i]
    printf "%-26s " fmt "  (" fmt " - " fmt ")\n", name, median(b, n), b[1], b[n]
}
{
    n++
    wall[n] = ($2 > 0 ? $2 : 0.01); cpu[n] = ($3 > 0 ? $3 : 0.01); peak[n] = $4 / 1024
    cat_[n] = ($5 > 0 ? $5 : 0.01); rcat[n] = wall[n] / cat_[n]
    if (then != "") {
        twall[n] = ($6 > 0 ? $6 : 0.01); tcpu[n] = ($7 > 0 ? $7 : 0.01); tpeak[n] = $8 / 1024
        ratio[n] = cpu[n] / tcpu[n]; wratio[n] = wall[n] / twall[n]
    }
}
END {
    printf "records                    %d (%d import lines)\n", r, l
    printf "input, output              %.1f MB, %.1f MB\n", ib / 1e6, ob / 1e6
    if (counter != "") {
        printf "instructions per record    %s (%s, %d records, every thread)\n", inow, counter, cr
        if (then != "") printf "  build before             %s\n", ithen
    }
    printf "rounds                     %d; median (min - max)\n", n
    row("CPU time, s", cpu, n, "%.2f")
    row("wall time, s", wall, n, "%.2f")
    for (i = 1; i <= n; i++) rps[i] = r / wall[i]
    row("records/s", rps, n, "%.0f")
    for (i = 1; i <= n; i++) { mbi[i] = ib / 1e6 / wall[i]; mbo[i] = ob / 1e6 / wall[i] }
    row("input MB/s", mbi, n, "%.1f")
    row("output MB/s", mbo, n, "%.1f")
    row("peak memory, MB", peak, n, "%.1f")
    row("cat of same bytes, s", cat_, n, "%.2f")
    row("ratio to cat", rcat, n, "%.2f")
    if (then != "") {
        print ""
        printf "build before               %s\n", then
        printf "outputs the same           %s\n", same
        row("before: CPU time, s", tcpu, n, "%.2f")
        row("before: wall time, s", twall, n, "%.2f")
        row("before: peak memory, MB", tpeak, n, "%.1f")
        row("CPU time now/before", ratio, n, "%.3f")
        row("wall time now/before", wratio, n, "%.3f")
        printf "rounds (CPU now/before)   "
        for (i = 1; i <= n; i++) printf " %.3f", cpu[i] / tcpu[i]
        print ""
    }
}' "$work/rounds.txt"

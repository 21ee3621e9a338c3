#!/usr/bin/env bash
# Builds the program and saves a picture of its main window as docs/main_window.png, taken from the real
# program on Qt's offscreen platform. The window starts from a settings file that chooses "ADP.csv" for
# company 1234, in a temporary drive C: of its own (the operator's own settings are not touched).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/main_window.png}"
build="${ZENTIO_BUILD_DIR:-build}"
if [ ! -f "$build/build.ninja" ]; then cmake --preset default >/dev/null; fi
cmake --build "$build" -j "$(nproc)" --target zentio >/dev/null

drive="$(mktemp -d)"
trap 'rm -rf "$drive"' EXIT
mkdir -p "$drive/Zentora" "$drive/Payroll/Week 10"
printf 'EmpID,Name,Reg,OT\r\n' >"$drive/Payroll/Week 10/punches.csv"
# The 102 lines: the system's position in the list (7: "ADP.csv"), input file, output folder, company, input
# folder, hours columns, E/D letter and code of the 14 named and the 28 numbered categories, six check boxes,
# three work-group lists, the job-code box, minimum wage and misc text.
{
    printf '%s\n' 7 'C:\Payroll\Week 10\punches.csv' 'C:\Payroll' 1234 'C:\Payroll\Week 10' 6
    for code in 2 3 4 5 6 7 8 9 10 11 12 61 62 69; do printf '%s\n' E "$code"; done
    for _ in $(seq 15 42); do printf '%s\n' E ''; done
    printf '%s\n' 1 0 1 1 1 0 0 0 0 1 6.75 80
} | while IFS= read -r value; do printf '%-60s\r\n' "$value"; done >"$drive/Zentora/Zentio_Control.dat"

mkdir -p "$(dirname "$out")"
ZENTIO_DRIVE_C="$drive" QT_QPA_PLATFORM=offscreen "$build/zentio" --screenshot "$out"
echo "saved $out"

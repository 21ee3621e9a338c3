#!/bin/sh
# runner_test.sh <zentio-run> <work folder> <check>
# Checks of the headless runner itself: which output folders it takes (output_folder), its exit status for
# each way a case can end (exit_codes), and the case keys for the folder lists and folders with accented
# names (folder_lists). The cases are made here, in <work>, from one small "ADP.csv" case: a heading and one
# record of 40 regular hours.
runner="$1"; work="$2"; check="$3"
rm -rf "$work" && mkdir -p "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# new_case <folder> [extra case.ini lines]: the base case, with lines appended to its case.ini.
new_case() {
    dir="$1"; shift
    mkdir -p "$dir/input"
    printf 'Co Code, Batch ID, File #, Temp Dept, Shift, Reg Hours, O/T Hours, Hours 3 Code, Hours 3 Amount, Hours 4 Code, Hours 4 Amount\r\nTNP,,1027,,,40,,,,,\r\n' >"$dir/input/adp.csv"
    printf '%s\n' '# One record of 40 regular hours.' 'system = ADP.csv' 'today = 12/14/2026' \
        'CvInputFile = C:\in\adp.csv' 'CvOutputPath = C:\out' 'CoNum = 123' 'pdEndDate = 12/12/2026' \
        'txtRegDE = E' 'txtReg = 01' >"$dir/case.ini"
    : >"$dir/answers.txt"
    if [ $# -gt 0 ]; then printf '%s\n' "$@" >>"$dir/case.ini"; fi
}

# run <case> <drive> <expected status>: runs the case, keeps its stdout and stderr in <drive>.out/.err.
run() {
    "$runner" "$1" "$2" >"$2.out" 2>"$2.err"
    status=$?
    [ "$status" -eq "$3" ] || fail "$1 into $2: exit status $status, expected $3 ($(head -c 300 "$2.err"))"
}

# has <file> <text>: the file holds the text.
has() { grep -qF -- "$2" "$1" 2>/dev/null || fail "$1 does not hold: $2"; }

case "$check" in
output_folder)
    new_case "$work/case"

    # A folder holding anything the runner did not put there is refused and left exactly as it was.
    mkdir -p "$work/home/.config"
    echo "the operator's notes" >"$work/home/notes.txt"
    run "$work/case" "$work/home" 2
    has "$work/home.err" "will not write into the output folder"
    [ "$(ls -A "$work/home" | tr '\n' ' ')" = ".config notes.txt " ] || fail "the refused folder was changed"
    has "$work/home/notes.txt" "the operator's notes"

    # A folder holding only an empty folder is not empty either.
    mkdir -p "$work/onlyfolder/sub"
    run "$work/case" "$work/onlyfolder" 2
    [ -d "$work/onlyfolder/sub" ] && [ ! -e "$work/onlyfolder/in" ] || fail "the folder with a subfolder was used"

    # A file is no output folder.
    echo x >"$work/afile"
    run "$work/case" "$work/afile" 2

    # A new folder is made and marked; the run writes its files there.
    run "$work/case" "$work/made" 0
    [ -f "$work/made/.zentio-run" ] || fail "no marker in the folder the runner made"
    [ -f "$work/made/out/123_ta.txt" ] || fail "the run into a new folder wrote no import file"
    [ -f "$work/made/transcript.txt" ] || fail "the run into a new folder wrote no transcript"

    # Its own folder is taken again and cleared first: what lay there from before is gone.
    echo stale >"$work/made/leftover.txt"
    mkdir -p "$work/made/out/old" && echo stale >"$work/made/out/old.txt"
    run "$work/case" "$work/made" 0
    [ ! -e "$work/made/leftover.txt" ] && [ ! -e "$work/made/out/old.txt" ] &&
        [ ! -e "$work/made/out/old" ] || fail "the runner's own folder was not cleared"
    [ -f "$work/made/out/123_ta.txt" ] || fail "the second run wrote no import file"

    # An empty folder is taken and marked.
    mkdir -p "$work/empty"
    run "$work/case" "$work/empty" 0
    [ -f "$work/empty/.zentio-run" ] || fail "no marker in the empty folder taken"

    # A case whose case.ini cannot be read leaves even the runner's own folder untouched.
    new_case "$work/badcase" "no equals sign here"
    echo kept >"$work/made/keep.txt"
    run "$work/badcase" "$work/made" 2
    has "$work/made/keep.txt" "kept"

    # The case folder inside the output folder would be cleared with it: refused, the case kept.
    new_case "$work/outer/case"
    : >"$work/outer/.zentio-run"
    run "$work/outer/case" "$work/outer" 2
    [ -f "$work/outer/case/case.ini" ] || fail "the case inside the output folder was removed"
    ;;

exit_codes)
    # The usage: on standard output with status 0 when asked for, on standard error with status 2 otherwise.
    "$runner" --help >"$work/help.out" 2>"$work/help.err"
    [ $? -eq 0 ] || fail "--help: exit status not 0"
    has "$work/help.out" "usage: zentio-run <case folder> <output folder>"
    [ -s "$work/help.err" ] && fail "--help wrote to standard error"
    "$runner" >"$work/none.out" 2>"$work/none.err"
    [ $? -eq 2 ] || fail "no arguments: exit status not 2"
    has "$work/none.err" "usage: zentio-run"
    [ -s "$work/none.out" ] && fail "no arguments: the usage went to standard output"

    # A normal run: 0, and the summary says the file is ready.
    new_case "$work/normal"
    run "$work/normal" "$work/normal.drive" 0
    has "$work/normal.drive/transcript.txt" "The file is now ready for import into Corvantis."

    # A run that stops at a record it cannot read: 1, the transcript written with the stop and the summary.
    new_case "$work/stopped"
    printf 'TNP,,1028,,,abc,,,,,\r\n' >>"$work/stopped/input/adp.csv"
    run "$work/stopped" "$work/stopped.drive" 1
        has "$work/stopped.drive/transcript.txt" "The conversion stopped at line 3 of C:\\in\\adp.csv:"
    has "$work/stopped.drive/transcript.txt" "The file is NOT ready for import into Corvantis"

    # A run its checks refuse (the input file is missing): 1, the transcript holds the refusal.
    new_case "$work/refused" 'CvInputFile = C:\in\missing.csv'
    run "$work/refused" "$work/refused.drive" 1
    has "$work/refused.drive/transcript.txt" "The input file was not found:"

    # The operator answers No to the 60-day question: the run is refused, 1.
    new_case "$work/answered_no" 'pdEndDate = 9/1/2026'
    echo No >"$work/answered_no/answers.txt"
    run "$work/answered_no" "$work/answered_no.drive" 1
    has "$work/answered_no.drive/transcript.txt" "-> No"

    # Faults of the case: 2.
    new_case "$work/no_control" 'txtNoSuchBox = 1'
    run "$work/no_control" "$work/no_control.drive" 2
    has "$work/no_control.drive.err" "the window has no control txtNoSuchBox"
    new_case "$work/no_equals" 'CoNum 123'
    run "$work/no_equals" "$work/no_equals.drive" 2
    new_case "$work/check_value" 'chkDept = yes'
    run "$work/check_value" "$work/check_value.drive" 2
    new_case "$work/no_system"
    sed -i 's/^system = .*/system = ADP csv/' "$work/no_system/case.ini"
    run "$work/no_system" "$work/no_system.drive" 2
    has "$work/no_system.drive.err" "no system \"ADP csv\" in the list"
    new_case "$work/bad_today" 'today = someday'
    run "$work/bad_today" "$work/bad_today.drive" 2
    run "$work/no_such_case" "$work/no_such_case.drive" 2
    # An answer left over, and an answer that does not fit its box (the 60-day question asks Yes or No).
    new_case "$work/left_over"
    echo Yes >"$work/left_over/answers.txt"
    run "$work/left_over" "$work/left_over.drive" 2
    has "$work/left_over.drive.err" "answers that no box asked for"
    new_case "$work/misfit" 'pdEndDate = 9/1/2026'
    echo OK >"$work/misfit/answers.txt"
    run "$work/misfit" "$work/misfit.drive" 2
    has "$work/misfit.drive.err" "answers.txt: scripted answer \"OK\" does not fit a YesNo box"
    ;;

folder_lists)
    # dirOutput: the operator opens C:\in in the output folder list, which puts it into the output box; the
    # run writes there.
    new_case "$work/to_input_folder" 'dirOutput = C:\in'
    sed -i '/^CvOutputPath/d' "$work/to_input_folder/case.ini"
    run "$work/to_input_folder" "$work/to_input_folder.drive" 0
    [ -f "$work/to_input_folder.drive/in/123_ta.txt" ] || fail "dirOutput = C:\\in: no import file in C:\\in"
    has "$work/to_input_folder.drive/transcript.txt" "C:\\in\\123_ta.txt"

    # dirInput after the input file: opening the folder puts the folder into the input box, as the window
    # does, and no file of the file list is chosen: the run asks for an input file name.
    new_case "$work/folder_after_file" 'dirInput = C:\in'
    run "$work/folder_after_file" "$work/folder_after_file.drive" 1
    has "$work/folder_after_file.drive/transcript.txt" "You must enter an input filename"

    # A folder that is not there cannot be opened: a fault of the case.
    new_case "$work/no_folder" 'dirInput = C:\nowhere'
    run "$work/no_folder" "$work/no_folder.drive" 2
    has "$work/no_folder.drive.err" "dirInput cannot open the folder C:\\nowhere"

    # Accented names. The output folder on the command line (drive C:) is a host path and may hold accented
    # letters (UTF-8); case.ini is Windows-1252 text ("\363" is o acute there), and the runner's messages
    # show its texts in UTF-8.
    new_case "$work/accents"
    run "$work/accents" "$work/Bureau de Jos$(printf '\303\251')" 0
    [ -f "$work/Bureau de Jos$(printf '\303\251')/out/123_ta.txt" ] || fail "no import file on an accented drive C:"
    new_case "$work/accented_folder" "$(printf 'dirInput = C:\\N\363mina')"
    run "$work/accented_folder" "$work/accented_folder.drive" 2
    has "$work/accented_folder.drive.err" "$(printf 'cannot open the folder C:\\N\303\263mina')"
    # Folders written decomposed on the host, as a Mac writes names ("o" and a combining acute), lie on the
    # drive from the case's drive/: they open by their composed names in other capitals, and the import goes
    # into the output folder that is there, beside a file of its own, with no second folder made for the
    # composed name.
    o=$(printf 'o\314\201'); e=$(printf 'e\314\201')
    new_case "$work/decomposed" "$(printf 'dirInput = C:\\N\323MINA')" \
        "$(printf 'CvInputFile = C:\\n\323mina\\ADP.CSV')" "$(printf 'CvOutputPath = C:\\T\351l\351chargements')"
    mkdir -p "$work/decomposed/drive/N${o}mina" "$work/decomposed/drive/T${e}l${e}chargements"
    mv "$work/decomposed/input/adp.csv" "$work/decomposed/drive/N${o}mina/"
    echo kept >"$work/decomposed/drive/T${e}l${e}chargements/notes.txt"
    run "$work/decomposed" "$work/decomposed.drive" 0
    has "$work/decomposed.drive/transcript.txt" "$(printf 'C:\\T\351l\351chargements\\123_ta.txt')"
    [ -f "$work/decomposed.drive/T${e}l${e}chargements/123_ta.txt" ] ||
        fail "no import file in the output folder written decomposed"
    has "$work/decomposed.drive/T${e}l${e}chargements/notes.txt" kept
    [ "$(ls "$work/decomposed.drive" | grep -c chargements)" -eq 1 ] ||
        fail "a second output folder was made beside the one written decomposed"
    # input_folder and output_folder name folders below C:\ only.
    new_case "$work/outside" 'input_folder = Z:\tmp'
    run "$work/outside" "$work/outside.drive" 2
    has "$work/outside.drive.err" "input_folder names no folder below C:"
    new_case "$work/up" 'output_folder = C:\..\x'
    run "$work/up" "$work/up.drive" 2
    # "?" stands in no name: the run's check refuses the input file naming it.
    new_case "$work/question_mark" 'CvInputFile = C:\in\?dp.csv'
    run "$work/question_mark" "$work/question_mark.drive" 1
    has "$work/question_mark.drive/transcript.txt" 'The name "?dp.csv" cannot be used'
    new_case "$work/question_mark_folder" 'dirOutput = C:\?n'
    run "$work/question_mark_folder" "$work/question_mark_folder.drive" 2
    has "$work/question_mark_folder.drive.err" 'dirOutput cannot open the folder C:\?n. The name "?n" cannot be used'
    ;;

*)
    echo "unknown check: $check"; exit 1 ;;
esac
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all checks passed"

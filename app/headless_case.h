#pragma once
// One scenario case run headless, through the main-window model exactly as an operator would: the system
// selected, the boxes filled, Generate pressed, every box answered from the case's script. Used by the
// headless runner (app/zentio_run.cpp) and by the fuzz target (fuzz/), which runs many inputs in one process.
//
// A case folder holds case.ini (the window), answers.txt (the scripted answers), input/ (copied to C:\in, or
// to the folder case.ini names as input_folder), Zentora/ (copied to C:\Zentora), earlier_out/ (copied to
// C:\out, or to the output_folder of case.ini: files an earlier run left there) and drive/ (copied to C:\ as
// it is, before the others: folders under the names they have on the host); see tests/README.md.
// case.ini is Windows-1252 text like the program's own files; the folders and the drive are host paths.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zentio {

// A fault of the case: the run cannot take place as the case describes it.
struct CaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CaseSettings {
    std::vector<std::pair<std::string, std::string>> settings;  // case.ini, in file order
    std::vector<std::string> answers;                           // answers.txt, one per line
    // The folders of drive C: that input/ and earlier_out/ are copied to (case.ini: input_folder and
    // output_folder), in their Windows form.
    std::string inputFolder = "C:\\in";
    std::string outputFolder = "C:\\out";
};

// Reads case.ini and answers.txt of a case folder. Throws CaseError on a malformed case.ini (a line without
// "=", a "today" that is no date, the system named twice, an input_folder or output_folder not on drive C:).
CaseSettings ReadCaseFolder(const std::filesystem::path& caseDir);

// Copies the case's drive/ to the drive's root, then its input/, Zentora/ and earlier_out/ to the drive's
// folders: the input folder, Zentora/ and the output folder of `c` (C:\in and C:\out unless case.ini names
// others), found on the drive as the program finds them.
void CopyCaseFiles(const std::filesystem::path& caseDir, const std::filesystem::path& driveC,
                   const CaseSettings& c = {});

struct CaseRun {
    std::string transcript;    // every box the run showed, with its answer
    std::string misfit;        // an answer that did not fit its box ("" when none did not)
    bool answersLeft = false;  // answers.txt held answers that no box asked for
    bool normal = false;  // the run's checks let it go on and it did not stop before the end of its input
};

// Runs the case on drive C: = `driveC` (ZENTIO_DRIVE_C is set for the run). Throws CaseError when case.ini
// names a system or control the window does not have, or a value a control cannot take.
CaseRun RunCase(const CaseSettings& c, const std::filesystem::path& driveC);

}  // namespace zentio

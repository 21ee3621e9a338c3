#pragma once
// One scenario case run headless, through the main-window model exactly as an operator would: the system
// selected, the boxes filled, Generate pressed, every box answered from the case's script. Used by the
// headless runner (zentio-run) and by the fuzz target, which runs many inputs in one process.
//
// A case folder holds case.ini (the window), answers.txt (the scripted answers), input/ (copied to C:\in),
// Zentora/ (copied to C:\Zentora) and earlier_out/ (copied to C:\out: files an earlier run left there); see
// tests/README.md.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zentio {

struct CaseSettings {
    std::vector<std::pair<std::string, std::string>> settings;  // case.ini, in file order
    std::vector<std::string> answers;                           // answers.txt, one per line
};

// Reads case.ini and answers.txt of a case folder. Throws std::runtime_error on a malformed case.ini.
CaseSettings ReadCaseFolder(const std::filesystem::path& caseDir);

// Makes `driveC` the drive C: of a run of the case: empties its in/, out/ and Zentora/ and copies the case's
// input/, Zentora/ and earlier_out/ into them.
void PrepareDrive(const std::filesystem::path& caseDir, const std::filesystem::path& driveC);

struct CaseRun {
    std::string transcript;    // every box the run showed, with its answer
    bool answersLeft = false;  // answers.txt held answers that no box asked for
};

// Runs the case on drive C: = `driveC` (ZENTIO_DRIVE_C is set for the run). Throws std::runtime_error when
// case.ini names a system or control the window does not have.
CaseRun RunCase(const CaseSettings& c, const std::filesystem::path& driveC);

}  // namespace zentio

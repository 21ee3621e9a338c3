// zentio-run <case folder> <output folder>
//
// Runs one scenario case headless, through the main-window model exactly as an operator would: selects the
// system, fills the boxes, presses Generate, answers every box from the case's script. The output folder
// stands for drive C: during the run, so every path the program shows is stable across machines:
//   <case>/input/*        copied to <output>/in      (C:\in)
//   <case>/Zentora/*      copied to <output>/Zentora (C:\Zentora: earning codes and the dialogs' files)
//   <case>/earlier_out/*  copied to <output>/out     (C:\out: files an earlier run left there)
//   the run writes to the folder the case names (as a rule C:\out = <output>/out)
//   the message transcript goes to <output>/transcript.txt
// The case is described in <case>/case.ini and <case>/answers.txt (tests/README.md).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "app/headless_case.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zentio-run <case folder> <output folder>\n");
        return 2;
    }
    try {
        const fs::path caseDir = fs::absolute(argv[1]);
        const fs::path outDir = fs::absolute(argv[2]);
        const zentio::CaseSettings settings = zentio::ReadCaseFolder(caseDir);
        zentio::PrepareDrive(caseDir, outDir);
        const zentio::CaseRun run = zentio::RunCase(settings, outDir);
        std::ofstream transcript(outDir / "transcript.txt", std::ios::binary);
        transcript << run.transcript;
        if (run.answersLeft) {
            std::fprintf(stderr, "zentio-run: answers.txt holds answers that no box asked for\n");
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zentio-run: %s\n", e.what());
        return 1;
    }
}

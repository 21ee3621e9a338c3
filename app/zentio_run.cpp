// zentio-run <case folder> <output folder>
//
// Runs one scenario case headless, through the main-window model exactly as an operator would: selects the
// system, fills the boxes, presses Generate, answers every box from the case's script. The output folder
// stands for drive C: during the run, so every path the program shows is stable across machines:
//   <case>/input/*        copied to <output>/in      (C:\in, or the case's input_folder)
//   <case>/Zentora/*      copied to <output>/Zentora (C:\Zentora: earning codes and the dialogs' files)
//   <case>/earlier_out/*  copied to <output>/out     (C:\out, or the case's output_folder: files an earlier
//                                                    run left there)
//   <case>/drive/*        copied to <output> first   (C:\, under the names its files have on the host: a
//                                                    folder named decomposed, as a Mac writes names)
//   the run writes to the folder the case names (as a rule C:\out = <output>/out)
//   the message transcript goes to <output>/transcript.txt
// The case is described in <case>/case.ini (Windows-1252 text, like the program's own files) and
// <case>/answers.txt (tests/README.md). The two folders on the command line are host paths.
//
// The output folder is a whole drive to the run, so the runner clears it before every case. It therefore
// takes only a folder that does not exist yet, an empty one, or one it made itself (it leaves the marker
// file .zentio-run in the folders it takes); any other folder (a home folder, a project) is refused.
//
// zentio-run --each
// Runs many cases, one after the other, for the checks that run every case many times over (cut, mutated,
// saved in other forms): each line of standard input names a case folder, an output folder and a log file,
// separated by tabs; each case runs in a process of its own, forked from the started program, with its
// standard output and error going to the log file, and its exit status (as above; -N when signal N ended it)
// is written as a line of standard output once the case has ended. A case thus costs what its run costs,
// not the program's start-up, and nothing of one case reaches the next.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_case.h"

namespace fs = std::filesystem;
using namespace zentio;

namespace {

// Exit codes.
constexpr int kExitNormal = 0;   // the run ended normally
constexpr int kExitStopped = 1;  // the run stopped or was refused by its checks; the transcript is written
constexpr int kExitUsage = 2;    // wrong arguments, an output folder it may not use, a case that cannot run
constexpr int kExitFailed = 3;   // the program failed in a way no box reported

constexpr const char* kUsage =
    "usage: zentio-run <case folder> <output folder>\n"
    "\n"
    "Runs one scenario case (case.ini, answers.txt, input/, Zentora/, earlier_out/, drive/) through the\n"
    "main window, with the output folder standing for drive C:, and writes the run's files and\n"
    "transcript.txt there. case.ini is Windows-1252 text, like the program's own files.\n"
    "The output folder must be new, empty, or one that zentio-run made (it holds .zentio-run); the runner\n"
    "clears it before the case runs.\n"
    "\n"
    "Exit status: 0 the run ended normally, 1 the run stopped or was refused (the transcript is written),\n"
    "2 a usage or case-file error or an output folder that may not be used, 3 the program failed.\n"
    "\n"
    "usage: zentio-run --each\n"
    "\n"
    "Runs the cases that standard input names, one a line: <case folder> TAB <output folder> TAB <log "
    "file>.\n"
    "Each runs in a process of its own, its messages on standard output and error go to its log file, and\n"
    "its exit status (-N when signal N ended it) is written as a line of standard output when it has "
    "ended.\n";

constexpr const char* kMarker = ".zentio-run";

bool Inside(const fs::path& inner, const fs::path& outer) {
    const fs::path rel = inner.lexically_relative(outer);
    return !rel.empty() && *rel.begin() != "..";
}

// Makes `out` the run's drive C:, empty but for the marker. Returns why the folder may not be used, or
// nothing when it is ready.
std::optional<std::string> MakeDrive(const fs::path& out, const fs::path& caseDir) {
    std::error_code ec;
    const fs::path outReal = fs::weakly_canonical(out, ec);
    if (!ec && Inside(fs::weakly_canonical(caseDir, ec), outReal))
        return "the case folder " + caseDir.string() + " lies inside the output folder " + out.string();
    if (fs::exists(out, ec)) {
        if (!fs::is_directory(out, ec)) return out.string() + " is not a folder";
        const bool ours = fs::is_regular_file(out / kMarker, ec);
        if (!ours && !fs::is_empty(out, ec))
            return out.string() +
                   " holds files that zentio-run did not put there; name a new or empty folder (the runner "
                   "clears its output folder before every case)";
        if (ec) return out.string() + " cannot be read: " + ec.message();
        if (ours) {
            for (const auto& entry : fs::directory_iterator(out))
                if (entry.path().filename() != kMarker) fs::remove_all(entry.path());
            return std::nullopt;
        }
    } else {
        fs::create_directories(out);
    }
    std::ofstream marker(out / kMarker, std::ios::binary);
    marker << "This folder stands for drive C: of zentio-run, which clears it before every case it runs.\n";
    if (!marker) return "cannot write " + (out / kMarker).string();
    return std::nullopt;
}

std::optional<std::string> PrepareDrive(const fs::path& out, const fs::path& caseDir) {
    try {
        return MakeDrive(out, caseDir);
    } catch (const fs::filesystem_error& e) {
        return out.string() + " cannot be used: " + e.code().message();
    }
}

int Run(const fs::path& caseDir, const fs::path& outDir) {
    // The case is read whole before the output folder is touched.
    const CaseSettings settings = ReadCaseFolder(caseDir);
    if (const auto refused = PrepareDrive(outDir, caseDir)) {
        std::fprintf(stderr, "zentio-run: will not write into the output folder: %s\n", refused->c_str());
        return kExitUsage;
    }
    CopyCaseFiles(caseDir, outDir, settings);
    const CaseRun run = RunCase(settings, outDir);

    std::ofstream transcript(outDir / "transcript.txt", std::ios::binary);
    transcript << run.transcript;
    transcript.close();
    if (!transcript) throw std::runtime_error("cannot write " + (outDir / "transcript.txt").string());
    if (!run.misfit.empty()) throw CaseError("answers.txt: " + run.misfit);
    if (run.answersLeft) throw CaseError("answers.txt holds answers that no box asked for");
    return run.normal ? kExitNormal : kExitStopped;
}

int RunOne(const char* caseDir, const char* outDir) {
    try {
        return Run(fs::absolute(caseDir), fs::absolute(outDir));
    } catch (const CaseError& e) {
        std::fprintf(stderr, "zentio-run: %s\n", e.what());
        return kExitUsage;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zentio-run: the program failed: %s\n", e.what());
        return kExitFailed;
    }
}

// One case of --each in a child process; returns its exit status as the line reports it.
int RunForked(const std::string& caseDir, const std::string& outDir, const std::string& logFile) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (log < 0 || null < 0 || dup2(null, 0) < 0 || dup2(log, 1) < 0 || dup2(log, 2) < 0)
            _exit(kExitFailed);
        // exit, not _exit: the run ends as a run of its own would, its streams flushed and, under the
        // sanitizers, its leaks checked.
        std::exit(RunOne(caseDir.c_str(), outDir.c_str()));
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return WEXITSTATUS(status);
}

int RunEach() {
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const size_t a = line.find('\t');
        const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos || line.find('\t', b + 1) != std::string::npos) {
            std::fprintf(
                stderr,
                "zentio-run --each: a line names <case folder> TAB <output folder> TAB <log file>: %s\n",
                line.c_str());
            return kExitUsage;
        }
        const int code = RunForked(line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1));
        std::printf("%d\n", code);
        std::fflush(stdout);
    }
    return kExitNormal;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return kExitNormal;
    }
    if (argc == 2 && std::strcmp(argv[1], "--each") == 0) return RunEach();
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    return RunOne(argv[1], argv[2]);
}

// zentio-run <case folder> <output folder>
//
// Runs one scenario case headless, through the main-window model exactly as an operator would: selects the
// system, fills the boxes, presses Generate, answers every box from the case's script. The output folder
// stands for drive C: during the run, so every path the program shows is stable across machines:
//   <case>/input/*    copied to <output>/in      (C:\in)
//   <case>/Zentora/*  copied to <output>/Zentora (C:\Zentora: earning codes and the dialogs' files)
//   the run writes to the folder the case names (as a rule C:\out = <output>/out)
//   the message transcript goes to <output>/transcript.txt
// The case is described in <case>/case.ini and <case>/answers.txt (tests/README.md).
//
// The output folder is a whole drive to the run, so the runner clears it before every case. It therefore
// takes only a folder that does not exist yet, an empty one, or one it made itself (it leaves the marker
// file .zentio-run in the folders it takes); any other folder (a home folder, a project) is refused.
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

#include "app/program.h"
#include "main_window/main_window.h"
#include "platform/clock/clock.h"
#include "platform/files/files.h"
#include "platform/prompts/prompts.h"
#include "runtime/legacy.h"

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
    "Runs one scenario case (case.ini, answers.txt, input/, Zentora/) through the main window, with the\n"
    "output folder standing for drive C:, and writes the run's files and transcript.txt there.\n"
    "The output folder must be new, empty, or one that zentio-run made (it holds .zentio-run); the runner\n"
    "clears it before the case runs.\n"
    "\n"
    "Exit status: 0 the run ended normally, 1 the run stopped or was refused (the transcript is written),\n"
    "2 a usage or case-file error or an output folder that may not be used, 3 the program failed.\n";

constexpr const char* kMarker = ".zentio-run";

// A fault of the case or of the arguments: the run cannot take place as the case describes it.
struct CaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string TrimAll(std::string s) {
    const char* ws = " \t\r\n";
    s.erase(0, s.find_first_not_of(ws) == std::string::npos ? s.size() : s.find_first_not_of(ws));
    size_t last = s.find_last_not_of(ws);
    s.resize(last == std::string::npos ? 0 : last + 1);
    return s;
}

// key = value lines; '#' starts a comment line. Values keep inner blanks; a value in double quotes keeps
// its outer blanks too ("  123" for a company typed with leading blanks).
std::vector<std::pair<std::string, std::string>> ReadCase(const fs::path& file) {
    std::vector<std::pair<std::string, std::string>> out;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw CaseError("cannot read " + file.string());
    std::string line;
    while (std::getline(in, line)) {
        std::string t = TrimAll(line);
        if (t.empty() || t[0] == '#') continue;
        size_t eq = t.find('=');
        if (eq == std::string::npos) throw CaseError("case.ini: no '=' in: " + t);
        std::string key = TrimAll(t.substr(0, eq));
        std::string value = TrimAll(t.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        out.emplace_back(key, value);
    }
    return out;
}

std::vector<std::string> ReadAnswers(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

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

// Input files are linked rather than copied where the file system allows it (large benchmark inputs).
void CopyFolder(const fs::path& from, const fs::path& to) {
    if (!fs::is_directory(from)) return;
    fs::create_directories(to);
    std::error_code ec;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
    if (ec) fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

Date ParseDay(const std::string& text) {
    auto d = ParseDate(text);
    if (!d) throw CaseError("case.ini: today is not a date: " + text);
    return *d;
}

// One window setting from the case: a control by name, as the operator would change it.
void Apply(MainWindow& w, const std::string& key, const std::string& value) {
    if (key == "filInput") {  // a file selected in the file list
        Control& list = w["filInput"];
        list.items = {value};
        list.listIndex = 0;
        return;
    }
    if (!w.Has(key)) throw CaseError("case.ini: the window has no control " + key);
    Control& c = w[key];
    switch (c.kind) {
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            if (value != "0" && value != "1")
                throw CaseError("case.ini: " + key + " takes 0 or 1, not " + value);
            w.SetValue(key, std::stoi(value));
            break;
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
            w.SetText(key, value);
            break;
        case ControlKind::FolderList: {
            // The operator opens the folder in the list: the list raises its change event (which points the
            // file list and the path box at it); the drive list beside it shows the folder's drive.
            if (!w.SetFolder(key, value))
                throw CaseError("case.ini: " + key + " cannot open the folder " + value);
            w["drv" + key.substr(3)].path = LCase(c.path.substr(0, 2));
            break;
        }
        default:
            throw CaseError("case.ini: " + key + " is not a box, check box, option button or folder list");
    }
}

// The case's answers, with a note of an answer that did not fit its box: that is a fault of the case, not
// of the run.
class CasePrompts : public Prompts {
  public:
    explicit CasePrompts(std::vector<std::string> answers) : script_(std::move(answers)) {}

    Answer MsgBox(std::string_view text, Buttons buttons, std::string_view title) override {
        try {
            return script_.MsgBox(text, buttons, title);
        } catch (const std::invalid_argument& e) {
            if (misfit_.empty()) misfit_ = e.what();
            throw;
        }
    }
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override {
        return script_.InputBox(prompt, title, defaultText);
    }
    void Busy(bool on) override { script_.Busy(on); }

    const ScriptedPrompts& Script() const { return script_; }
    const std::string& Misfit() const { return misfit_; }

  private:
    ScriptedPrompts script_;
    std::string misfit_;
};

int Run(const fs::path& caseDir, const fs::path& outDir) {
    // The case is read whole before the output folder is touched.
    if (!fs::is_directory(caseDir)) throw CaseError("no case folder " + caseDir.string());
    const auto settings = ReadCase(caseDir / "case.ini");
    std::optional<Date> today;
    int systems = 0;
    for (const auto& [key, value] : settings) {
        if (key == "today") today = ParseDay(value);
        if (key == "system") ++systems;
    }
    if (systems > 1) throw CaseError("case.ini: the system is named more than once");

    if (const auto refused = PrepareDrive(outDir, caseDir)) {
        std::fprintf(stderr, "zentio-run: will not write into the output folder: %s\n", refused->c_str());
        return kExitUsage;
    }
    CopyFolder(caseDir / "input", outDir / "in");
    CopyFolder(caseDir / "Zentora", outDir / "Zentora");
    ::setenv("ZENTIO_DRIVE_C", outDir.c_str(), 1);

    CasePrompts prompts(ReadAnswers(caseDir / "answers.txt"));
    Program program(prompts);
    MainWindow& window = program.window;
    FixedClock clock(today ? *today : SystemClock().Today());
    window.today = [&clock] { return clock.Today(); };

    // The system first (its layout may preset boxes), then the boxes in the order the case gives them.
    try {
        for (const auto& [key, value] : settings) {
            if (key != "system") continue;
            const Control& pick = window["PickTC"];
            int index = -1;
            for (size_t i = 0; i < pick.items.size(); ++i)
                if (pick.items[i] == value) index = static_cast<int>(i);
            if (index < 0) throw CaseError("case.ini: no system \"" + value + "\" in the list");
            window.SetListIndex("PickTC", index);
        }
        for (const auto& [key, value] : settings) {
            if (key == "system" || key == "today") continue;
            Apply(window, key, value);
        }
    } catch (const CaseError&) {
        throw;
    } catch (const std::exception& e) {
        throw CaseError(std::string("case.ini cannot be applied to the window: ") + e.what());
    }

    window.Click("cmdInterface");

    std::ofstream transcript(outDir / "transcript.txt", std::ios::binary);
    transcript << prompts.Script().Transcript();
    transcript.close();
    if (!transcript) throw std::runtime_error("cannot write " + (outDir / "transcript.txt").string());
    if (!prompts.Misfit().empty()) throw CaseError("answers.txt: " + prompts.Misfit());
    if (!prompts.Script().ScriptExhausted())
        throw CaseError("answers.txt holds answers that no box asked for");

    // The run ended normally when its checks let it go on and it did not stop before the end of its input.
    const RunState& st = program.state;
    return st.Ready && !st.Stopped() ? kExitNormal : kExitStopped;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return kExitNormal;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    try {
        return Run(fs::absolute(argv[1]), fs::absolute(argv[2]));
    } catch (const CaseError& e) {
        std::fprintf(stderr, "zentio-run: %s\n", e.what());
        return kExitUsage;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zentio-run: the program failed: %s\n", e.what());
        return kExitFailed;
    }
}

#include "app/headless_case.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/program.h"
#include "main_window/main_window.h"
#include "platform/clock/clock.h"
#include "platform/paths/paths.h"
#include "platform/prompts/prompts.h"
#include "runtime/code_page.h"
#include "runtime/legacy.h"

namespace fs = std::filesystem;

namespace zentio {
namespace {

std::string TrimAll(std::string s) {
    const char* ws = " \t\r\n";
    s.erase(0, s.find_first_not_of(ws) == std::string::npos ? s.size() : s.find_first_not_of(ws));
    size_t last = s.find_last_not_of(ws);
    s.resize(last == std::string::npos ? 0 : last + 1);
    return s;
}

// A text of case.ini (Windows-1252) as the runner's messages on the host's terminal show it.
std::string Shown(std::string_view caseText) {
    return Cp1252ToUtf8(caseText);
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
        if (eq == std::string::npos) throw CaseError("case.ini: no '=' in: " + Shown(t));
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
    if (!d) throw CaseError("case.ini: today is not a date: " + Shown(text));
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
    if (!w.Has(key)) throw CaseError("case.ini: the window has no control " + Shown(key));
    Control& c = w[key];
    switch (c.kind) {
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            if (value != "0" && value != "1")
                throw CaseError("case.ini: " + key + " takes 0 or 1, not " + Shown(value));
            w.SetValue(key, std::stoi(value));
            break;
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
            w.SetText(key, value);
            break;
        case ControlKind::FolderList: {
            // The operator opens the folder in the list: the list raises its change event (which points the
            // file list and the path box at it); the drive list beside it shows the folder's drive.
            if (!w.SetFolder(key, value)) {
                // The folder list's message, when a name with "?" is the cause (the transcript is not
                // written).
                const std::string name = UnusableName(value);
                throw CaseError("case.ini: " + key + " cannot open the folder " + Shown(value) +
                                (name.empty() ? "" : ". " + Shown(UnusableNameMessage(name))));
            }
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

}  // namespace

CaseSettings ReadCaseFolder(const fs::path& caseDir) {
    if (!fs::is_directory(caseDir)) throw CaseError("no case folder " + caseDir.string());
    CaseSettings c{ReadCase(caseDir / "case.ini"), ReadAnswers(caseDir / "answers.txt")};
    int systems = 0;
    for (const auto& [key, value] : c.settings) {
        if (key == "today") ParseDay(value);
        if (key == "system") ++systems;
        if (key == "start_up" && value != "0" && value != "1")
            throw CaseError("case.ini: start_up takes 0 or 1, not " + Shown(value));
        if (key == "input_folder" || key == "output_folder") {
            const bool onDriveC = value.size() > 3 && (value[0] == 'C' || value[0] == 'c') &&
                                  value[1] == ':' && value[2] == '\\' &&
                                  value.find("..") == std::string::npos && UnusableName(value).empty();
            if (!onDriveC)
                throw CaseError("case.ini: " + key + " names no folder below C:\\: " + Shown(value));
            (key == "input_folder" ? c.inputFolder : c.outputFolder) = value;
        }
    }
    if (systems > 1) throw CaseError("case.ini: the system is named more than once");
    return c;
}

void CopyCaseFiles(const fs::path& caseDir, const fs::path& driveC, const CaseSettings& c) {
    // The folders are found as the program finds them, on this drive C:, under their host (UTF-8) names.
    ::setenv("ZENTIO_DRIVE_C", driveC.c_str(), 1);
    // drive/ lies on the drive first, under its host names as they are (a folder a Mac named, written
    // decomposed): the folders below are then found in it as the program finds them. Copied, never linked:
    // the run may write into its folders.
    if (fs::is_directory(caseDir / "drive")) fs::copy(caseDir / "drive", driveC, fs::copy_options::recursive);
    const fs::path output = ToHostPath(c.outputFolder);
    CopyFolder(caseDir / "input", ToHostPath(c.inputFolder));
    CopyFolder(caseDir / "Zentora", driveC / "Zentora");
    if (fs::is_directory(caseDir / "earlier_out")) {
        // Copied, never linked: the run replaces or removes these files.
        fs::create_directories(output);
        fs::copy(caseDir / "earlier_out", output, fs::copy_options::recursive);
    }
}

CaseRun RunCase(const CaseSettings& c, const fs::path& driveC) {
    ::setenv("ZENTIO_DRIVE_C", driveC.c_str(), 1);
    std::optional<Date> today;
    for (const auto& [key, value] : c.settings)
        if (key == "today") today = ParseDay(value);

    CasePrompts prompts(c.answers);
    Program program(prompts);
    MainWindow& window = program.window;
    FixedClock clock(today ? *today : SystemClock().Today());
    window.today = [&clock] { return clock.Today(); };

    // The window as the program starts it, when the case asks for that: the settings of C:\Zentora (the
    // factory settings and the message of a first start when there are none), today's date as the period
    // end date.
    for (const auto& [key, value] : c.settings)
        if (key == "start_up" && value == "1") window.Form_Load();

    // The system first (its layout may preset boxes), then the boxes in the order the case gives them.
    try {
        for (const auto& [key, value] : c.settings) {
            if (key != "system") continue;
            const Control& pick = window["PickTC"];
            int index = -1;
            for (size_t i = 0; i < pick.items.size(); ++i)
                if (pick.items[i] == value) index = static_cast<int>(i);
            if (index < 0) throw CaseError("case.ini: no system \"" + Shown(value) + "\" in the list");
            window.SetListIndex("PickTC", index);
        }
        for (const auto& [key, value] : c.settings) {
            if (key == "system" || key == "today" || key == "input_folder" || key == "output_folder" ||
                key == "start_up")
                continue;
            Apply(window, key, value);
        }
    } catch (const CaseError&) {
        throw;
    } catch (const std::exception& e) {
        throw CaseError(std::string("case.ini cannot be applied to the window: ") + Shown(e.what()));
    }

    window.Click("cmdInterface");

    CaseRun run;
    run.transcript = prompts.Script().Transcript();
    run.misfit = prompts.Misfit();
    run.answersLeft = !prompts.Script().ScriptExhausted();
    const RunState& st = program.state;
    run.normal = st.Ready && !st.Stopped();
    return run;
}

}  // namespace zentio

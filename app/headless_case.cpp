#include "app/headless_case.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "conversion/run.h"
#include "main_window/main_window.h"
#include "platform/clock/clock.h"
#include "platform/files/files.h"
#include "platform/prompts/prompts.h"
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

// key = value lines; '#' starts a comment line. Values keep inner blanks; a value in double quotes keeps
// its outer blanks too ("  123" for a company typed with leading blanks).
std::vector<std::pair<std::string, std::string>> ReadIni(const fs::path& file) {
    std::vector<std::pair<std::string, std::string>> out;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::string line;
    while (std::getline(in, line)) {
        std::string t = TrimAll(line);
        if (t.empty() || t[0] == '#') continue;
        size_t eq = t.find('=');
        if (eq == std::string::npos) throw std::runtime_error("case.ini: no '=' in: " + t);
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
    if (!d) throw std::runtime_error("not a date: " + text);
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
    if (!w.Has(key)) throw std::runtime_error("case.ini: the window has no control " + key);
    Control& c = w[key];
    switch (c.kind) {
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            w.SetValue(key, std::stoi(value));
            break;
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
            w.SetText(key, value);
            break;
        default:
            throw std::runtime_error("case.ini: " + key + " is not a box, check box or option button");
    }
}

}  // namespace

CaseSettings ReadCaseFolder(const fs::path& caseDir) {
    return {ReadIni(caseDir / "case.ini"), ReadAnswers(caseDir / "answers.txt")};
}

void PrepareDrive(const fs::path& caseDir, const fs::path& driveC) {
    fs::create_directories(driveC);
    for (const char* sub : {"in", "out", "Zentora", "transcript.txt"}) fs::remove_all(driveC / sub);
    CopyFolder(caseDir / "input", driveC / "in");
    CopyFolder(caseDir / "Zentora", driveC / "Zentora");
    if (fs::is_directory(caseDir / "earlier_out")) {
        // Copied, never linked: the run replaces or removes these files.
        fs::create_directories(driveC / "out");
        fs::copy(caseDir / "earlier_out", driveC / "out", fs::copy_options::recursive);
    }
}

CaseRun RunCase(const CaseSettings& c, const fs::path& driveC) {
    ::setenv("ZENTIO_DRIVE_C", driveC.c_str(), 1);
    ScriptedPrompts prompts(c.answers);
    MainWindow window(prompts);
    FixedClock clock(SystemClock().Today());
    window.today = [&clock] { return clock.Today(); };

    // The run behind Generate, when the window does not bring its own wiring.
    RunState runState;
    FileNumbers files;
    if (!window.runEntry) {
        window.runEntry = [&](MainWindow& w) {
            RunContext ctx(w, w.prompts(), runState, files, w.today);
            Zentio(ctx);
        };
    }

    // The system first (its layout may preset boxes), then the boxes in the order the case gives them.
    for (const auto& [key, value] : c.settings)
        if (key == "today") clock.Set(ParseDay(value));
    for (const auto& [key, value] : c.settings) {
        if (key != "system") continue;
        const Control& pick = window["PickTC"];
        int index = -1;
        for (size_t i = 0; i < pick.items.size(); ++i)
            if (pick.items[i] == value) index = static_cast<int>(i);
        if (index < 0) throw std::runtime_error("case.ini: no system \"" + value + "\" in the list");
        window.SetListIndex("PickTC", index);
    }
    for (const auto& [key, value] : c.settings) {
        if (key == "system" || key == "today") continue;
        Apply(window, key, value);
    }

    window.Click("cmdInterface");
    return {prompts.Transcript(), !prompts.ScriptExhausted()};
}

}  // namespace zentio

// zentio-fuzz: a libFuzzer target over every system that has a scenario case.
//
// One fuzz input is one input file for one system of the registry: its first byte chooses the system (modulo
// the number of systems with a scenario case, in list order), the other bytes are the input file. The run is
// the system's first scenario case (its window state, side files and scripted answers) with that file in
// place of the case's input, driven headless exactly as zentio-run drives it. A crash, a sanitizer report or
// a hang (libFuzzer's -timeout) is a failure; every other outcome of the run (a stop, a refusal, a summary)
// is not.
//
// The scenario folder is ZENTIO_FUZZ_CASES, else the tree's tests/scenarios. With ZENTIO_FUZZ_SEEDS=<folder>
// the target first writes one seed per system (its first byte and the case's input file) into that folder:
// the seed corpus is the scenario inputs. Every eighth system's input is also seeded as other programs save
// it (UTF-8 and UTF-16 with a byte-order mark), so that the fuzzer starts from marked files too.
// scripts/fuzz.sh runs it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/headless_case.h"
#include "importers/registry.h"
#include "tests/support/marked_text.h"

namespace fs = std::filesystem;

namespace {

struct FuzzCase {
    std::string system;
    fs::path dir;
    zentio::CaseSettings settings;
    fs::path input;  // the input file's path below C:\in (relative)
};

std::vector<FuzzCase>& Cases() {
    static std::vector<FuzzCase> cases;
    return cases;
}

fs::path& Drive() {
    static fs::path drive;
    return drive;
}

std::string Setting(const zentio::CaseSettings& c, const std::string& key) {
    for (const auto& [k, v] : c.settings)
        if (k == key) return v;
    return {};
}

// C:\in\<name> -> <name> as a relative path; empty when the case reads no file below C:\in.
fs::path InputBelowIn(const std::string& windowsPath) {
    const std::string prefix = "c:\\in\\";
    if (windowsPath.size() <= prefix.size()) return {};
    std::string head = windowsPath.substr(0, prefix.size());
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (head != prefix) return {};
    std::string rest = windowsPath.substr(prefix.size());
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return fs::path(rest);
}

// For every system of the registry, in list order (so that a seed's first byte keeps naming the same system),
// the first case of its scenario folder that names it and reads an input file below C:\in.
void LoadCases() {
    const char* env = std::getenv("ZENTIO_FUZZ_CASES");
    const fs::path root = env ? fs::path(env) : fs::path(ZENTIO_SCENARIO_DIR);
    for (const zentio::SystemEntry& system : zentio::Registry()) {
        const fs::path folder = root / std::string(system.slug);
        if (!fs::is_directory(folder)) continue;
        std::vector<fs::path> dirs;
        for (const auto& c : fs::directory_iterator(folder))
            if (fs::exists(c.path() / "case.ini")) dirs.push_back(c.path());
        std::sort(dirs.begin(), dirs.end());
        for (const fs::path& dir : dirs) {
            zentio::CaseSettings settings = zentio::ReadCaseFolder(dir);
            const fs::path input = InputBelowIn(Setting(settings, "CvInputFile"));
            if (Setting(settings, "system") != system.text || input.empty()) continue;
            Cases().push_back({std::string(system.text), dir, std::move(settings), input});
            break;
        }
    }
}

void WriteSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    for (size_t i = 0; i < Cases().size(); ++i) {
        const FuzzCase& c = Cases()[i];
        std::ifstream in(c.dir / "input" / c.input, std::ios::binary);
        if (!in) continue;  // an input made at test time (a workbook)
        const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string system(1, static_cast<char>(i));
        const auto seed = [&](const std::string& name, const std::string& file) {
            std::ofstream(folder / ("seed_" + std::to_string(i) + name), std::ios::binary) << system + file;
        };
        seed("", input);
        if (i % 8 != 0) continue;
        const std::u32string text = zentio::testing::FromCodePage(input);
        seed("_utf8", zentio::testing::SavedWithMark(text, zentio::testing::Mark::Utf8));
        seed("_utf16le", zentio::testing::SavedWithMark(text, zentio::testing::Mark::Utf16Le));
        seed("_utf16be", zentio::testing::SavedWithMark(text, zentio::testing::Mark::Utf16Be));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    LoadCases();
    std::string tmpl = (fs::temp_directory_path() / "zentio-fuzz-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    Drive() = tmpl;
    if (const char* seeds = std::getenv("ZENTIO_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || Cases().empty()) return 0;
    const FuzzCase& c = Cases()[data[0] % Cases().size()];
    for (const char* sub : {"in", "out", "Zentora"}) fs::remove_all(Drive() / sub);
    zentio::CopyCaseFiles(c.dir, Drive());
    const fs::path file = Drive() / "in" / c.input;
    fs::create_directories(file.parent_path());
    fs::remove(file);  // a hard link to the case's own input must not be written through
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    zentio::RunCase(c.settings, Drive());
    return 0;
}

#pragma once
// What the workbook tests share: a temporary folder, file helpers and fixture scripts run by an interpreter
// of the machine (/usr/bin/python3 with zipfile or xlwt, /usr/bin/perl with Spreadsheet::WriteExcel).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zentio::test {

class TempFolder {
  public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zentio_sheets_XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `script` with `interpreter` ("/usr/bin/python3", "/usr/bin/perl"), the path `out` as its argument;
// true when it ran and wrote `out`.
inline bool RunScript(const TempFolder& tmp, const std::string& interpreter, const std::string& script,
                      const std::string& out) {
    if (!std::filesystem::exists(interpreter)) return false;
    const std::string file = tmp.File("make_fixture");
    WriteFile(file, script);
    const std::string cmd = interpreter + " '" + file + "' '" + out + "' 2>/dev/null";
    return std::system(cmd.c_str()) == 0 && std::filesystem::exists(out);
}

inline bool RunPython(const TempFolder& tmp, const std::string& script, const std::string& out) {
    return RunScript(tmp, "/usr/bin/python3", script, out);
}

}  // namespace zentio::test

#include "platform/paths/paths.h"

#include <cstdlib>
#include <system_error>

namespace zentio {
namespace fs = std::filesystem;

namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The host folder of a drive letter; throws for drives the host does not provide.
fs::path DriveRoot(char letter, std::string_view wholePath) {
    switch (LowerAscii(letter)) {
        case 'c':
            return DriveCRoot();
        case 'z':
            return fs::path("/");
        default:
            throw DriveUnavailableError(std::string(wholePath));
    }
}

// Splits the part after the root into names, dropping empty ones (doubled separators) and ".".
std::vector<std::string_view> SplitNames(std::string_view rest) {
    std::vector<std::string_view> names;
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = start;
        while (end < rest.size() && !IsSeparator(rest[end])) ++end;
        std::string_view name = rest.substr(start, end - start);
        if (!name.empty() && name != ".") names.push_back(name);
        start = end + 1;
    }
    return names;
}

// The entry of `folder` named `name`: the exact name when it exists, else the one entry that matches without
// case, else the name as written.
fs::path ResolveName(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    fs::path exact = folder / fs::path(std::string(name));
    if (name == "..") return exact;
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec) return exact;
    fs::directory_iterator it(folder, ec);
    if (ec) return exact;
    fs::path found;
    int matches = 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string entry = it->path().filename().string();
        if (SameNameIgnoringCase(entry, name)) {
            found = it->path();
            if (++matches > 1) return exact;  // ambiguous: Foo.csv and FOO.csv both there
        }
    }
    return matches == 1 ? found : exact;
}

fs::path Resolve(fs::path base, std::string_view rest) {
    bool exists = true;
    for (std::string_view name : SplitNames(rest)) {
        if (exists) {
            base = ResolveName(base, name);
            std::error_code ec;
            exists = fs::exists(base, ec);
        } else {
            base /= fs::path(std::string(name));
        }
    }
    return base;
}

}  // namespace

fs::path DriveCRoot() {
    if (const char* c = std::getenv("ZENTIO_DRIVE_C"); c != nullptr && *c != '\0') return fs::path(c);
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return fs::path(home);
    return fs::path("/");
}

std::vector<std::string> AvailableDrives() {
    return {"c:", "z:"};
}

bool DriveAvailable(std::string_view driveOrPath) {
    if (driveOrPath.empty() || !IsDriveLetter(driveOrPath[0])) return false;
    if (driveOrPath.size() > 1 && driveOrPath[1] != ':') return false;
    const char c = LowerAscii(driveOrPath[0]);
    return c == 'c' || c == 'z';
}

fs::path ToHostPath(std::string_view windowsPath) {
    std::string_view p = windowsPath;
    if (p.size() >= 2 && IsDriveLetter(p[0]) && p[1] == ':') {
        // "C:x" (drive-relative) is taken from the drive's root, as there is no current folder per drive.
        return Resolve(DriveRoot(p[0], windowsPath), p.substr(2));
    }
    if (p.size() >= 2 && IsSeparator(p[0]) && IsSeparator(p[1])) {
        throw DriveUnavailableError(std::string(windowsPath));  // a network share
    }
    if (!p.empty() && p[0] == '/') return Resolve(fs::path("/"), p.substr(1));
    if (!p.empty() && p[0] == '\\') return Resolve(DriveCRoot(), p.substr(1));
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec) cwd = DriveCRoot();
    return Resolve(cwd, p);
}

std::string ToWindowsPath(const fs::path& hostPath) {
    std::error_code ec;
    fs::path abs = hostPath.is_absolute() ? hostPath : fs::absolute(hostPath, ec);
    abs = abs.lexically_normal();
    fs::path root = DriveCRoot().lexically_normal();
    std::string prefix = "Z:";
    fs::path rel = abs.lexically_relative("/");
    if (root != "/" && !root.empty()) {
        fs::path underC = abs.lexically_relative(root);
        if (!underC.empty() && *underC.begin() != "..") {
            prefix = "C:";
            rel = underC == "." ? fs::path() : underC;
        }
    }
    std::string out = prefix + "\\";
    bool first = true;
    for (const fs::path& part : rel) {
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        if (!first) out += '\\';
        out += name;
        first = false;
    }
    return out;
}

std::string NormalizeWindowsPath(std::string_view typed) {
    std::string out;
    if (!typed.empty() && typed[0] == '/' && !(typed.size() > 1 && typed[1] == '/')) out = "Z:";
    out.reserve(out.size() + typed.size());
    for (char c : typed) out += (c == '/') ? '\\' : c;
    return out;
}

std::string ExtractInputPath(std::string_view inFile) {
    const size_t last = inFile.rfind('\\');
    if (last == std::string_view::npos) return {};
    return std::string(inFile.substr(0, last + 1));
}

std::string WindowsFileName(std::string_view path) {
    const size_t last = path.rfind('\\');
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::string JoinWindowsPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string out(folder);
    if (out.back() != '\\') out += '\\';
    out += name;
    return out;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace zentio

#include "platform/paths/paths.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "runtime/code_page.h"
#include "runtime/legacy.h"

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

// The Windows-1252 name of a host name, when it crosses exactly and may stand in a Windows path: nothing
// for a character the code page lacks, bytes that are not UTF-8, "?" (which the lists show for those) and
// "\" (a separator inside the program). A name written decomposed (a letter, then its accent) is composed.
std::optional<std::string> WindowsName(std::string_view hostName) {
    std::optional<std::string> name = Utf8NameTo1252Exact(hostName);
    if (name && name->find_first_of("?\\") != std::string::npos) return std::nullopt;
    return name;
}

// A host name as the lists show it: "?" for each character that cannot cross.
std::string ShownName(std::string_view hostName) {
    std::string name = Utf8NameTo1252(hostName);
    std::replace(name.begin(), name.end(), '\\', '?');
    return name;
}

// The entry of `folder` named `name` (Windows-1252): the exact name when it exists, else an entry whose
// name is the same once composed (written decomposed on the host), else the one entry that matches without
// case, else the name as written. An entry the program cannot name matches nothing. The folder is read only
// when the exact name is not there.
fs::path ResolveName(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    fs::path exact = folder / fs::path(Cp1252ToUtf8(name));
    if (name == "..") return exact;
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec) return exact;
    fs::directory_iterator it(folder, ec);
    if (ec) return exact;
    fs::path found;
    int matches = 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::optional<std::string> entry = WindowsName(it->path().filename().string());
        if (!entry || !SameNameIgnoringCase(*entry, name)) continue;
        if (*entry == name) return it->path();
        found = it->path();
        ++matches;
    }
    return matches == 1 ? found : exact;  // more than one: Foo.csv and FOO.csv both there
}

fs::path Resolve(fs::path base, std::string_view rest) {
    bool exists = true;
    for (std::string_view name : SplitNames(rest)) {
        if (exists) {
            base = ResolveName(base, name);
            std::error_code ec;
            exists = fs::exists(base, ec);
        } else {
            base /= fs::path(Cp1252ToUtf8(name));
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

std::string UnusableNameMessage(std::string_view name) {
    std::string text = "The name \"";
    text += name;
    text +=
        "\" cannot be used: no file or folder name can hold \"?\", and the folder and file lists show "
        "\"?\" in place of each character of a name that this program cannot use. Rename that file or "
        "folder without such characters, then choose it again.";
    return text;
}

fs::path ToHostPath(std::string_view windowsPath) {
    if (std::string name = UnusableName(windowsPath); !name.empty())
        throw UnusableNameError(std::string(windowsPath), std::move(name));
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
        out += ShownName(name);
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

std::string UnusableName(std::string_view windowsPath) {
    for (std::string_view name : SplitNames(windowsPath))
        if (name.find('?') != std::string_view::npos) return std::string(name);
    return {};
}

std::vector<FolderEntry> ListFolder(std::string_view windowsFolder) {
    const fs::path host = ToHostPath(windowsFolder);
    std::vector<FolderEntry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string hostName = it->path().filename().string();
        FolderEntry e;
        e.name = ShownName(hostName);
        e.usable = WindowsName(hostName).has_value();
        std::error_code kindEc;
        e.folder = it->is_directory(kindEc);
        e.file = !e.folder && it->is_regular_file(kindEc);
        entries.push_back(std::move(e));
    }
    // Without case first; names that differ only in case keep one order.
    std::vector<std::pair<std::string, size_t>> keys;
    keys.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) keys.emplace_back(UCase(entries[i].name), i);
    std::sort(keys.begin(), keys.end(), [&entries](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return entries[a.second].name < entries[b.second].name;
    });
    std::vector<FolderEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& k : keys) sorted.push_back(std::move(entries[k.second]));
    return sorted;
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

std::string UnsafeNamePart(std::string_view text) {
    for (unsigned char c : text) {
        if (c < 32 || c == 127) return "it holds a control character";
        if (c == '\\' || c == '/') return "it holds a path separator";
        // A double quote is named: in double quotes it would read as three of them.
        if (c == '"') return "it holds a double quote, which no file name may hold";
        if (c == ':' || c == '*' || c == '?' || c == '<' || c == '>' || c == '|')
            return std::string("it holds \"") + static_cast<char>(c) + "\", which no file name may hold";
    }
    if (text.find("..") != std::string_view::npos) return "it holds \"..\"";
    // "." names the folder itself, and the file system drops a name's trailing dots and blanks ("123." and
    // "123" would be one file); a name of dots only would also hide the file on Linux.
    if (!text.empty() && text.find_first_not_of('.') == std::string_view::npos) return "it is only dots";
    if (!text.empty() && text.back() == '.') return "it ends in a dot";
    if (!text.empty() && text.back() == ' ') return "it ends in a blank";
    std::string upper = UCase(Trim(text));
    if (auto dot = upper.find('.'); dot != std::string::npos) upper.resize(dot);
    static constexpr std::string_view kDevices[] = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    for (auto d : kDevices)
        if (upper == d)
            return "Windows keeps the name " + std::string(d) + " for a device, and no file may have it";
    return {};
}

std::string FileOutsideFolder(std::string_view file, std::string_view folder) {
    const auto withoutEndingBackslashes = [](std::string path) {
        while (!path.empty() && path.back() == '\\') path.pop_back();
        return path;
    };
    const std::string path = NormalizeWindowsPath(file);
    if (!SameNameIgnoringCase(withoutEndingBackslashes(ExtractInputPath(path)),
                              withoutEndingBackslashes(NormalizeWindowsPath(folder))))
        return "it does not lie in the folder " + std::string(folder);
    const std::string name = WindowsFileName(path);
    if (std::string why = UnsafeNamePart(name); !why.empty())
        return "its name \"" + name + "\" cannot be used: " + why;
    return {};
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && UCase(a) == UCase(b);
}

}  // namespace zentio

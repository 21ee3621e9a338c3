#pragma once
// Windows-style paths on a Linux host. Inside the program every path keeps its Windows form (drive letter,
// backslashes, names compared without case) because names are built and cut by those rules; only this layer
// turns them into host paths.
//
// Names: inside the program a file or folder name is Windows-1252 text, like every other text; on the host
// it is UTF-8. This layer converts each name below a drive's root in both directions, so a name is shown,
// typed, listed, opened and created with the characters it has on the host. A host name written decomposed
// (a letter followed by a combining accent, as macOS writes names) is composed first: it shows, sorts,
// matches and opens as the same name composed, and the program creates its new names composed. A host name
// that cannot cross exactly (a character Windows-1252 lacks, bytes that are not UTF-8, or a character no
// Windows name may hold) is shown with "?" in place of each such character and cannot be named: "?" never
// stands in a Windows name, so a path holding "?" never reaches the host.
//
// Drives: C: is the folder named by $ZENTIO_DRIVE_C (default: the user's home folder), Z: is the host root
// "/". The folder of drive C: is a host path and is taken as it is (its accented letters are UTF-8 already);
// only the names below it are converted. Other letters are unavailable. A typed absolute host path
// ("/home/a/x.csv") is taken as Z:\home\a\x.csv. When a name does not exist as written, the entry of its
// folder that is the same name written decomposed is used, else the one entry that matches it without regard
// to case (accented letters too); with no such entry, or more than one, the name stays as written.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zentio {

// A path that names a drive the host does not provide (D:, a network share).
class DriveUnavailableError : public std::runtime_error {
  public:
    explicit DriveUnavailableError(std::string path)
        : std::runtime_error("That Drive is not available: " + path), path_(std::move(path)) {}
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// What the operator is told about a name that cannot be used: it names the name, says why, and what to do.
std::string UnusableNameMessage(std::string_view name);

// A path with a name that no host name answers to (one holding "?"). what() is UnusableNameMessage.
class UnusableNameError : public std::runtime_error {
  public:
    UnusableNameError(std::string path, std::string name)
        : std::runtime_error(UnusableNameMessage(name)), path_(std::move(path)), name_(std::move(name)) {}
    const std::string& Path() const { return path_; }
    const std::string& Name() const { return name_; }

  private:
    std::string path_;
    std::string name_;
};

// The host folder that stands for drive C: ($ZENTIO_DRIVE_C, else $HOME, else "/").
std::filesystem::path DriveCRoot();
// The drives the program offers, as the drive lists show them: {"c:", "z:"}.
std::vector<std::string> AvailableDrives();
// True for "c", "c:", "C:\", "z:" ... (the drive letter of a path or drive text).
bool DriveAvailable(std::string_view driveOrPath);

// The host path of a Windows path. Accepts "C:\a\b.csv", "c:/a/b.csv", "C:" (the drive's root), "\a\b"
// (on drive C:), "/home/a/x.csv" (drive Z:) and relative paths (taken from the current folder). Each
// existing folder level is looked up without case. Throws DriveUnavailableError for other drives and UNC
// paths, UnusableNameError for a path with a name holding "?". Never fails because a name does not exist:
// the missing part is kept as written (in its UTF-8 form).
std::filesystem::path ToHostPath(std::string_view windowsPath);
// The Windows form of a host path: under the drive C: folder "C:\...", otherwise "Z:\...". A relative host
// path is made absolute first. A name that cannot cross shows "?" for each character it cannot carry.
std::string ToWindowsPath(const std::filesystem::path& hostPath);
// The Windows form of what an operator typed: a host path ("/home/a/x.csv") becomes "Z:\home\a\x.csv",
// forward slashes become backslashes; a Windows path is returned with backslashes and otherwise unchanged.
std::string NormalizeWindowsPath(std::string_view typed);

// The first name of a Windows path that no host name answers to: one holding "?" (the lists show "?" for a
// character that cannot cross, and no Windows name may hold one). Empty when every name can be used.
std::string UnusableName(std::string_view windowsPath);

// One entry of a host folder, as the folder and file lists show it.
struct FolderEntry {
    std::string name;     // Windows-1252, "?" in place of each character that cannot cross
    bool folder = false;  // a folder, or a link to one
    bool file = false;    // a regular file, or a link to one
    bool usable = true;   // false: the name cannot cross exactly, so the program cannot name it
};
// The entries of a folder, ordered by name without case (accented letters too). A folder that cannot be read
// gives none. Throws DriveUnavailableError and UnusableNameError as ToHostPath does.
std::vector<FolderEntry> ListFolder(std::string_view windowsFolder);

// The folder part of a file's path with its trailing backslash: everything up to and including the last
// backslash. Empty text when there is no backslash ("C:\x.csv" gives "C:\", "x.csv" gives "").
std::string ExtractInputPath(std::string_view inFile);
// The part after the last backslash (the whole text when there is none).
std::string WindowsFileName(std::string_view path);
// folder + name with exactly one backslash between them ("C:\Data" + "x.csv" and "C:\Data\" + "x.csv" both
// give "C:\Data\x.csv"); an empty folder gives the name alone.
std::string JoinWindowsPath(std::string_view folder, std::string_view name);
// Why a text cannot be used as a file name, or as a part of one, inside a folder: a path separator, "..",
// a control character, a character no Windows name may hold (: * ? " < > |), a reserved device name (CON,
// NUL, COM1, LPT1 ..., also before a dot), a text of dots only, or one that ends in a dot or a blank (the
// file system drops those, so "123." and "123" would be one file). Returns the reason ("it holds a path
// separator"), or "" when the text can be used. Every name the program builds from the operator's texts or
// from its input (company, location, batch, store) goes through this one check, and so does every file a
// conversion run creates (FileOutsideFolder).
std::string UnsafeNamePart(std::string_view text);
// Why the Windows path `file` does not name a file directly inside the folder `folder`: its folder part is
// another folder (compared the Windows way, trailing backslashes aside), or its name is one UnsafeNamePart
// refuses. Returns a sentence naming the file, or "" when the file lies in the folder.
std::string FileOutsideFolder(std::string_view file, std::string_view folder);

// Names compared the Windows way: without regard to case, for the accented letters of Windows-1252 (e acute,
// s caron, o with stroke ...) as for ASCII.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace zentio

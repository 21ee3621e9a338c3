#pragma once
// Windows-style paths on a Linux host. Inside the program every path keeps its Windows form (drive letter,
// backslashes, names compared without case) because names are built and cut by those rules; only this layer
// turns them into host paths.
//
// Drives: C: is the folder named by $ZENTIO_DRIVE_C (default: the user's home folder), Z: is the host root
// "/". Other letters are unavailable. A typed absolute host path ("/home/a/x.csv") is taken as
// Z:\home\a\x.csv. When a name does not exist with its exact case, the one entry of its folder that matches
// it without regard to case is used; with no such entry, or more than one, the name stays as written.
#include <filesystem>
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

// The host folder that stands for drive C: ($ZENTIO_DRIVE_C, else $HOME, else "/").
std::filesystem::path DriveCRoot();
// The drives the program offers, as the drive lists show them: {"c:", "z:"}.
std::vector<std::string> AvailableDrives();
// True for "c", "c:", "C:\", "z:" ... (the drive letter of a path or drive text).
bool DriveAvailable(std::string_view driveOrPath);

// The host path of a Windows path. Accepts "C:\a\b.csv", "c:/a/b.csv", "C:" (the drive's root), "\a\b"
// (on drive C:), "/home/a/x.csv" (drive Z:) and relative paths (taken from the current folder). Each
// existing folder level is looked up without case. Throws DriveUnavailableError for other drives and UNC
// paths. Never fails because a name does not exist: the missing part is kept as written.
std::filesystem::path ToHostPath(std::string_view windowsPath);
// The Windows form of a host path: under the drive C: folder "C:\...", otherwise "Z:\...". A relative host
// path is made absolute first.
std::string ToWindowsPath(const std::filesystem::path& hostPath);
// The Windows form of what an operator typed: a host path ("/home/a/x.csv") becomes "Z:\home\a\x.csv",
// forward slashes become backslashes; a Windows path is returned with backslashes and otherwise unchanged.
std::string NormalizeWindowsPath(std::string_view typed);

// The folder part of a file's path with its trailing backslash: everything up to and including the last
// backslash. Empty text when there is no backslash ("C:\x.csv" gives "C:\", "x.csv" gives "").
std::string ExtractInputPath(std::string_view inFile);
// The part after the last backslash (the whole text when there is none).
std::string WindowsFileName(std::string_view path);
// folder + name with exactly one backslash between them ("C:\Data" + "x.csv" and "C:\Data\" + "x.csv" both
// give "C:\Data\x.csv"); an empty folder gives the name alone.
std::string JoinWindowsPath(std::string_view folder, std::string_view name);
// Names compared the Windows way: without regard to ASCII case.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace zentio

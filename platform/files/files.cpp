/*
 * Tests for, and creates, folders and output files named by Windows paths, translating each to a
 * host path before the system is asked. The two tests answer false for a path that cannot be
 * translated, while the three creating methods go through HostPathOrThrow and OpenFailure and so
 * report such failures as FileOpenError. The methods that create files hand their open descriptor
 * over to the TextStream they return.
 */
#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files/host_files.h"
#include "platform/paths/paths.h"

namespace zentio {
namespace fs = std::filesystem;

bool FileSystem::FolderExists(std::string_view windowsPath) const {
    if (windowsPath.empty()) return false;
    try {
        std::error_code ec;
        return fs::is_directory(ToHostPath(windowsPath), ec);
    } catch (const DriveUnavailableError&) {
        return false;
    } catch (const UnusableNameError&) {
        return false;
    }
}

bool FileSystem::FileExists(std::string_view windowsPath) const {
    if (windowsPath.empty()) return false;
    try {
        std::error_code ec;
        const auto st = fs::status(ToHostPath(windowsPath), ec);
        // Whatever exists and is no folder counts, a device or a pipe included.
        return !ec && fs::exists(st) && !fs::is_directory(st);
    } catch (const DriveUnavailableError&) {
        return false;
    } catch (const UnusableNameError&) {
        return false;
    }
}

void FileSystem::CreateFolder(std::string_view windowsPath) const {
    const std::string path(windowsPath);
    const fs::path host = HostPathOrThrow(windowsPath);
    if (::mkdir(host.c_str(), 0777) != 0) throw OpenFailure(errno, path, host);
}

TextStream FileSystem::CreateTextFile(std::string_view windowsPath, bool overwrite) const {
    const std::string path(windowsPath);
    const fs::path host = HostPathOrThrow(windowsPath);
    // O_TRUNC empties an existing file right at the open, before anything is written; O_EXCL makes
    // the open fail with EEXIST instead, which OpenFailure reports as AlreadyExists.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (overwrite ? O_TRUNC : O_EXCL);
    const int fd = ::open(host.c_str(), flags, 0666);
    if (fd < 0) throw OpenFailure(errno, path, host);
    TextStream s;
    s.fd_ = fd;
    s.windowsPath_ = path;
    s.hostPath_ = host.string();
    return s;
}

TextStream FileSystem::ReplaceTextFile(std::string_view windowsPath) const {
    const std::string path(windowsPath);
    const fs::path host = HostPathOrThrow(windowsPath);
    std::error_code ec;
    if (fs::is_directory(host, ec)) throw OpenFailure(EISDIR, path, host);
    // The temporary file stands in the target's own folder, since a rename cannot cross file
    // systems. mkstemp writes the six characters it picks over the X's in `temp`, so "out.txt" may
    // give ".out.txt.a1B2c3".
    std::string temp = (host.parent_path() / ("." + host.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) throw OpenFailure(errno, path, host);
    ::fchmod(fd, 0644);
    TextStream s;
    s.fd_ = fd;
    s.windowsPath_ = path;
    s.hostPath_ = host.string();
    s.tempPath_ = temp;
    return s;
}

}  // namespace zentio

/*
 * Translates Windows paths into host paths and failed system calls into FileOpenError, keeping the
 * Windows path in the error and its messages. OpenForReading shows the usual order:
 * HostPathOrThrow first, then the system call, then OpenFailure with the errno, which chooses the
 * kind and the text. The descriptor it returns is the caller's to close.
 */
#include "platform/files/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/paths/paths.h"

namespace zentio {
namespace fs = std::filesystem;

std::string Describe(std::string_view what, std::string_view path) {
    std::string s(what);
    s += ": ";
    s += path;
    return s;
}

FileOpenError OpenFailure(int err, const std::string& windowsPath, const fs::path& host) {
    using Kind = FileOpenError::Kind;
    const auto failure = [&](Kind kind, const std::string& what) {
        return FileOpenError(kind, windowsPath, Describe(what, windowsPath), err);
    };
    switch (err) {
        // ENOENT alone does not tell a missing file from a missing folder, so the parent is looked
        // up: for /data/in.txt the kind is NotFound where /data is a folder, otherwise
        // PathNotFound.
        case ENOENT: {
            std::error_code ec;
            if (fs::is_directory(host.parent_path(), ec)) return failure(Kind::NotFound, "File not found");
            return failure(Kind::PathNotFound, "Path not found");
        }
        case ENOTDIR:
            return failure(Kind::PathNotFound, "Path not found");
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return failure(Kind::AccessDenied, "Permission denied");
        case EEXIST:
            return failure(Kind::AlreadyExists, "File already exists");
        default:
            return failure(Kind::Other, std::string("Cannot open (") + std::strerror(err) + ")");
    }
}

fs::path HostPathOrThrow(std::string_view windowsPath) {
    if (windowsPath.empty()) {
        throw FileOpenError(FileOpenError::Kind::NotFound, "", "File not found: (no name)");
    }
    try {
        return ToHostPath(windowsPath);
    } catch (const DriveUnavailableError&) {
        throw FileOpenError(FileOpenError::Kind::DriveUnavailable, std::string(windowsPath),
                            Describe("Drive not available", windowsPath));
    } catch (const UnusableNameError& e) {
        throw FileOpenError(FileOpenError::Kind::Other, std::string(windowsPath), e.what());
    }
}

int OpenForReading(const std::string& windowsPath) {
    const fs::path host = HostPathOrThrow(windowsPath);
    const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw OpenFailure(errno, windowsPath, host);
    struct stat st {};
    // Opening a folder read-only succeeds, so it is caught only here. The descriptor is closed
    // before the throw, as nothing else would release it, and EISDIR is passed by hand because no
    // call has failed; the caller sees AccessDenied.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw OpenFailure(EISDIR, windowsPath, host);
    }
    return fd;
}

}  // namespace zentio

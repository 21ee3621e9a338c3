#include "platform/files/pending_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/paths/paths.h"

namespace zentio {
namespace fs = std::filesystem;

namespace {

// A name that stands for something other than a file or a folder (a device such as /dev/full): written
// directly, since no file can be put in its place, and never removed.
bool IsSpecial(const fs::path& host) {
    std::error_code ec;
    const fs::file_status st = fs::status(host, ec);
    return !ec && fs::exists(st) && !fs::is_regular_file(st) && !fs::is_directory(st);
}

}  // namespace

TextStream PendingFiles::Create(std::string_view windowsPath, std::string_view folder) {
    if (const std::string why = FileOutsideFolder(windowsPath, folder); !why.empty()) {
        const std::string path(windowsPath);
        throw FileOpenError(FileOpenError::Kind::OutsideFolder, path,
                            "The file " + path + " is not created: " + why + ".");
    }
    fs::path host;
    try {
        host = ToHostPath(windowsPath);
    } catch (const std::exception&) {
        // ReplaceTextFile reports the path that cannot be mapped.
    }
    if (!host.empty() && IsSpecial(host)) {
        TextStream s = FileSystem().CreateTextFile(windowsPath, true);
        s.SetRoom(room_);
        entries_.push_back({std::string(windowsPath), {}, host, false, true});
        return s;
    }
    TextStream s = FileSystem().ReplaceTextFile(windowsPath);
    s.SetRoom(room_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->final != s.hostPath_ || it->direct) continue;
        std::error_code ec;
        fs::remove(it->temp, ec);
        entries_.erase(it);
        break;
    }
    // The stream keeps writing to its temporary file; closing it no longer renames: Commit does.
    Entry e{std::string(windowsPath), s.tempPath_, s.hostPath_};
    s.hostPath_ = s.tempPath_;
    s.tempPath_.clear();
    entries_.push_back(std::move(e));
    return s;
}

void PendingFiles::Commit() {
    for (Entry& e : entries_) {
        if (e.renamed || e.direct) continue;
        if (std::rename(e.temp.c_str(), e.final.c_str()) != 0) {
            const int err = errno;
            throw FileWriteError(
                e.windowsPath,
                std::string("Cannot rename to its final name (") + std::strerror(err) + "): " + e.windowsPath,
                err);
        }
        e.renamed = true;
    }
    entries_.clear();
}

std::vector<std::string> PendingFiles::Discard(const fs::path& keep) noexcept {
    std::vector<std::string> removed;
    for (const Entry& e : entries_) {
        std::error_code ec;
        if (e.direct) continue;
        if (!e.renamed) fs::remove(e.temp, ec);
        // Only a file stands under a final name to be removed: never a folder, a device or the run's input.
        const bool isInput = !keep.empty() && fs::equivalent(keep, e.final, ec);
        if (!isInput && fs::is_regular_file(fs::symlink_status(e.final, ec))) fs::remove(e.final, ec);
        try {
            removed.push_back(e.windowsPath);
        } catch (...) {
        }
    }
    entries_.clear();
    return removed;
}

}  // namespace zentio

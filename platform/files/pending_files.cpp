#include "platform/files/pending_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zentio {

TextStream PendingFiles::Create(std::string_view windowsPath) {
    TextStream s = FileSystem().ReplaceTextFile(windowsPath);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->final != s.hostPath_) continue;
        std::error_code ec;
        std::filesystem::remove(it->temp, ec);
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
        if (e.renamed) continue;
        if (std::rename(e.temp.c_str(), e.final.c_str()) != 0) {
            const int err = errno;
            throw FileWriteError(e.windowsPath, std::string("Cannot rename to its final name (") +
                                                    std::strerror(err) + "): " + e.windowsPath);
        }
        e.renamed = true;
    }
    entries_.clear();
}

std::vector<std::string> PendingFiles::Discard(const std::filesystem::path& keep) noexcept {
    std::vector<std::string> removed;
    for (const Entry& e : entries_) {
        std::error_code ec;
        if (!e.renamed) std::filesystem::remove(e.temp, ec);
        if (keep.empty() || !std::filesystem::equivalent(keep, e.final, ec))
            std::filesystem::remove(e.final, ec);
        try {
            removed.push_back(e.windowsPath);
        } catch (...) {
        }
    }
    entries_.clear();
    return removed;
}

}  // namespace zentio

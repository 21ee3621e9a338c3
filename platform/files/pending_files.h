#pragma once
// The output files of one conversion run, written under temporary names beside their final names.
//
// A run's import file, audit trail, management and exception files must never be found under their final
// names half-written: a run that stops would otherwise leave an import file that can be imported by mistake.
// Each file is created as a hidden temporary file in its output folder; when the run ends normally, Commit
// renames them all to their final names. When the run stops, Discard removes the temporary files and also
// any file of the same final names (an earlier run's file: the run replaced it when it opened its files), so
// nothing under a final name predates or half-reflects the run.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"

namespace zentio {

class PendingFiles {
  public:
    // Creates an empty file under a temporary name beside `windowsPath` (a Windows path); the stream reports
    // `windowsPath` as its path. A file of the same final name created earlier in the run is dropped (its
    // temporary file removed), as creating it again replaced it. A name that stands for a device (no file can
    // take its place) is written directly and never removed. Throws FileOpenError.
    // Every file lies directly in `folder`, the run's output folder: a path whose folder part is another
    // folder, or whose name UnsafeNamePart refuses, is never created, whatever built its name; nothing is
    // touched and FileOpenError (OutsideFolder) names the file.
    TextStream Create(std::string_view windowsPath, std::string_view folder);
    // Renames every pending file to its final name, replacing what stands there. The streams must be closed.
    // Throws FileWriteError naming the first file that cannot be renamed; the files stay pending then, so
    // that Discard removes them all.
    void Commit();
    // Removes every pending file's temporary file and the file under its final name; returns the final
    // Windows paths, in the order the files were created. Nothing pending: nothing is touched. Only a regular
    // file is removed under a final name (never a folder or a device), and never the file `keep` (the run's
    // input, when the operator named an output after it).
    std::vector<std::string> Discard(const std::filesystem::path& keep = {}) noexcept;
    bool Empty() const { return entries_.empty(); }
    // The disk room every stream created from now on writes into (see DiskRoom); null for none.
    void SetRoom(std::shared_ptr<DiskRoom> room) { room_ = std::move(room); }

  private:
    struct Entry {
        std::string windowsPath;
        std::filesystem::path temp;
        std::filesystem::path final;
        bool renamed = false;
        bool direct = false;  // a device's name: written directly, neither renamed nor removed
    };
    std::vector<Entry> entries_;
    std::shared_ptr<DiskRoom> room_;
};

}  // namespace zentio

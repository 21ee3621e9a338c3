#pragma once
// Drive C: of a run (the dialogs' and earning-code files) as a temporary folder of its own, set before the
// window loads its dialogs and put back afterwards. Tests whose fixture builds the window derive from it
// first, so the folder stands before the window does.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zentio::test {

class TemporaryDriveC {
  protected:
    explicit TemporaryDriveC(const std::string& name)
        : drive_(std::filesystem::temp_directory_path() /
                 ("zentio_" + name + "_c_" + std::to_string(::getpid()))) {
        if (const char* old = std::getenv("ZENTIO_DRIVE_C")) old_ = old;
        std::filesystem::create_directories(drive_);
        ::setenv("ZENTIO_DRIVE_C", drive_.c_str(), 1);
    }
    ~TemporaryDriveC() {
        if (old_.empty())
            ::unsetenv("ZENTIO_DRIVE_C");
        else
            ::setenv("ZENTIO_DRIVE_C", old_.c_str(), 1);
        std::filesystem::remove_all(drive_);
    }
    std::filesystem::path drive_;
    std::string old_;
};

}  // namespace zentio::test

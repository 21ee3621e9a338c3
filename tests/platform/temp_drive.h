/*
 * Creates a uniquely named folder and points the environment variable ZENTIO_DRIVE_C at it until
 * the object is destroyed. Tests place files with Write, hand the returned C: path to the code
 * they exercise, and check results with Read. The variable belongs to the whole process, so
 * overlapping instances must end in reverse order of creation.
 */
#pragma once
// A temporary folder that stands in for drive C: while a test runs.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace zentio::testing {

class TempDrive {
  public:
    TempDrive() {
        // mkdtemp overwrites the X characters in place, so it needs this writable buffer.
        std::string tmpl = (std::filesystem::temp_directory_path() / "zentio-platform-XXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        if (const char* old = std::getenv("ZENTIO_DRIVE_C")) saved_ = old;
        setenv("ZENTIO_DRIVE_C", root_.c_str(), 1);
    }
    ~TempDrive() {
        // An unset variable is kept apart from an empty one, and is unset again.
        if (saved_) {
            setenv("ZENTIO_DRIVE_C", saved_->c_str(), 1);
        } else {
            unsetenv("ZENTIO_DRIVE_C");
        }
        // Restoring the owner's rights lets remove_all enter a folder that a test had locked.
        // Errors go to ec instead of being thrown from the destructor.
        std::error_code ec;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root_, ec);
    }
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Writes `bytes` exactly to the host file root/relative (folders created) and returns its C: path.
    std::string Write(const std::string& relative, std::string_view bytes) const {
        const std::filesystem::path host = root_ / relative;
        std::filesystem::create_directories(host.parent_path());
        std::ofstream out(host, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::string win = "C:\\" + relative;
        for (char& c : win) {
            if (c == '/') c = '\\';
        }
        return win;
    }

    // A file that cannot be opened reads as an empty string.
    std::string Read(const std::string& relative) const {
        std::ifstream in(root_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path root_;
    std::optional<std::string> saved_;
};

}  // namespace zentio::testing

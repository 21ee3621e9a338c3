#pragma once
// Starting another program (the About box's system-information viewer) in its own window. The program runs
// as a separate process that is not waited for.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zentio {

class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;
    // Starts the program at `program` (a host path) with no arguments. False when it cannot be started (no
    // such file, not executable ...).
    virtual bool Start(const std::filesystem::path& program) = 0;
};

// Starts programs as detached processes of the host.
class HostProgramStarter : public ProgramStarter {
  public:
    bool Start(const std::filesystem::path& program) override;
};

// The first folder of a PATH-style list (":"-separated) holding an executable file named `name`.
std::optional<std::filesystem::path> FindOnPath(std::string_view name, std::string_view searchPath);

}  // namespace zentio

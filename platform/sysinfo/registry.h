#pragma once
// The registry values the About box reads to find the system-information viewer, opened for reading only.
//
// On Linux there is no registry: HostRegistry answers the one value the About box looks up first (the
// viewer's path under "SOFTWARE\Microsoft\Shared Tools\MSINFO") with the first system-information program
// found on the PATH, as a Windows path on drive Z: ("Z:\usr\bin\hardinfo"); every other value is missing.
// MemoryRegistry holds whatever values a test puts into it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace zentio {

// The predefined root keys, with their Windows handle values.
enum class RegistryRoot : uint32_t {
    ClassesRoot = 0x80000000u,
    CurrentUser = 0x80000001u,
    LocalMachine = 0x80000002u,
    Users = 0x80000003u,
};

// Value types the About box tells apart.
inline constexpr uint32_t kRegSz = 1;     // string, normally stored with its terminating zero byte
inline constexpr uint32_t kRegDword = 4;  // 32-bit number, little-endian

struct RegistryValue {
    uint32_t type = kRegSz;
    std::string bytes;  // the stored bytes, exactly as stored (a string's terminator included when present)
};

class Registry {
  public:
    virtual ~Registry() = default;
    // Opens `key` under `root` for reading only and reads the value named `valueName`. Nothing when the key
    // or the value does not exist. Key and value names are compared without regard to case.
    virtual std::optional<RegistryValue> Query(RegistryRoot root, std::string_view key,
                                               std::string_view valueName) const = 0;
};

class MemoryRegistry : public Registry {
  public:
    void Set(RegistryRoot root, std::string_view key, std::string_view valueName, RegistryValue value);
    // A string value stored the usual way, with its terminating zero byte.
    void SetString(RegistryRoot root, std::string_view key, std::string_view valueName,
                   std::string_view text);
    std::optional<RegistryValue> Query(RegistryRoot root, std::string_view key,
                                       std::string_view valueName) const override;

  private:
    std::map<std::tuple<uint32_t, std::string, std::string>, RegistryValue> values_;
};

// The key and value that name the viewer's full path, and the key and value that name its folder.
inline constexpr std::string_view kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr std::string_view kMsinfoPathValue = "PATH";
inline constexpr std::string_view kSharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr std::string_view kSharedToolsMsinfoValue = "MSINFO";

// System-information programs of the Linux desktops, in the order they are looked for on the PATH.
const std::vector<std::string>& SystemInformationPrograms();

class HostRegistry : public Registry {
  public:
    // `searchPath` is a PATH-style list of folders; by default the PATH of the environment when queried.
    HostRegistry() = default;
    explicit HostRegistry(std::string searchPath) : searchPath_(std::move(searchPath)) {}
    std::optional<RegistryValue> Query(RegistryRoot root, std::string_view key,
                                       std::string_view valueName) const override;

  private:
    std::optional<std::string> searchPath_;
};

// Reads one value as text (GetKeyValue). True when the value was read; false when the key or the value is
// missing or the value is longer than 1024 bytes (keyVal is then ""). A string loses its last byte only when
// that byte is the terminating zero; a 32-bit number becomes its decimal text; a value of any other type
// leaves keyVal as the caller passed it. A string value of length 0 throws std::runtime_error (it has no last
// character to look at); the caller treats that as "unavailable".
bool GetKeyValue(const Registry& registry, RegistryRoot keyRoot, std::string_view keyName,
                 std::string_view subKeyRef, std::string& keyVal);

}  // namespace zentio

/*
 * Answers registry lookups from two sources and turns the raw bytes into text. MemoryRegistry
 * holds values that were set beforehand, while HostRegistry computes its one value on every query
 * by searching the host for an installed program. GetKeyValue works on either through the Registry
 * interface and decodes the result by its type. String values carry a trailing NUL in their bytes,
 * which the producers here append and GetKeyValue strips.
 */
#include "platform/sysinfo/registry.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/sysinfo/process.h"

namespace zentio {
namespace {

// Folds ASCII letters only, so the result does not depend on the locale and other bytes pass
// through unchanged.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return Upper(a) == Upper(b);
}

// A host path as the program names it: drive Z: is the root of the host's file system.
std::string OnDriveZ(const std::filesystem::path& hostPath) {
    std::string out = "Z:";
    for (char c : hostPath.string()) out += c == '/' ? '\\' : c;
    return out;
}

constexpr size_t kValueBufferBytes = 1024;

}  // namespace

void MemoryRegistry::Set(RegistryRoot root, std::string_view key, std::string_view valueName,
                         RegistryValue value) {
    // Key and value names are stored in upper case and Query folds them the same way, so lookups
    // ignore case. Setting an existing name replaces its value.
    values_[{static_cast<uint32_t>(root), Upper(key), Upper(valueName)}] = std::move(value);
}

void MemoryRegistry::SetString(RegistryRoot root, std::string_view key, std::string_view valueName,
                               std::string_view text) {
    std::string bytes(text);
    bytes.push_back('\0');
    Set(root, key, valueName, RegistryValue{kRegSz, std::move(bytes)});
}

std::optional<RegistryValue> MemoryRegistry::Query(RegistryRoot root, std::string_view key,
                                                   std::string_view valueName) const {
    auto it = values_.find({static_cast<uint32_t>(root), Upper(key), Upper(valueName)});
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

const std::vector<std::string>& SystemInformationPrograms() {
    static const std::vector<std::string> programs = {"hardinfo", "gnome-system-monitor", "kinfocenter"};
    return programs;
}

std::optional<RegistryValue> HostRegistry::Query(RegistryRoot root, std::string_view key,
                                                 std::string_view valueName) const {
    if (root != RegistryRoot::LocalMachine || !SameIgnoringCase(key, kMsinfoKey) ||
        !SameIgnoringCase(valueName, kMsinfoPathValue))
        return std::nullopt;
    // A configured search path wins over PATH, even when it is empty. With neither, the string
    // stays empty and nothing is found.
    std::string searchPath;
    if (searchPath_) {
        searchPath = *searchPath_;
    } else if (const char* env = std::getenv("PATH")) {
        searchPath = env;
    }
    // List order outranks folder order: hardinfo in the last folder is chosen over kinfocenter in
    // the first.
    for (const std::string& program : SystemInformationPrograms()) {
        if (auto found = FindOnPath(program, searchPath)) {
            std::string bytes = OnDriveZ(*found);
            bytes.push_back('\0');
            return RegistryValue{kRegSz, std::move(bytes)};
        }
    }
    return std::nullopt;
}

bool GetKeyValue(const Registry& registry, RegistryRoot keyRoot, std::string_view keyName,
                 std::string_view subKeyRef, std::string& keyVal) {
    const std::optional<RegistryValue> value = registry.Query(keyRoot, keyName, subKeyRef);
    // The limit counts the terminator, so a NUL-terminated string may hold at most 1023
    // characters.
    if (!value || value->bytes.size() > kValueBufferBytes) {
        keyVal.clear();
        return false;
    }
    const std::string& bytes = value->bytes;
    if (value->type == kRegSz) {
        if (bytes.empty())
            throw std::runtime_error("the registry value " + std::string(subKeyRef) + " is empty");
        // Removes one trailing NUL at most; unterminated text is kept whole.
        keyVal = bytes.back() == '\0' ? bytes.substr(0, bytes.size() - 1) : bytes;
    } else if (value->type == kRegDword) {
        // The number as the hexadecimal literal it is, read back as a signed 32-bit whole number.
        uint32_t n = 0;
        // The lowest byte comes first. Missing high bytes count as zero and bytes past the fourth
        // are ignored.
        for (size_t i = 0; i < bytes.size() && i < 4; ++i)
            n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
        // Bytes FE FF FF FF give 0xFFFFFFFE, which becomes "-2".
        keyVal = std::to_string(static_cast<int32_t>(n));
    }
    return true;
}

}  // namespace zentio

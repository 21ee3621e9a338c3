#pragma once
// The host side of the files the program opens and creates: Windows paths made host paths, and the host's
// reasons for a failed open told as the kinds the operator is told apart.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/file_errors.h"

namespace zentio {

// "what: path", for the message of a failure about a file.
std::string Describe(std::string_view what, std::string_view path);

// Maps the host's reason for a failed open or create to the kinds the program tells apart.
FileOpenError OpenFailure(int err, const std::string& windowsPath, const std::filesystem::path& host);

// The host path of a Windows path. Throws FileOpenError (NotFound for no name, DriveUnavailable, Other).
std::filesystem::path HostPathOrThrow(std::string_view windowsPath);

// Opens an existing file (never a folder) for reading and returns its descriptor. Throws FileOpenError.
int OpenForReading(const std::string& windowsPath);

}  // namespace zentio

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velorun {

/// The bytes of a regular file, or none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Replaces a file in one step, so that a kill leaves the old one or the new one. Only this user may read it.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Renames a damaged file to the first free "NAME.damaged-N", and returns that. Throws `PlatformError` if it cannot.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace velorun

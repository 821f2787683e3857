#pragma once

#include <filesystem>
#include <string>

namespace velorun {

/// The file's bytes. Throws a `ContentError` when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// The content folder: beside the executable in a build tree, or under the prefix of an installed game.
std::filesystem::path FindContentFolder();

}  // namespace velorun

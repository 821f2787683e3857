#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace velorun {

using BoardIds = std::set<std::string, std::less<>>;

/// The boards that the game's configuration names for its levels, events and places: those that the game reports to.
/// Throws `PlatformError` when there is no such folder.
BoardIds BoardsNamedIn(const std::filesystem::path& config);

}  // namespace velorun

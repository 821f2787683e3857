#pragma once

#include <functional>
#include <optional>

#include "platform/sqlite/Database.hpp"

namespace velorun {

/// Opens `file` into `database`, checks it and calls `prepare`. If any of that finds it damaged, moves it aside, lets
/// `restore` put a good copy in its place if it has one, does it all again, and returns where the damaged file went.
/// Throws `PlatformError` on any other failure.
std::string OpenOrSetAside(std::optional<Database>& database, const std::filesystem::path& file,
                           const std::function<void()>& prepare, const std::function<void()>& restore = {});

}  // namespace velorun

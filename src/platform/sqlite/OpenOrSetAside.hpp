#pragma once

#include <functional>
#include <optional>

#include "platform/sqlite/Database.hpp"

namespace velorun {

/// Opens `file` into `database`, checks it and calls `prepare`. If any of that finds it damaged, moves it aside, does
/// it all again on a new file, and returns where the old one went. Throws `PlatformError` on any other failure.
std::string OpenOrSetAside(std::optional<Database>& database, const std::filesystem::path& file,
                           const std::function<void()>& prepare);

}  // namespace velorun

#pragma once

#include <filesystem>
#include <string>

namespace velorun {

/// Who the player is to a server: a public id, and the secret that proves it. Both are random.
struct PlayerIdentity {
    std::string Id;
    std::string Secret;

    /// Makes and stores a new one when the file is missing or damaged. Empty if that cannot be stored: scores reported
    /// under it would belong to nobody at the next start.
    static PlayerIdentity LoadOrMake(const std::filesystem::path& file);
};

}  // namespace velorun

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/time/DateTime.hpp"

namespace velorun {

/// How this run of the game was started. It is bound in the project-wide container.
struct GameOptions {
    /// Empty for the usual places.
    std::filesystem::path DataDir;
    std::filesystem::path ContentDir;

    /// The server's base address. When empty, the game runs a server of its own.
    std::string Server;
    /// The relay for two-player races, as "HOST:PORT", when it is not the server's.
    std::string Rooms;

    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;

    /// Offers the developer panel and its keys.
    bool Developer = false;

    std::uint64_t Seed = 1;
    /// When set, the game runs on virtual time from this moment on, and leaves the desktop alone.
    std::optional<DateTime> VirtualStart;
};

}  // namespace velorun

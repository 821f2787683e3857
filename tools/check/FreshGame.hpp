#pragma once

#include <filesystem>
#include <optional>

#include "drive/Driver.hpp"

namespace velorun {

/// The game of a new player who has just given consent, in a data folder that goes with it.
class FreshGame {
public:
    FreshGame(const std::filesystem::path& content, std::uint64_t seed);
    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;
    ~FreshGame();

    Driver& Drive() { return *_driver; }

private:
    std::filesystem::path _folder;
    std::optional<Driver> _driver;
};

}  // namespace velorun

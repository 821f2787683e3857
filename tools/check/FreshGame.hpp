#pragma once

#include <filesystem>

#include "drive/Driver.hpp"
#include "drive/TemporaryFolder.hpp"

namespace velorun {

/// The game of a new player who has just given consent, in a data folder that goes with it.
class FreshGame {
public:
    FreshGame(const std::filesystem::path& content, std::uint64_t seed);

    Driver& Drive() { return _driver; }

private:
    TemporaryFolder _folder;
    Driver _driver;
};

}  // namespace velorun

/*
 * Starts the driver on a temporary folder, which is declared before it and so outlives it, then
 * accepts consent.
 */
#include "check/FreshGame.hpp"

namespace velorun {

FreshGame::FreshGame(const std::filesystem::path& content, std::uint64_t seed)
    : _driver({.DataDir = _folder.Path(), .ContentDir = content, .Seed = seed}) {
    _driver.Tap("accept");
}

}  // namespace velorun

#include "check/FreshGame.hpp"

#include <cstdlib>

namespace velorun {

FreshGame::FreshGame(const std::filesystem::path& content, std::uint64_t seed) {
    std::string pattern = std::filesystem::temp_directory_path() / "velorun-check-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _folder = pattern;

    GameOptions options;
    options.DataDir = _folder;
    options.ContentDir = content;
    options.Seed = seed;
    try {
        _driver.emplace(options).Tap("accept");
    } catch (...) {
        _driver.reset();
        std::filesystem::remove_all(_folder);
        throw;
    }
}

FreshGame::~FreshGame() {
    _driver.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

}  // namespace velorun

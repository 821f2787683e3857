/*
 * Reads whole files and finds the content folder from where the running program lies, throwing
 * `ContentError` if either is missing.
 */
#include "engine/base/Files.hpp"

#include <fstream>
#include <sstream>

#include "engine/base/ContentError.hpp"

namespace velorun {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError(path.string(), "cannot be read");
    std::ostringstream bytes;
    // An empty file only sets the fail bit of `bytes`, so it comes back as an empty string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::filesystem::path FindContentFolder() {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A program in `/usr/bin` tries `/usr/bin/content`, then `/usr/share/velorun`.
    for (const auto& folder : {programs / "content", programs.parent_path() / "share/velorun"}) {
        if (std::filesystem::is_directory(folder)) return std::filesystem::canonical(folder);
    }
    throw ContentError((programs / "content").string(), "the game's content is missing");
}

}  // namespace velorun

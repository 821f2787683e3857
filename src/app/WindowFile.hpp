#pragma once

#include <filesystem>
#include <optional>

#include "engine/window/WindowPlacement.hpp"

namespace velorun {

/// Where the window was when the game last closed, in a small file of its own in the data folder.
class WindowFile {
public:
    explicit WindowFile(const std::filesystem::path& dataFolder) : _path(dataFolder / "window.json") {}

    /// None when there is no file, or it does not read.
    std::optional<WindowPlacement> Load() const;
    void Save(const WindowPlacement& placement) const;

private:
    std::filesystem::path _path;
};

}  // namespace velorun

#pragma once

#include <filesystem>

#include "platform/system/FileDescriptor.hpp"

namespace velorun {

/// The folder of one running game. The claim on it ends with this object or with the process, however that ends.
class DataFolder {
public:
    /// "velorun" in the XDG data folder.
    static std::filesystem::path Default();

    /// Creates and claims the folder. Throws `PlatformError` when it is unusable or another game has it.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    FileDescriptor _lock;
};

}  // namespace velorun

#pragma once

#include <filesystem>

#include "platform/system/FileDescriptor.hpp"

namespace velorun {

/// The folder of one running game. The claim on it ends with this object or with the process, however that ends.
class DataFolder {
public:
    /// "velorun" in the XDG data folder.
    static std::filesystem::path Default();

    /// Creates and claims the folder. Throws `PlatformError` when another game has it. One that cannot be made or
    /// written to is used all the same: what is kept there then fails to save, and says so.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    FileDescriptor _lock;
};

}  // namespace velorun

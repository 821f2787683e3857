#pragma once

#include <filesystem>

#include "server/web/Answer.hpp"

namespace velorun {

/// The files under one folder, read afresh for each request. Neither `..` nor a link leads out of it, and hidden files
/// are not served.
class StaticFiles {
public:
    /// Throws `PlatformError` when there is no such folder.
    explicit StaticFiles(std::filesystem::path root);

    /// `path` starts with a slash.
    Answer Get(const std::string& path) const;

private:
    std::filesystem::path _root;
};

}  // namespace velorun

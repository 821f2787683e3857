/*
 * Makes a new folder under the system's temporary path and deletes it, with all that is in it, on
 * destruction.
 */
#include "drive/TemporaryFolder.hpp"

#include <cstdlib>

namespace velorun {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "velorun-XXXXXX";
    // Replaces the six X in the string itself with the unique ending.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Swallows failures, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace velorun

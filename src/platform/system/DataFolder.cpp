/*
 * Chooses the data folder and claims it through an exclusive `flock` on a file in it. The lock
 * belongs to the open descriptor, not to the file's existence, so a lock file left behind blocks
 * nobody.
 */
#include "platform/system/DataFolder.hpp"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "engine/base/Log.hpp"
#include "platform/system/PlatformError.hpp"

namespace velorun {

namespace fs = std::filesystem;

namespace {

int OpenLockFile(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that cannot be written to may still hold a lock file, and a read-only one locks as well.
    int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) descriptor = open((folder / "lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        // An error from creating the folder is kept, as it is the earlier cause; otherwise `errno`
        // still tells why the last `open` failed.
        if (!error) error = {errno, std::generic_category()};
        Log::Error("The data folder {} cannot be written to: {}", folder.string(), error.message());
    }
    return descriptor;
}

}  // namespace

fs::path DataFolder::Default() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is passed over, as if the variable were not set.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "velorun";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/velorun";
    throw PlatformError("There is no home folder to save the game in. Choose a folder with --data-dir.");
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)), _lock(OpenLockFile(_path)) {
    // Only `EWOULDBLOCK` means that another holds the lock. After any other failure the folder is
    // used without a claim.
    if (_lock.IsOpen() && flock(_lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw PlatformError(fmt::format(
            "Velorun is already running with the data folder {}. Close it, or choose another folder with --data-dir.",
            _path.string()));
    }
}

}  // namespace velorun

/*
 * Reads, replaces and moves away whole files; the first two report failure in their result, the
 * last by throwing.
 */
#include "platform/system/Files.hpp"

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/core.h>

#include "platform/system/FileDescriptor.hpp"
#include "platform/system/PlatformError.hpp"

namespace velorun {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    // Keeps out folders and pipes, the latter of which could block the reader.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    // The draft lies beside the target because a rename is atomic only within one file system. One
    // left from an earlier run is overwritten.
    const fs::path draft = path.string() + ".new";
    const FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    std::error_code error;
    // A short write, as on a full disk, counts as a failure, and the old file stays untouched.
    if (!file.IsOpen() || write(file.Get(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
        fs::remove(draft, error);
        return false;
    }
    fs::rename(draft, path, error);
    return !error;
}

fs::path SetAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path target = fmt::format("{}.damaged-{}", path.string(), number);
        std::error_code error;
        // With "NAME.damaged-1" already there, the next is "NAME.damaged-2", so earlier ones are
        // kept.
        if (fs::exists(target, error)) continue;
        fs::rename(path, target, error);
        if (!error) return target;
        throw PlatformError(fmt::format("{} is damaged and cannot be moved: {}", path.string(), error.message()));
    }
}

}  // namespace velorun

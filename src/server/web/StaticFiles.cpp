/*
 * Answers a path with the bytes of a file under the root and a content type chosen by its
 * extension. Whatever goes wrong on the way ends in the same NotFound.
 */
#include "server/web/StaticFiles.hpp"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "platform/system/Files.hpp"
#include "platform/system/PlatformError.hpp"

namespace velorun {

namespace fs = std::filesystem;

namespace {

// The match is exact, so `.PNG` in capitals gets the general type.
std::string ContentTypeOf(const fs::path& file) {
    static const std::map<std::string, std::string> types = {
        {".json", "application/json"}, {".html", "text/html; charset=utf-8"},
        {".css", "text/css"},          {".txt", "text/plain; charset=utf-8"},
        {".png", "image/png"},         {".jpg", "image/jpeg"},
        {".svg", "image/svg+xml"}};
    const auto type = types.find(file.extension());
    return type == types.end() ? "application/octet-stream" : type->second;
}

}  // namespace

StaticFiles::StaticFiles(fs::path root) : _root(std::move(root)) {
    if (std::error_code error; !fs::is_directory(_root, error)) {
        throw PlatformError(fmt::format("There is no folder {} to serve.", _root.string()));
    }
}

Answer StaticFiles::Get(const std::string& path) const {
    if (path.find('\0') != std::string::npos || path.find("/.") != std::string::npos) return {HttpStatus::NotFound};

    std::error_code rootError;
    std::error_code fileError;
    const fs::path root = fs::canonical(_root, rootError);
    // Without `relative_path`, the leading slash would make the path replace the root. `canonical`
    // resolves links, and fails when nothing is there.
    const fs::path file = fs::canonical(root / fs::path(path).relative_path(), fileError);
    // Compared by whole components: for a root `/srv/web`, the file `/srv/web2/a` is outside,
    // though its text begins alike.
    if (rootError || fileError || std::ranges::mismatch(root, file).in1 != root.end()) return {HttpStatus::NotFound};

    auto bytes = ReadWholeFile(file);
    return bytes ? Answer{HttpStatus::Ok, ContentTypeOf(file), std::move(*bytes)} : Answer{HttpStatus::NotFound};
}

}  // namespace velorun

/*
 * Lists the content folder once, at construction, and answers later lookups from that list. Files
 * are sorted and then indexed by bare name; a key is looked up by its last segment and the
 * candidates are narrowed by kind and by whole path segments. `PathOf` insists on exactly one
 * match, while labels walk the sorted list and so keep its order. The loading templates in the
 * header build on these lookups, with `Parse` and `Attempt` handling failures.
 */
#include "engine/assets/Assets.hpp"

#include <algorithm>
#include <cstring>

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"

namespace velorun {

namespace {

// Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
std::string_view FileName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}
// "art/icons/back.svg" has 18 characters, 8 of them the name, so 9 remain: "art/icons". For a file
// in the root, `max` keeps the subtraction from wrapping below zero and the folder is empty.
std::string_view Folder(std::string_view path) {
    return path.substr(0, std::max(path.size() - FileName(path).size(), 1UL) - 1);
}
std::string_view WithoutExtension(std::string_view file) {
    return file.substr(0, file.rfind('.'));
}

// The space added to both sides makes whole extensions match: ".js" is not found in ".json". A
// file without an extension leaves just the space and is refused.
bool IsOfKind(std::string_view file, std::string_view extensions) {
    const std::string extension = std::string(file.substr(WithoutExtension(file).size())) + ' ';
    return extension.size() > 1 && (std::string(extensions) + ' ').find(extension) != std::string::npos;
}

/// Whether `path` ends with the whole segments of `tail`.
bool EndsWithSegments(std::string_view path, std::string_view tail) {
    return path.ends_with(tail) && (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

}  // namespace

Assets::Assets(std::filesystem::path root) : _root(std::move(root)) {
    std::error_code error;
    // Appending "" makes sure of a trailing separator, so the cut leaves "audio/a.json" with no
    // slash in front.
    const size_t prefix = (_root / "").native().size();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_root, error)) {
        if (entry.is_regular_file()) _files.push_back(entry.path().native().substr(prefix));
    }
    if (error) throw ContentError(_root.string(), error.message());
    std::ranges::sort(_files, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    // The index holds views and pointers into the strings of `_files`, so it is filled after the
    // sort, and the list must not change afterwards.
    for (const std::string& file : _files) _byName.emplace(FileName(WithoutExtension(file)), &file);
}

Assets& Assets::Shared() {
    return Engine::Current().Services().Resolve<Assets>();
}

std::vector<const std::string*> Assets::Matches(std::string_view key, std::string_view extensions) const {
    std::vector<const std::string*> matches;
    const auto [first, last] = _byName.equal_range(FileName(key));
    for (auto named = first; named != last; ++named) {
        const std::string& file = *named->second;
        if (IsOfKind(file, extensions) && EndsWithSegments(WithoutExtension(file), key)) matches.push_back(&file);
    }
    return matches;
}

std::filesystem::path Assets::PathOf(std::string_view key, std::string_view extensions) const {
    const auto matches = Matches(key, extensions);
    if (matches.size() == 1) return _root / *matches.front();
    throw ContentError(std::string(key), matches.empty()
                                             ? fmt::format("no such file ({}) in the content", extensions)
                                             : fmt::format("fits both {} and {}", *matches[0], *matches[1]));
}

std::vector<std::string> Assets::KeysOf(std::string_view label) const {
    std::vector<std::string> keys;
    for (const std::string& file : _files) {
        // Takes just the files directly in the folder: "icons" covers "art/icons/back.svg" but not
        // "art/icons/old/back.svg". The keys returned are full paths from the root.
        if (EndsWithSegments(Folder(file), label) && !file.ends_with(".md")) keys.emplace_back(WithoutExtension(file));
    }
    return keys;
}

std::vector<std::string> Assets::AllKeys(std::string_view extensions) const {
    std::vector<std::string> keys;
    for (const std::string& file : _files) {
        if (IsOfKind(file, extensions)) keys.emplace_back(WithoutExtension(file));
    }
    return keys;
}

// `slot` already holds the record when this runs, so a reference back to it during reading finds
// it there instead of reading it again without end.
void Assets::Parse(const std::filesystem::path& path, std::shared_ptr<const void>& slot,
                   const Archive::Visitor& visit) {
    try {
        Archive::Parse(ReadFile(path), path.lexically_relative(_root).string(), Archive::UnknownKeys::Reject, visit);
    } catch (const ContentError&) {
        // The next request must fail as well, but records read meanwhile may point at this one.
        _halfRead.push_back(std::move(slot));
        throw;
    }
}

// Other exceptions pass through to the caller.
bool Assets::Attempt(const Action& load) {
    try {
        load();
        return true;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace velorun

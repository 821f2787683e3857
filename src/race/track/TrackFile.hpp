#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velorun {

/// One line of a track file: a kind of piece and its options, as in `hills count=3 coins=5`.
struct TrackLine {
    std::string Kind;
    std::map<std::string, float, std::less<>> Options;
    /// The file and the line, for error messages.
    std::string Where;
};

/// A track as its designer wrote it. docs/tracks.md describes the format.
struct TrackFile {
    static constexpr std::string_view Extensions = ".track";

    /// The speed in km/h that the pieces size themselves for.
    float Pace = 0;
    std::vector<TrackLine> Lines;

    /// Both throw a `ContentError` that names the line.
    static TrackFile Parse(std::string_view text, const std::string& fileName);
    static std::shared_ptr<TrackFile> Load(const std::filesystem::path& path);
};

}  // namespace velorun

/*
 * Turns a track file's text into a pace and a list of pieces, one line at a time. Numbers and the
 * pace's range are checked here, but the names of pieces and options are not; each TrackLine keeps
 * its place in the file so that later errors can name it.
 */
#include "race/track/TrackFile.hpp"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/ContentError.hpp"
#include "engine/base/Files.hpp"
#include "engine/templates/Attributes.hpp"

namespace velorun {
namespace {

constexpr float SlowestPace = 100;
constexpr float FastestPace = 500;

float ReadNumber(std::string_view word, const std::string& where) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up: "12m" reads as 12 but stops at the m, so it is refused.
    if (error != std::errc() || end != word.data() + word.size()) {
        throw ContentError(where, fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

TrackLine ReadPiece(const std::vector<std::string>& words, const std::string& where) {
    TrackLine line{words.front(), {}, where};
    for (size_t i = 1; i < words.size(); ++i) {
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos) throw ContentError(where, "write \"" + words[i] + "\" as name=number");
        line.Options[words[i].substr(0, equals)] = ReadNumber(words[i].substr(equals + 1), where);
    }
    return line;
}

}  // namespace

TrackFile TrackFile::Parse(std::string_view text, const std::string& fileName) {
    TrackFile track;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts before blank lines are skipped, so the number matches the line in the file.
        const std::string where = fmt::format("{}:{}", fileName, ++number);
        const auto words = SplitWords(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        // A pace without exactly one value is read as a piece instead, and a later pace replaces
        // an earlier one.
        if (words.front() == "pace" && words.size() == 2) {
            track.Pace = ReadNumber(words[1], where);
        } else {
            track.Lines.push_back(ReadPiece(words, where));
        }
    }
    // Also catches a file with no pace, which leaves it at 0, and "nan", which fails both
    // comparisons.
    if (!(track.Pace >= SlowestPace && track.Pace <= FastestPace)) {
        throw ContentError(fileName, fmt::format("needs a pace from {} to {}", SlowestPace, FastestPace));
    }
    return track;
}

std::shared_ptr<TrackFile> TrackFile::Load(const std::filesystem::path& path) {
    return std::make_shared<TrackFile>(Parse(ReadFile(path), path.filename().string()));
}

}  // namespace velorun

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velorun {

enum class ScoreKind {
    Time,     ///< Hundredths of a second. The lowest wins.
    Distance  ///< Metres. The highest wins.
};

/// A board's id decides, so no client can turn a board upside down.
ScoreKind KindOfBoard(std::string_view board);

/// Such as "1:23.45" or "1,234 m".
std::string FormatScore(ScoreKind kind, std::int64_t value);

}  // namespace velorun

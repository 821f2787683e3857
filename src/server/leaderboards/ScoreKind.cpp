/*
 * Derives a board's kind from its id and writes scores as text.
 */
#include "server/leaderboards/ScoreKind.hpp"

#include <fmt/format.h>

namespace velorun {

ScoreKind KindOfBoard(std::string_view board) {
    return board.starts_with("endless") ? ScoreKind::Distance : ScoreKind::Time;
}

std::string FormatScore(ScoreKind kind, std::int64_t value) {
    if (kind == ScoreKind::Distance) return fmt::format("{} m", fmt::group_digits(value));
    // For 8345 this gives 1, 83 % 60 = 23 and 45, so "1:23.45". Minutes can pass 59.
    return fmt::format("{}:{:02}.{:02}", value / 6000, value / 100 % 60, value % 100);
}

}  // namespace velorun

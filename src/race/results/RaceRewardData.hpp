#pragma once

namespace velorun {

enum class RaceRewardType { Position, Goal, Collected };

/// One line of the coins that a finished race pays.
struct RaceRewardData {
    RaceRewardType Type = RaceRewardType::Position;
    int Amount = 0;
    /// The number of goals behind a `Goal` line.
    int Multiplier = 0;
};

}  // namespace velorun

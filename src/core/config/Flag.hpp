#pragma once

#include <string>

namespace velorun {

class Archive;
struct CarConfig;

// clang-format off
enum class RaceGoal {
    FinishTheRace, WinTheRace, FinishInPosition, NitroTime, ShockWaves, PerfectNitro, PerformSpin, BeatRaceTime,
    WinWithCar, PerformSpinInOneJump, NitroBottles, Coins, UseCarWithStars, UseRarityCar, AirTime,
};
// clang-format on

/// One goal of a race.
struct Flag {
    RaceGoal Goal = RaceGoal::FinishTheRace;
    /// A place, a count, seconds, stars or a `Rarity`, as the goal has it.
    int Value = 0;
    /// The car that `WinWithCar` asks for.
    const CarConfig* Car = nullptr;

    /// The goal in the player's language.
    std::string Label() const;

    bool operator==(const Flag&) const = default;
    void Describe(Archive& archive);
};

}  // namespace velorun

#pragma once

#include <string>
#include <vector>

namespace velorun {

class Archive;

/// The lifetime counters. These numbers are stored in saves: only ever append.
// clang-format off
enum class ChallengeType {
    Spins, AirTime, DriveMeters, FinishRaces, FinishFirstInRaces, ExperienceLevel, CareerFlags, CareerSeasons,
    GarageLevel, Upgrades, PerfectNitros, Shockwaves, UnlockCars, StarUpCars, ImportParts, EventRaces, WinCareerRaces,
};
// clang-format on

/// One tier of a challenge.
struct ChallengeGoal {
    int Tokens = 0;
    /// A lifetime total, not a step from the tier before.
    int Target = 0;

    void Describe(Archive& archive);
};

/// Under the label "challenges", at most one for each counter.
struct ChallengeConfig {
    ChallengeType Type = ChallengeType::Spins;
    /// For whoever edits the file: the player reads the keys' texts.
    std::string Title;
    std::string TitleKey;
    std::string ProgressAdditionalText;
    /// The unit after the numbers.
    std::string ProgressAdditionalTextKey;
    std::string IconReference;
    /// With rising targets.
    std::vector<ChallengeGoal> Goals;

    void Describe(Archive& archive);
};

}  // namespace velorun

#pragma once

#include <string>
#include <vector>

#include "core/config/Flag.hpp"
#include "engine/data/Archive.hpp"

namespace velorun {

struct FinishedFlagData {
    RaceGoal Goal = RaceGoal::FinishTheRace;
    int Value = 0;

    bool operator==(const FinishedFlagData&) const = default;

    void Describe(Archive& archive) {
        archive("Goal", Goal);
        archive("Value", Value);
    }
};

/// The player's record of a level that has been finished at least once.
struct CompletedLevelData {
    /// The level's asset name.
    std::string LevelName;
    std::vector<FinishedFlagData> CompletedFlags;
    /// The keys of the track's coins that have been picked up.
    std::vector<std::string> CollectedCoins;
    bool RewardCollected = false;
    /// The largest place, so the worst.
    int Position = 0;
    /// In milliseconds; 0 for none.
    double BestTime = 0;

    void Describe(Archive& archive) {
        archive("LevelName", LevelName);
        archive("CompletedFlags", CompletedFlags);
        archive("CollectedCoins", CollectedCoins);
        archive("RewardCollected", RewardCollected);
        archive.Count("Position", Position);
        archive.Within("BestTime", BestTime, 0, Archive::LargestCount);
    }
};

struct CareerData {
    std::vector<CompletedLevelData> CompletedLevels;

    void Describe(Archive& archive) { archive("CompletedLevels", CompletedLevels); }
};

}  // namespace velorun

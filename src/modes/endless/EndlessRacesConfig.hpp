#pragma once

#include <vector>

#include "core/products/Product.hpp"

namespace velorun {

struct ChapterConfig;
struct EnvironmentConfig;

/// One endless road.
struct EndlessLevelData {
    const EnvironmentConfig* Environment = nullptr;
    /// The road opens with this chapter of the career. Null when it is always open.
    const ChapterConfig* ChapterNeeded = nullptr;

    void Describe(Archive& archive);
};

struct EndlessGoalData {
    int Meters = 0;
    /// Changes only the goal's label: metres add up over races all the same.
    bool InOneRace = false;
    Pack RewardPack;

    void Describe(Archive& archive);
};

struct EndlessRacesConfig {
    /// Career flags.
    int NeededFlags = 0;
    std::vector<EndlessLevelData> Levels;
    /// Played in order, and then from the first again. Never empty.
    std::vector<EndlessGoalData> Goals;

    void Describe(Archive& archive);
};

}  // namespace velorun

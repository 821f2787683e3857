#pragma once

#include <vector>

#include "core/products/Product.hpp"

namespace velorun {

struct GarageLevel {
    int Level = 0;
    int PointsNeeded = 0;
    /// The cars whose blueprints are offered from this level on.
    std::vector<CarId> Cars;
    Pack RewardPack;

    void Describe(Archive& archive);
};

struct GarageConfig {
    // The full lengths of the spec bars.
    float MaxSpeed = 0;
    float MaxAcceleration = 0;
    float MaxHandling = 0;
    float MaxNitro = 0;
    /// From level 1, which needs no points.
    std::vector<GarageLevel> Levels;

    const GarageLevel& GetLevel(int level) const { return Levels.at(size_t(level - 1)); }
    const GarageLevel& GetLevelByPoints(int points) const;
    float GetSpecMaxValue(SpecType specType) const;

    void Describe(Archive& archive);
};

}  // namespace velorun

/*
 * Loads the garage's levels and bar lengths and looks them up.
 */
#include "garage/GarageConfig.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {

void GarageLevel::Describe(Archive& archive) {
    archive.Required("Level", Level);
    archive.Count("PointsNeeded", PointsNeeded);
    archive("Cars", Cars);
    archive("RewardPack", RewardPack);
}

const GarageLevel& GarageConfig::GetLevelByPoints(int points) const {
    // Steps back from the first level that needs more points: with thresholds 0, 100 and 250, 120
    // points give the second. Levels must be in rising order; the first threshold of 0 ensures
    // there is a level to step back to.
    return *std::prev(std::ranges::upper_bound(Levels, std::max(points, 0), {}, &GarageLevel::PointsNeeded));
}

float GarageConfig::GetSpecMaxValue(SpecType specType) const {
    // The array must follow the order of SpecType.
    return std::array{MaxSpeed, MaxAcceleration, MaxHandling, MaxNitro}[size_t(specType)];
}

void GarageConfig::Describe(Archive& archive) {
    archive("MaxSpeed", MaxSpeed);
    archive("MaxAcceleration", MaxAcceleration);
    archive("MaxHandling", MaxHandling);
    archive("MaxNitro", MaxNitro);
    archive("Levels", Levels);
    if (Levels.empty() || Levels.front().PointsNeeded != 0) archive.Fail("Levels: the first level must need no points");
}

}  // namespace velorun

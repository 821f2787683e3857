/*
 * Reads the endless mode's roads and goals, and rejects what the manager could not work with.
 */
#include "modes/endless/EndlessRacesConfig.hpp"

#include "core/config/ChapterConfig.hpp"
#include "core/config/EnvironmentConfig.hpp"
#include "engine/assets/Assets.hpp"

namespace velorun {

void EndlessLevelData::Describe(Archive& archive) {
    ReadReference(archive, "Environment", Environment);
    if (!Environment) archive.Fail("a road needs an \"Environment\"");
    ReadReference(archive, "ChapterNeeded", ChapterNeeded);
}

void EndlessGoalData::Describe(Archive& archive) {
    archive.Count("Meters", Meters);
    // Driven metres start from 0, so a goal of 0 would be ready to claim as soon as it became
    // current.
    if (Meters == 0) archive.Fail("a goal needs \"Meters\"");
    archive("InOneRace", InOneRace);
    archive.Required("RewardPack", RewardPack);
}

void EndlessRacesConfig::Describe(Archive& archive) {
    archive.Count("NeededFlags", NeededFlags);
    archive("Levels", Levels);
    archive("Goals", Goals);
    // The manager takes the goal index modulo the size of this list, so it must not be empty.
    if (Goals.empty()) archive.Fail("there must be a goal");
}

}  // namespace velorun

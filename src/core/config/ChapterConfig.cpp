/*
 * Reads chapters and their seasons, splitting each level entry of a season into a level and its
 * reward. A chapter's number comes from its asset name, not from a field.
 */
#include "core/config/ChapterConfig.hpp"

#include <charconv>

#include "engine/assets/Assets.hpp"

namespace velorun {

namespace {

// Both halves read the same archive object, so a level and its reward share one entry in the file.
struct SeasonEntry {
    LevelConfig level;
    SeasonLevel reward;

    void Describe(Archive& archive) {
        level.Describe(archive);
        reward.Describe(archive);
    }
};

}  // namespace

void SeasonConfig::Describe(Archive& archive) {
    archive.Required("Name", Name);
    archive("ShapeReference", ShapeReference);
    archive("Icon", Icon);
    ReadReference(archive, "AnchorSeason", AnchorSeason);
    archive("AnchorLevelNumber", AnchorLevelNumber);

    std::vector<SeasonEntry> entries;
    archive("Levels", entries);
    for (SeasonEntry& entry : entries) {
        // The level keeps this address, so the season must stay where it is once read.
        entry.level.Season = this;
        // Levels and Rewards grow together, so the same index in both belongs to one entry.
        Levels.push_back(std::move(entry.level));
        Rewards.push_back(std::move(entry.reward));
    }
}

std::vector<const SeasonConfig*> ChapterConfig::NotNullSeasons() const {
    std::vector<const SeasonConfig*> seasons = Seasons;
    std::erase(seasons, nullptr);
    return seasons;
}

int ChapterConfig::Number() const {
    int number = 0;
    // Parses what follows the last space: "Chapter 12" gives 12. Without digits there, the number
    // stays 0 and Describe reports it.
    std::from_chars(AssetName.data() + (AssetName.rfind(' ') + 1), AssetName.data() + AssetName.size(), number);
    return number;
}

void ChapterConfig::Describe(Archive& archive) {
    archive.Required("Name", Name);
    archive("BgImage", BgImage);
    ReadReferences(archive, "Seasons", Seasons);
    if (Number() < 1) archive.Fail("the file's name must end in a space and the chapter's number");
}

}  // namespace velorun

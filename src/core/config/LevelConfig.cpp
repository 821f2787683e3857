/*
 * Reads levels and their career entries, and finds a level by its key. A level holds no index of
 * its own: `Level` works it out by finding the level inside its season, and `AsSeasonLevel` and
 * `OpponentsData` build on that number to reach the entry at the same index. Other configurations
 * refer to levels through `ReadLevel`, which resolves a name with `Find`.
 */
#include "core/config/LevelConfig.hpp"

#include "core/config/ChapterConfig.hpp"
#include "core/config/EnvironmentConfig.hpp"
#include "engine/assets/Assets.hpp"

namespace velorun {

void NeededUpgrade::Describe(Archive& archive) {
    archive.Required("SpecType", SpecType);
    archive("Levels", Levels);
    archive("CommonImportParts", CommonImportParts);
    archive("RareImportParts", RareImportParts);
    archive("EpicImportParts", EpicImportParts);
}

void SeasonLevel::Describe(Archive& archive) {
    archive("LeaderboardId", LeaderboardId);
    // Must stand between the two reads: an entry that gives no Android id then keeps the general
    // one.
    LeaderboardIdAndroid = LeaderboardId;
    archive("LeaderboardIdAndroid", LeaderboardIdAndroid);
    archive("Flags", Flags);
    archive("AvailableCars", AvailableCars);
    archive("AvailableCarRarities", AvailableCarRarities);
    archive("OpponentsData", OpponentsData);
    archive("CurrencyReward", CurrencyReward);
    archive("BlueprintReward", BlueprintReward);
    archive("ImportPartReward", ImportPartReward);
    archive("PackReward", PackReward);
    ReadReference(archive, "SeasonReward", SeasonReward);
    archive("ExampleCar", ExampleCar);
    archive("NeededUpgrades", NeededUpgrades);
}

const SeasonLevel* LevelConfig::AsSeasonLevel() const {
    // A level above 0 also means that `Season` is set, so no separate null check is needed. Level
    // 1 maps to `Rewards[0]`, which is why both lists must have the same length and order.
    return Level() > 0 ? &Season->Rewards[size_t(Level() - 1)] : nullptr;
}

const OpponentsData* LevelConfig::OpponentsData() const {
    const SeasonLevel* entry = AsSeasonLevel();
    return entry ? &entry->OpponentsData : nullptr;
}

int LevelConfig::Level() const {
    for (size_t i = 0; Season && i < Season->Levels.size(); ++i) {
        // Compares addresses, not names, so a copy of a season's level yields 0. The third element
        // of `Levels` yields 3.
        if (&Season->Levels[i] == this) return int(i) + 1;
    }
    return 0;
}

const LevelConfig* LevelConfig::Find(std::string_view key) {
    Assets& assets = Assets::Shared();
    const auto isNamed = [key](const LevelConfig& level) {
        // The path form reads `Environment`, so each level searched needs one; `Describe` fails a
        // level without it.
        return key == level.AssetName || key == "Levels/" + level.Environment->Name + "/" + level.AssetName + ".asset";
    };
    // The career is searched first, so its level wins when a file of its own has the same asset
    // name. The pointer returned leads into the season's list, as `Level` needs.
    for (const auto* season : assets.Configs<SeasonConfig>("config/seasons")) {
        if (const auto level = std::ranges::find_if(season->Levels, isNamed); level != season->Levels.end())
            return &*level;
    }
    for (const auto* level : assets.Configs<LevelConfig>("config/levels")) {
        if (isNamed(*level)) return level;
    }
    return nullptr;
}

void LevelConfig::Describe(Archive& archive) {
    archive("Asset", AssetName);
    archive("Name", Name);
    archive("Type", Type);
    archive("FlagsNeeded", FlagsNeeded);

    // A level is named after its place.
    for (const auto* place : Assets::Shared().Configs<EnvironmentConfig>("environments")) {
        // The added space makes the name match as whole words: a place "Miami" does not claim
        // "Miamiville Level 1".
        if (AssetName.starts_with(place->Name + " ")) Environment = place;
    }
    if (!Environment) archive.Fail("\"" + AssetName + "\" does not start with the name of a place");
}

void ReadLevel(Archive& archive, std::string_view name, const LevelConfig*& level) {
    std::string key;
    archive.Required(name, key);
    level = LevelConfig::Find(key);
    if (!level) archive.Fail(std::string(name) + ": there is no level \"" + key + "\"");
}

}  // namespace velorun

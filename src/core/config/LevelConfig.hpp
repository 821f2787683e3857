#pragma once

#include <string>
#include <vector>

#include "core/config/Flag.hpp"
#include "core/config/OpponentsData.hpp"
#include "core/products/Product.hpp"

namespace velorun {

struct EnvironmentConfig;
struct SeasonConfig;

enum class LevelType { Classic, Time, SlowDown, Elimination };

/// How many steps of one spec's upgrade track a level's recommended rank counts on.
struct NeededUpgrade {
    velorun::SpecType SpecType = SpecType::TopSpeed;
    int Levels = 0;
    int CommonImportParts = 0;
    int RareImportParts = 0;
    int EpicImportParts = 0;

    void Describe(Archive& archive);
};

/// What a level is within the career.
struct SeasonLevel {
    std::string LeaderboardId;
    std::string LeaderboardIdAndroid;
    std::vector<Flag> Flags;
    /// An empty list allows all.
    std::vector<CarId> AvailableCars;
    std::vector<Rarity> AvailableCarRarities;
    velorun::OpponentsData OpponentsData;
    Currency CurrencyReward;
    Blueprint BlueprintReward;
    ImportPartCard ImportPartReward;
    Pack PackReward;
    /// When set, completing the level opens this season in place of the four rewards.
    const SeasonConfig* SeasonReward = nullptr;
    /// The recommended rank is that of this car with these upgrades.
    CarId ExampleCar = CarId::Camry;
    std::vector<NeededUpgrade> NeededUpgrades;

    /// Empty for a level without a leaderboard.
    const std::string& CurrentLeaderboardId() const { return LeaderboardIdAndroid; }

    void Describe(Archive& archive);
};

/// One race. The career's levels are written inside their season's file; any other has a file of its own.
struct LevelConfig {
    /// "Miami City Level 7": also the key of its track, and of its saved record.
    std::string AssetName;
    std::string Name;
    LevelType Type = LevelType::Classic;
    const EnvironmentConfig* Environment = nullptr;
    /// Null outside the career.
    const SeasonConfig* Season = nullptr;
    /// -1 leaves the number to the career.
    int FlagsNeeded = -1;

    /// Both are null outside the career.
    const SeasonLevel* AsSeasonLevel() const;
    const velorun::OpponentsData* OpponentsData() const;
    /// Its place in its season, from 1; 0 when it has none.
    int Level() const;

    /// The level of this asset name, or of a key such as "Levels/Miami City/Miami City Level 7.asset". Null when there
    /// is none.
    static const LevelConfig* Find(std::string_view key);

    void Describe(Archive& archive);
};

/// In a configuration's `Describe`: reads a level's asset name and points `level` at that level.
void ReadLevel(Archive& archive, std::string_view name, const LevelConfig*& level);

}  // namespace velorun

#pragma once

#include <vector>

#include "core/config/CarId.hpp"

namespace velorun {

class Archive;

struct UpgradeLevel {
    int StarsNeeded = 0;
    int Price = 0;
    float UpgradeValue = 0;

    void Describe(Archive& archive);
};

struct ImportPart {
    /// The upgrade levels that must be bought first.
    int LevelNeeded = 0;
    int Price = 0;
    float Value = 0;

    void Describe(Archive& archive);
};

/// The upgrade track of one spec.
struct UpgradeStore {
    velorun::SpecType SpecType = SpecType::TopSpeed;
    /// The rank that a unit of the base value is worth, and a unit added by upgrades and parts.
    float RankMultiplier = 0;
    float UpgradesRankMultiplier = 0;
    std::vector<UpgradeLevel> Levels;
    std::vector<ImportPart> CommonImportParts;
    std::vector<ImportPart> RareImportParts;
    std::vector<ImportPart> EpicImportParts;

    const std::vector<ImportPart>& GetPartsByRarity(Rarity rarity) const;
    void Describe(Archive& archive);
};

struct UpgradeData {
    std::vector<UpgradeStore> UpgradeStores;

    void Describe(Archive& archive);
};

/// Upgrade tracks that several cars share.
struct UpgradeConfig {
    UpgradeData Data;

    void Describe(Archive& archive);
};

}  // namespace velorun

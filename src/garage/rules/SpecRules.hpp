/*
 * Declares the queries on a car's progress, all of them const. Those that take a CarId describe
 * the car as the player has it, while those that take a CarConfig can describe a car at a chosen
 * record or star count.
 */
#pragma once

#include "garage/IGarageManager.hpp"

namespace velorun {

// Enough for declaring Track, so files that include this header do not need SpecTrack's own.
class SpecTrack;

/// What a car's specs and rank are, and which steps are open to it. It changes nothing.
class SpecRules : public virtual IGarageManager {
public:
    CarSpecs GetCarSpecs(CarId id) const override;
    // The record may be null, which gives the values of a car with no upgrades.
    CarSpecs::Spec GetCarSpec(const CarConfig& car, const Inventory::Car* record, SpecType spec) const override;
    int GetRank(CarId id) const override;
    int GetStarMaxRank(const CarConfig& car, int stars) const override;
    int GetNextLevelAddRank(CarId id, SpecType spec) const override;
    int GetNextImportPartAddRank(CarId id, SpecType spec, Rarity rarity) const override;
    int GetUpgradeLevelRank(const UpgradeStore& store, const UpgradeLevel* level) const override;
    // The namespace is spelled out because the inherited method ImportPart hides the type's name
    // inside the class.
    int GetImportPartRank(const UpgradeStore& store, const velorun::ImportPart* part) const override;

    bool IsCarReadyToStarUp(CarId id) const override;
    bool IsCarBlueprintsMaxed(CarId id) const override;
    bool IsLevelToUpgrade(CarId id, SpecType spec) const override;
    bool IsLevelToUpgradeOnAnySpec(CarId id) const override;
    bool IsPlaceToImport(CarId id, SpecType spec, Rarity rarity) const override;
    bool IsAnyPlaceToImport(CarId id) const override;
    bool IsMaxUpgraded(CarId id, SpecType spec) const override;
    bool AreImportPartsUpgraded(CarId id, Rarity rarity, SpecType spec) const override;
    bool IsMaxProUpgraded(CarId id, SpecType spec) const override;
    bool IsCarFullyUpgraded(CarId id) const override;
    bool IsCarFullyProUpgraded(CarId id) const override;
    int GetTotalCoinsForMaxUpgrade(const CarConfig& car) const override;

private:
    SpecTrack Track(CarId id, SpecType spec) const;
};

}  // namespace velorun

#pragma once

#include <map>
#include <vector>

#include "core/config/CarConfig.hpp"
#include "engine/reactive/ReactiveProperty.hpp"
#include "garage/GarageConfig.hpp"
#include "garage/ICarWorkshop.hpp"
#include "garage/inventory/Inventory.hpp"

namespace velorun {

struct ChapterConfig;

/// Whom the whole game asks about cars. A car without a record is locked, has no cards or upgrades, and a full tank.
class IGarageManager : public ICarWorkshop {
public:
    using CarList = std::vector<const CarConfig*>;

    // The catalogue.

    virtual const ReactiveProperty<bool>& AreConfigsReady() const = 0;
    virtual const CarList& Cars() const = 0;
    /// The order in which the car screen's arrows go. The garage screen fills it.
    virtual CarList& AvailableCars() = 0;
    /// Has every rarity. Each list is ordered by `MaxRank`.
    virtual const std::map<Rarity, CarList>& CarsByRarity() const = 0;
    virtual const CarConfig& GetConfig(CarId id) const = 0;
    Rarity GetRarity(CarId id) const { return GetConfig(id).Rarity; }
    /// Null when there is no record. Good until the next change.
    virtual const Inventory::Car* GetCarData(CarId id) const = 0;
    /// The cars whose blueprints the chapter's levels give.
    virtual std::vector<CarId> GetAvailableCarsInChapter(const ChapterConfig& chapter) const = 0;
    virtual void SetColor(CarId id, CarPartId part, Color color) = 0;
    virtual Color GetDefaultColor(CarId id, CarPartId part) const = 0;

    // The garage's own points and levels.

    virtual const ReactiveProperty<int>& Level() const = 0;
    /// Fires after every change of the points.
    virtual const ReactiveCommand<>& Updated() const = 0;
    virtual const CarConfig& GetLastUsedCarConfig() const = 0;
    virtual void SetLastUsedCarConfig(CarId id) = 0;
    virtual const std::vector<GarageLevel>& GetGarageLevels() const = 0;
    const GarageLevel& GetGarageLevelData(int level) const { return GetGarageLevels().at(size_t(level - 1)); }
    int GetGarageLevel() const { return Level().Value(); }
    bool IsGarageLevelMax() const { return GetGarageLevel() >= int(GetGarageLevels().size()); }
    virtual int GetGaragePoints() const = 0;
    virtual void AddGaragePoints(int points) = 0;
    /// At the last level, that level's own threshold.
    virtual int GetGarageNextLevelPoints() const = 0;
    virtual std::vector<CarId> GetCarsForCurrentGarageLevel() const = 0;
    virtual std::vector<CarId> GetNotMaxedCarsForCurrentGarageLevel() const = 0;
    /// The full length of the spec's bar.
    virtual float GetSpecMaxValue(SpecType spec) const = 0;

    // Specs and rank.

    virtual CarSpecs::Spec GetCarSpec(const CarConfig& car, const Inventory::Car* record, SpecType spec) const = 0;
    CarSpecs::Spec GetCarSpec(const CarConfig& car, SpecType spec) const {
        return GetCarSpec(car, GetCarData(car.Id), spec);
    }
    CarSpecs::Spec GetCarSpec(CarId id, SpecType spec) const { return GetCarSpec(GetConfig(id), spec); }
    virtual int GetRank(CarId id) const = 0;
    /// The rank with every level that so many stars allow, and every part that those levels open.
    virtual int GetStarMaxRank(const CarConfig& car, int stars) const = 0;
    int GetStarMaxRank(CarId id, int stars) const { return GetStarMaxRank(GetConfig(id), stars); }
    int GetMaxRank(CarId id) const { return GetConfig(id).MaxRank; }
    int GetCurrentStarMaxRank(CarId id) const { return GetStarMaxRank(id, GetCarData(id) ? GetStars(id) : 1); }
    virtual int GetNextLevelAddRank(CarId id, SpecType spec) const = 0;
    virtual int GetNextImportPartAddRank(CarId id, SpecType spec, Rarity rarity) const = 0;
    /// A null level or part is worth nothing.
    virtual int GetUpgradeLevelRank(const UpgradeStore& store, const UpgradeLevel* level) const = 0;
    virtual int GetImportPartRank(const UpgradeStore& store, const velorun::ImportPart* part) const = 0;

    // What is open, and what is done.

    int GetStars(CarId id) const { return GetCarData(id) ? GetCarData(id)->Stars : 0; }
    bool IsCarUnlocked(CarId id) const { return GetStars(id) > 0; }
    bool IsStarToUpgrade(CarId id) const { return GetStars(id) < int(GetConfig(id).Stars.size()); }
    /// Stars count from 1.
    int GetCardsForStar(CarId id, int star) const { return GetConfig(id).Stars.at(size_t(star - 1)).NeededCards; }
    int GetNextStarNeededCards(CarId id) const {
        return IsStarToUpgrade(id) ? GetCardsForStar(id, GetStars(id) + 1) : 0;
    }
    /// Also true for a car that has all its stars.
    virtual bool IsCarReadyToStarUp(CarId id) const = 0;
    /// It needs no more cards.
    virtual bool IsCarBlueprintsMaxed(CarId id) const = 0;
    virtual bool IsLevelToUpgrade(CarId id, SpecType spec) const = 0;
    virtual bool IsLevelToUpgradeOnAnySpec(CarId id) const = 0;
    /// Whether or not the player holds such a part.
    virtual bool IsPlaceToImport(CarId id, SpecType spec, Rarity rarity) const = 0;
    virtual bool IsAnyPlaceToImport(CarId id) const = 0;
    virtual bool IsMaxUpgraded(CarId id, SpecType spec) const = 0;
    virtual bool AreImportPartsUpgraded(CarId id, Rarity rarity, SpecType spec) const = 0;
    /// Every level and every part.
    virtual bool IsMaxProUpgraded(CarId id, SpecType spec) const = 0;
    virtual bool IsCarFullyUpgraded(CarId id) const = 0;
    virtual bool IsCarFullyProUpgraded(CarId id) const = 0;
    virtual int GetTotalCoinsForMaxUpgrade(const CarConfig& car) const = 0;
    int GetTotalCoinsForMaxUpgrade(CarId id) const { return GetTotalCoinsForMaxUpgrade(GetConfig(id)); }

    // The four ways to improve a car. Each pays, earns garage points and fires its event, or else changes nothing.

    virtual void UnlockCar(CarId id) = 0;
    virtual void StarUpCar(CarId id) = 0;
    virtual bool UpgradeCar(CarId id, SpecType spec) = 0;
    virtual bool ImportPart(CarId id, Rarity rarity, SpecType spec) = 0;
    virtual const ReactiveCommand<CarId>& OnCarUnlocked() const = 0;
    virtual const ReactiveCommand<CarId>& OnCarStarUp() const = 0;
    virtual const ReactiveCommand<CarId>& OnCarUpgrade() const = 0;
    virtual const ReactiveCommand<CarId>& OnCarImportPart() const = 0;
    virtual int GetGaragePointsForUnlockCar(CarId id) const = 0;
    /// For the next star.
    virtual int GetGaragePointsForStarUpCar(CarId id) const = 0;
    virtual int GetGaragePointsForNextUpgradeLevel(CarId id, SpecType spec) const = 0;
    virtual int GetGaragePointsForNextImportPart(CarId id, SpecType spec, Rarity rarity) const = 0;
    virtual int GetGaragePointsForUpgrade(Rarity rarity, int cost) const = 0;

    // Fuel. Reading it is what refills an empty tank whose time has come.

    virtual int GetFuel(CarId id) const = 0;
    /// Does nothing in a race that uses no fuel.
    virtual void UseFuel(CarId id) = 0;
    virtual void AddFuel(CarId id) = 0;
    virtual void RefillFuel(CarId id) = 0;
    virtual void RefillAllCarsFuel() = 0;
    /// The reward for a video.
    virtual void ReduceFuelRefillTime(CarId id) = 0;
    virtual TimeSpan GetFuelRefillTime(CarId id) const = 0;
    virtual int GetFuelRefillTimeReducePercents(CarId id) const = 0;
    /// In tokens.
    virtual int GetFuelRefillPrice(CarId id) const = 0;
};

}  // namespace velorun

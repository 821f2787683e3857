#pragma once

#include "engine/reactive/ReactiveCommand.hpp"
#include "garage/inventory/Inventory.hpp"

namespace velorun {

/// The only writer of what the player owns. Prices and limits are the garage's business: act through `IGarageManager`.
/// An operation on a car without an entry does nothing, unless it adds something.
class IInventoryManager {
public:
    virtual ~IInventoryManager() = default;

    /// Fires after a car's entry has changed.
    virtual const ReactiveCommand<CarId>& CarUpdated() const = 0;

    /// Null for a car that the player has never touched. Good until the next change.
    virtual const Inventory::Car* GetCarData(CarId id) const = 0;

    virtual const std::vector<Inventory::ImportPart>& GetAvailableImportParts() const = 0;
    virtual int GetAvailableImportParts(Rarity rarity, SpecType specType) const = 0;
    /// The cars that have any; ordered, the best car comes first.
    virtual std::vector<Inventory::Car> GetAvailableEpicImportParts() const = 0;
    virtual std::vector<Inventory::Car> GetOrderedAvailableEpicImportParts() const = 0;
    virtual int GetAvailableEpicImportParts(CarId carId) const = 0;
    virtual std::vector<Inventory::Car> GetAvailableCards() const = 0;
    virtual std::vector<Inventory::Car> GetOrderedAvailableCards() const = 0;
    virtual int GetAvailableCards(CarId id) const = 0;

    /// Offers the player the next star when the cards are now enough for it.
    virtual void AddCards(CarId id, int count) = 0;
    virtual void AddImportParts(Rarity rarity, SpecType specType, int count) = 0;
    virtual void UseImportParts(Rarity rarity, SpecType specType, int count) = 0;
    virtual void AddEpicImportParts(CarId carId, int count) = 0;
    virtual void UseEpicImportParts(CarId carId, int count) = 0;

    /// Both spend the star's cards, and refuse when those are short.
    virtual bool UnlockCar(CarId id) = 0;
    virtual bool StarUpCar(CarId id) = 0;
    virtual void UpgradeCar(CarId id, SpecType specType) = 0;
    virtual void ImportPart(CarId id, SpecType specType, Rarity rarity) = 0;

    virtual void UseFuel(CarId id) = 0;
    virtual void AddFuel(CarId id) = 0;
    virtual void RefillFuel(CarId id) = 0;
    virtual void ReduceFuelRefillTime(CarId id) = 0;
    /// Fills an empty tank whose time has come.
    virtual void CheckForFuelRefill(CarId id) = 0;

    virtual void SetColor(CarId id, CarPartId part, Color color) = 0;
};

}  // namespace velorun

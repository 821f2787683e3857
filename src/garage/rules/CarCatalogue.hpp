/*
 * Declares the part of the garage manager that holds the car configs and their paint. It derives
 * virtually, so a class that joins it with other parts shares one IGarageManager.
 */
#pragma once

#include <deque>

#include "engine/inject/Inject.hpp"
#include "garage/IGarageManager.hpp"

namespace velorun {

class IInventoryManager;
struct ColorsConfig;

/// The cars that exist, and their paint.
class CarCatalogue : public virtual IGarageManager {
public:
    const ReactiveProperty<bool>& AreConfigsReady() const override { return _ready; }
    const CarList& Cars() const override { return _cars; }
    // Hands out the list itself, so a caller's changes are seen by all who read it.
    CarList& AvailableCars() override { return _availableCars; }
    const std::map<Rarity, CarList>& CarsByRarity() const override { return _carsByRarity; }
    const CarConfig& GetConfig(CarId id) const override;
    const Inventory::Car* GetCarData(CarId id) const override;
    std::vector<CarId> GetAvailableCarsInChapter(const ChapterConfig& chapter) const override;
    void SetColor(CarId id, CarPartId part, Color color) override;
    Color GetColor(CarId id, CarPartId part) const override;
    Color GetDefaultColor(CarId id, CarPartId part) const override;

protected:
    // Call it once: a second run would append every car to the list again.
    void LoadCatalogue();

private:
    Inject<ColorsConfig> _colors;
    Inject<IInventoryManager> _inventory;
    ReactiveProperty<bool> _ready;
    // Owns the configs that _cars and _carsByRarity point into, so elements must not be removed
    // while those lists are in use.
    std::deque<CarConfig> _copies;
    CarList _cars;
    CarList _availableCars;
    std::map<Rarity, CarList> _carsByRarity;
};

}  // namespace velorun

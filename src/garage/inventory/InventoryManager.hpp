/*
 * Declares the store of the cars, cards and import parts that the player holds, behind
 * IInventoryManager. Reads are answered from the _repository inherited from ManagerWithRepository,
 * and changes to a car can go through an Edit callback that works on the entry in place.
 * CarUpdated carries just the car's id, so a listener asks GetCarData for the new state.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "garage/inventory/IInventoryManager.hpp"

namespace velorun {

// Names alone are enough here, as these types appear only as arguments of Inject; a source file
// that calls them needs their full headers.
class IGarageManager;
class INotificationManager;
class IPopupManager;
class ITimeService;

class InventoryManager final : public IInventoryManager, public ManagerWithRepository<Inventory> {
public:
    InventoryManager() : ManagerWithRepository("YWHdikePuNqjv") {}

    void Initialize() override;

    const ReactiveCommand<CarId>& CarUpdated() const override { return _carUpdated; }
    const Inventory::Car* GetCarData(CarId id) const override { return _repository.GetCar(id); }
    // Returns a reference rather than a copy, so a caller that keeps it sees later changes to the
    // stock and must not hold iterators across them.
    const std::vector<Inventory::ImportPart>& GetAvailableImportParts() const override {
        return _repository.AvailableParts;
    }
    int GetAvailableImportParts(Rarity rarity, SpecType specType) const override;
    std::vector<Inventory::Car> GetAvailableEpicImportParts() const override;
    std::vector<Inventory::Car> GetOrderedAvailableEpicImportParts() const override;
    // Epic parts are counted by car alone, unlike the others, which are told apart by rarity and
    // spec type.
    int GetAvailableEpicImportParts(CarId carId) const override;
    std::vector<Inventory::Car> GetAvailableCards() const override;
    std::vector<Inventory::Car> GetOrderedAvailableCards() const override;
    int GetAvailableCards(CarId id) const override;
    void AddCards(CarId id, int count) override;
    void AddImportParts(Rarity rarity, SpecType specType, int count) override;
    void UseImportParts(Rarity rarity, SpecType specType, int count) override;
    void AddEpicImportParts(CarId carId, int count) override;
    void UseEpicImportParts(CarId carId, int count) override;
    bool UnlockCar(CarId id) override;
    bool StarUpCar(CarId id) override;
    void UpgradeCar(CarId id, SpecType specType) override;
    void ImportPart(CarId id, SpecType specType, Rarity rarity) override;
    void UseFuel(CarId id) override;
    void AddFuel(CarId id) override;
    void RefillFuel(CarId id) override;
    void ReduceFuelRefillTime(CarId id) override;
    void CheckForFuelRefill(CarId id) override;
    void SetColor(CarId id, CarPartId part, Color color) override;

private:
    using Edit = std::function<void(Inventory::Car&)>;

    Inventory::Car* Find(CarId id);
    /// Edits the car's entry if it has one, saves and announces it.
    void Change(CarId id, const Edit& edit);
    void CreateAndChange(CarId id, const Edit& edit);
    bool CanGainStar(CarId id) const;
    void OfferStar(CarId id);
    void RefillIdleCars();

    Inject<IGarageManager> _garage;
    Inject<INotificationManager> _notifications;
    Inject<IPopupManager> _popups;
    Inject<ITimeService> _time;
    ReactiveCommand<CarId> _carUpdated;
};

}  // namespace velorun

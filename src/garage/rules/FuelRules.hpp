#pragma once

#include "engine/inject/Inject.hpp"
#include "garage/IGarageManager.hpp"

namespace velorun {

class IGameManager;
class IInventoryManager;
class ITimeService;

/// Spending fuel, and the three ways to get it back: waiting, watching and paying.
class FuelRules : public virtual IGarageManager {
public:
    int GetFuel(CarId id) const override;
    void UseFuel(CarId id) override;
    void AddFuel(CarId id) override;
    void RefillFuel(CarId id) override;
    void RefillAllCarsFuel() override;
    void ReduceFuelRefillTime(CarId id) override;
    TimeSpan GetFuelRefillTime(CarId id) const override;
    int GetFuelRefillTimeReducePercents(CarId id) const override;
    int GetFuelRefillPrice(CarId id) const override;

private:
    Inject<IGameManager> _game;
    Inject<IInventoryManager> _inventory;
    Inject<ITimeService> _time;
};

}  // namespace velorun

/*
 * Answers how much fuel a car has and what a refill costs in time, ads and money, and passes
 * changes on to the inventory, which holds the fuel. The ad percentage and the price both start
 * from GetFuelRefillTime.
 */
#include "garage/rules/FuelRules.hpp"

#include "core/clock/ITimeService.hpp"
#include "core/flow/IGameManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"

namespace velorun {

namespace {

/// With no more than this left to wait, one video fills the tank.
constexpr double LastMinutes = 10;

}  // namespace

// The refill check comes first so that fuel regained by waiting is counted. A car without a
// record, or one marked NeverSpent, has the full amount from its config.
int FuelRules::GetFuel(CarId id) const {
    _inventory->CheckForFuelRefill(id);
    const Inventory::Car* car = GetCarData(id);
    return car && car->Fuel != Inventory::Car::NeverSpent ? car->Fuel : GetConfig(id).Fuel;
}

void FuelRules::UseFuel(CarId id) {
    if (!_game->DontUseFuel) _inventory->UseFuel(id);
}

void FuelRules::AddFuel(CarId id) {
    _inventory->AddFuel(id);
}
void FuelRules::RefillFuel(CarId id) {
    _inventory->RefillFuel(id);
}
void FuelRules::ReduceFuelRefillTime(CarId id) {
    _inventory->ReduceFuelRefillTime(id);
}

void FuelRules::RefillAllCarsFuel() {
    for (const CarConfig* car : Cars()) RefillFuel(car->Id);
}

TimeSpan FuelRules::GetFuelRefillTime(CarId id) const {
    if (!GetCarData(id)) return {};
    const TimeSpan longest = TimeSpan::FromMinutes(GetConfig(id).FuelRefillMinutes);
    return _time->BoundedDue(GetCarData(id)->RefillDateTime.Value, longest) - _time->Time();
}

int FuelRules::GetFuelRefillTimeReducePercents(CarId id) const {
    if (GetFuelRefillTime(id).TotalMinutes() <= LastMinutes) return 100;
    return _game->GetFuelAdReduceTimePercents(GetRarity(id), int(GetConfig(id).Stars.size()));
}

// At 30 minutes left and 2 per minute the price is 60. A refill already due gives a negative time,
// which the clamp turns into 0.
int FuelRules::GetFuelRefillPrice(CarId id) const {
    const double price = GetFuelRefillTime(id).TotalMinutes() * _game->CostForFuelMinute();
    return int(std::clamp<double>(price, 0, std::numeric_limits<int>::max()));
}

}  // namespace velorun

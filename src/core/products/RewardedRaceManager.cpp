/*
 * Passes a finished rewarded race's products to the pending rewards, then empties the list so that
 * they cannot be earned twice.
 */
#include "core/products/RewardedRaceManager.hpp"

#include "core/flow/IGameManager.hpp"
#include "core/products/IPendingRewards.hpp"
#include "race/car/Car.hpp"

namespace velorun {

void RewardedRaceManager::HandleRaceResults(const Car& car) {
    // Other kinds of race must leave the list alone, since it waits for the next rewarded one.
    if (_game->GameplayType != GameplayType::RewardedRace) return;
    if (!car.Failed) _pending->Give(Products);
    Products.clear();
}

}  // namespace velorun

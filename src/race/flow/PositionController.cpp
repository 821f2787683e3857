/*
 * Ranks the cars by their x while the race is on, the largest first, and publishes the player's
 * place.
 */
#include "race/flow/PositionController.hpp"

#include "engine/physics/RigidBody.hpp"
#include "engine/time/Timers.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"

namespace velorun {

void PositionController::Initialize() {
    // The cars move only on frames that run anyway.
    Poll(
        *this, [this] { Tick(); }, Phase::Frame);
}

void PositionController::SetPlayerPosition(int position) {
    if (const auto player = std::ranges::find_if(_cars, &Car::IsPlayer); player != _cars.end()) {
        (*player)->Position = position;
    }
    _playerPosition.Set(position);
}

void PositionController::Tick() {
    // After the ending this keeps a place set through SetPlayerPosition() from being overwritten.
    if (!_game->Started().Value()) return;
    // Stable, so that cars level with each other keep their order instead of swapping places.
    std::ranges::stable_sort(_cars, std::greater(), [](const Car* car) { return car->Body().Position().x; });
    for (int position = 0; Car * car : _cars) {
        car->Position = ++position;
        if (car->IsPlayer) _playerPosition.Set(position);
    }
}

}  // namespace velorun

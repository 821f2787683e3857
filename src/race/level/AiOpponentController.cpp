/*
 * Lists each car as soon as it is added, but gives it a CarAi only once the race has started.
 */
#include "race/level/AiOpponentController.hpp"

#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/level/CarAi.hpp"

namespace velorun {

void AiOpponentController::AddCar(Car& car) {
    _cars.push_back(&car);
    // Another player drives a replica.
    if (!car.IsOpponent) _game->Started().WhenTrue(car, [&car] { car.GetNode().Add<CarAi>(car); });
}

}  // namespace velorun

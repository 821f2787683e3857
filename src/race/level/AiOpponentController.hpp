/*
 * Keeps plain pointers to cars it does not own, so a car has to be removed here before it is
 * destroyed.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "race/level/IAiOpponentController.hpp"

namespace velorun {

class IGameController;

class AiOpponentController final : public IAiOpponentController, public Service {
public:
    const std::vector<Car*>& Cars() const override { return _cars; }
    void AddCar(Car& car) override;
    void RemoveCar(Car& car) override { std::erase(_cars, &car); }

private:
    Inject<IGameController> _game;
    std::vector<Car*> _cars;
};

}  // namespace velorun

/*
 * Keeps the list of cars in the race and the player's position as a reactive value. The list holds
 * plain pointers and owns nothing, so a car has to be taken out before it is destroyed.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "race/flow/IPositionController.hpp"

namespace velorun {

class IGameController;

class PositionController final : public IPositionController, public Service {
public:
    void Initialize() override;

    const std::vector<Car*>& Cars() const override { return _cars; }
    const ReactiveProperty<int>& PlayerPosition() const override { return _playerPosition; }

    void SetPlayerPosition(int position) override;
    void AddCar(Car& car) override { _cars.push_back(&car); }
    // Matches by address, and does nothing for a car that was not added.
    void RemoveCar(Car& car) override { std::erase(_cars, &car); }

private:
    void Tick();

    Inject<IGameController> _game;
    std::vector<Car*> _cars;
    ReactiveProperty<int> _playerPosition;
};

}  // namespace velorun

/*
 * Forwards each question to one of three injected controllers and keeps no state of its own, so an
 * answer is as current as the controller behind it. The two flags come back as reactive properties
 * that a car can subscribe to, while the opponent figures are plain numbers, looked up by car id
 * on each call.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "race/car/IRaceContext.hpp"
#include "race/flow/IGameController.hpp"
#include "race/level/ICarController.hpp"
#include "race/pause/IGamePauseManager.hpp"

namespace velorun {

/// Answers a car's questions from the race's controllers.
class RaceContext final : public IRaceContext, public Service {
public:
    const ReactiveProperty<bool>& Started() const override { return _game->Started(); }
    const ReactiveProperty<bool>& IsPaused() const override { return _pause->IsPaused(); }

    float OpponentSpeed(CarId id) override { return _cars->OpponentSpeed(id); }
    float OpponentAcceleration(CarId id) override { return _cars->OpponentAcceleration(id); }
    float OpponentNitro(CarId id) override { return _cars->OpponentNitro(id); }

private:
    Inject<IGameController> _game;
    Inject<IGamePauseManager> _pause;
    Inject<ICarController> _cars;
};

}  // namespace velorun

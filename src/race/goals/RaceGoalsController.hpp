/*
 * Declares the service that follows the player's counters through a race and keeps the goals met
 * at its end. CompletedGoals hands out the stored list by reference, whereas OpenGoals builds a
 * new one on each call.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "race/goals/IRaceGoalsController.hpp"

namespace velorun {

class Car;
class ICarController;
class IGameController;
class IGameManager;
class IGarageManager;
class ILevelController;

class RaceGoalsController final : public IRaceGoalsController, public Service {
public:
    void Initialize() override;

    const ReactiveCommand<GoalProgress>& GoalUpdated() const override { return _goalUpdated; }
    std::vector<const Flag*> OpenGoals() const override;
    const std::vector<const Flag*>& CompletedGoals() const override { return _completedGoals; }
    double GetValue(const Flag& flag) const override;

private:
    void Watch(Car& car);
    bool CheckFlag(const Flag& flag) const;

    Inject<ICarController> _cars;
    Inject<IGameController> _race;
    Inject<ILevelController> _level;
    Inject<IGameManager> _game;
    Inject<IGarageManager> _garage;

    ReactiveCommand<GoalProgress> _goalUpdated;
    // Pointers to flags owned elsewhere, which have to outlive this service. Filled by the
    // subscription to the race's finish.
    std::vector<const Flag*> _completedGoals;
};

}  // namespace velorun

#pragma once

#include <optional>
#include <utility>

#include "engine/reactive/ReactiveCommand.hpp"
#include "modes/career/ICareerManager.hpp"
#include "modes/towers/TowerConfig.hpp"

namespace velorun {

class Car;

/// The player climbs a tower by winning its current stage and then claiming that stage's reward.
class ITowersManager {
public:
    virtual ~ITowersManager() = default;

    /// From a claim until its popup starts to hide.
    virtual bool Claiming() const = 0;
    /// After every claim, and after every tower race that was won.
    virtual const ReactiveCommand<>& Updated() const = 0;

    virtual const std::vector<const TowerConfig*>& Towers() const = 0;
    /// Counted from 1.
    const TowerConfig& GetTower(int number) const { return *Towers().at(size_t(number - 1)); }

    virtual int GetCurrentStageIndex(const TowerConfig& tower) const = 0;
    const TowerConfig::Stage& GetCurrentStage(const TowerConfig& tower) const {
        return tower.Stages[size_t(GetCurrentStageIndex(tower))];
    }

    /// Every tower before it is completed.
    virtual bool IsUnlocked(const TowerConfig& tower) const = 0;
    /// Its top stage has been reached, won or not.
    virtual bool IsTowerCompleted(const TowerConfig& tower) const = 0;
    virtual bool IsCurrentStageCompleted(const TowerConfig& tower) const = 0;
    virtual bool IsCurrentStageRewardCollected(const TowerConfig& tower) const = 0;

    /// How a car, or else the selected one, compares with the stage's strongest opponent, and by how many ranks.
    virtual std::pair<RaceCondition, int> GetCurrentRaceCondition(const TowerConfig::Stage& stage,
                                                                  std::optional<CarId> car = {}) const = 0;

    /// Shows the reward of a stage that has been won, and moves up. Does nothing when there is none to claim.
    virtual void Claim(const TowerConfig& tower) = 0;
    virtual void HandleRaceResults(const Car& car) = 0;
};

}  // namespace velorun

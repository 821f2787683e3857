#pragma once

#include "engine/reactive/ReactiveCommand.hpp"
#include "modes/endless/EndlessRacesConfig.hpp"

namespace velorun {

class Car;

/// The best distance on each endless road, and the cycle of distance goals that every endless race counts toward.
class IEndlessRacesManager {
public:
    virtual ~IEndlessRacesManager() = default;

    /// After a claim, and after each endless race.
    virtual const ReactiveCommand<>& Updated() const = 0;

    virtual const std::vector<EndlessLevelData>& GetLevels() const = 0;
    virtual const EndlessGoalData& GetGoal() const = 0;
    /// Moves on from a goal that has been reached, dropping the metres beyond it. The caller grants its pack.
    virtual void ClaimReward() = 0;

    virtual bool IsUnlocked() const = 0;
    virtual bool IsReadyToClaim() const = 0;
    virtual int GetNeededFlags() const = 0;
    /// The career flags still to finish before the mode opens; 0 once it is open.
    virtual int GetMissingFlags() const = 0;
    /// Toward the current goal.
    virtual int GetDrivenMeters() const = 0;
    virtual int GetBestMeters(const EnvironmentConfig& config) const = 0;

    virtual void HandleRaceResults(const Car& car) = 0;
};

}  // namespace velorun

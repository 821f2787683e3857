#pragma once

#include <vector>

#include "core/config/Flag.hpp"
#include "engine/reactive/ReactiveCommand.hpp"

namespace velorun {

struct GoalProgress {
    RaceGoal Goal;
    double Value;
};

/// Judges the race's goals.
class IRaceGoalsController {
public:
    virtual ~IRaceGoalsController() = default;

    /// One of the player's counters has changed, whether or not a goal asks for it.
    virtual const ReactiveCommand<GoalProgress>& GoalUpdated() const = 0;
    /// The goals that this race is judged by.
    virtual std::vector<const Flag*> OpenGoals() const = 0;
    /// The goals that this race met, as the configuration's own objects. Empty until the finish, and after a failure.
    virtual const std::vector<const Flag*>& CompletedGoals() const = 0;
    /// How far the player has got with a goal.
    virtual double GetValue(const Flag& flag) const = 0;
};

}  // namespace velorun

#pragma once

#include "core/products/Product.hpp"
#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/time/DateTime.hpp"
#include "modes/goals/DailyGoalsConfig.hpp"

namespace velorun {

class Car;

/// Small tasks that start over at midnight. Each pays tokens, and enough of them in one day pay the combo reward.
class IDailyGoalsManager {
public:
    virtual ~IDailyGoalsManager() = default;

    /// After each count, claim and reset.
    virtual const ReactiveCommand<>& Updated() const = 0;

    virtual const std::vector<DailyGoalData>& GetGoals() const = 0;
    /// Null for a kind that is not among the goals.
    virtual const DailyGoalData* GetGoal(DailyGoal goal) const = 0;
    virtual Product GetComboReward() const = 0;

    /// Claimed or not.
    virtual int GetCompletedGoalsCount() const = 0;
    /// Today's count, which goes on past the goal.
    virtual int GetGoalCompletedCount(DailyGoal goal) const = 0;
    virtual int GetLeftCountToCompleteCombo() const = 0;
    virtual bool IsCompleted(DailyGoal goal) const = 0;
    virtual bool IsCollected(DailyGoal goal) const = 0;
    virtual bool IsComboCompleted() const = 0;
    virtual bool IsComboCollected() const = 0;

    /// The next reset, after making the one that is due.
    virtual DateTime GetResetDateTime() = 0;
    virtual void CheckForReset() = 0;

    virtual void AddGoalValue(DailyGoal goal, int value) = 0;
    virtual void HandleRaceResults(const Car& car) = 0;

    /// Pays a completed goal once, and with it the combo reward when that is due.
    virtual void Claim(DailyGoal goal) = 0;
    /// Does nothing when the combo is not due.
    virtual void ClaimCombo() = 0;
};

}  // namespace velorun

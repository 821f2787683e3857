/*
 * Declares one day's saved progress and the manager that works on it. The answers about goals and
 * the combo are derived from that progress and the config on each call, so a write to the
 * repository needs no second place kept in step.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "core/preferences/Serialized.hpp"
#include "modes/goals/IDailyGoalsManager.hpp"

namespace velorun {

class IGameManager;
class IGarageManager;
class IPendingRewards;
class IRewardManager;
class IStoreManager;
class ITimeService;

// Holds one day as a whole, and a reset replaces it with a blank one.
struct DailyGoalsRepository {
    // Carries its own kind, because entries are found by kind and not by their place in the list.
    struct Data {
        DailyGoal Goal = DailyGoal::ClaimCardPackFromShop;
        int CompletedCount = 0;
        bool Collected = false;

        void Describe(Archive& archive);
    };

    // The midnight that ends the day counted here.
    SerializedDateTime ResetTime;
    bool ComboCollected = false;
    /// Only the kinds that have been counted today.
    std::vector<Data> Goals;

    void Describe(Archive& archive);
};

class DailyGoalsManager final : public IDailyGoalsManager, public ManagerWithRepository<DailyGoalsRepository> {
public:
    DailyGoalsManager() : ManagerWithRepository("XMMBBnDpztuZ") {}

    void Initialize() override;

    const ReactiveCommand<>& Updated() const override { return _updated; }
    // Reads through the config pointer, so it must not be called before Initialize.
    const std::vector<DailyGoalData>& GetGoals() const override { return _config->Goals; }
    const DailyGoalData* GetGoal(DailyGoal goal) const override;
    Product GetComboReward() const override;

    int GetCompletedGoalsCount() const override;
    int GetGoalCompletedCount(DailyGoal goal) const override { return DataOf(goal).CompletedCount; }
    int GetLeftCountToCompleteCombo() const override;
    bool IsCompleted(DailyGoal goal) const override;
    bool IsCollected(DailyGoal goal) const override { return DataOf(goal).Collected; }
    // A ComboCount of 0 makes this true with no goal completed.
    bool IsComboCompleted() const override { return GetLeftCountToCompleteCombo() == 0; }
    bool IsComboCollected() const override { return _repository.ComboCollected; }

    // Not const, because asking may carry out a reset and announce it.
    DateTime GetResetDateTime() override;
    void CheckForReset() override;

    void AddGoalValue(DailyGoal goal, int value) override;
    void HandleRaceResults(const Car& car) override;
    void Claim(DailyGoal goal) override;
    void ClaimCombo() override;

private:
    using Data = DailyGoalsRepository::Data;

    // The reference may point into the list of entries, so do not hold it across a write or a
    // reset.
    const Data& DataOf(DailyGoal goal) const;
    // Saves first and then announces, for changes that listeners should redraw.
    void Commit();

    Inject<IGameManager> _gameManager;
    Inject<IGarageManager> _garage;
    Inject<IPendingRewards> _pendingRewards;
    Inject<IRewardManager> _rewards;
    Inject<IStoreManager> _store;
    Inject<ITimeService> _timeService;
    // Points at the shared config and is null until Initialize.
    const DailyGoalsConfig* _config = nullptr;
    ReactiveCommand<> _updated;
};

}  // namespace velorun

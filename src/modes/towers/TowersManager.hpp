/*
 * Declares the saved record of the towers and the manager that works on it. A record holds an
 * index and two flags for the current stage alone, since the stages below it are known to be done.
 * The simple queries each call DataOf, so callers get a place that fits the tower and not the raw
 * record.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "modes/towers/ITowersManager.hpp"

namespace velorun {

class IGameManager;
class IGarageManager;
class IPendingRewards;
class IPopupManager;

struct TowersRepository {
    // A tower without a record is read as these defaults: its first stage, not yet won.
    struct TowerData {
        std::string Id;
        // Counted from 0, while the numbers shown to the player count from 1.
        int CurrentStageIndex = 0;
        /// The current stage has been won.
        bool Completed = false;
        // Stays true only on the top stage, as a claim lower down moves on to the next one.
        bool Collected = false;

        void Describe(Archive& archive);
    };

    /// Only the towers in which a race has been won.
    std::vector<TowerData> Towers;

    void Describe(Archive& archive) { archive("Towers", Towers); }
};

class TowersManager final : public ITowersManager, public ManagerWithRepository<TowersRepository> {
public:
    TowersManager() : ManagerWithRepository("QXSSSTopppWmms") {}

    void Initialize() override;

    bool Claiming() const override { return _claiming; }
    const ReactiveCommand<>& Updated() const override { return _updated; }
    const std::vector<const TowerConfig*>& Towers() const override { return _towers; }

    int GetCurrentStageIndex(const TowerConfig& tower) const override { return DataOf(tower).CurrentStageIndex; }
    bool IsUnlocked(const TowerConfig& tower) const override;
    bool IsTowerCompleted(const TowerConfig& tower) const override;
    bool IsCurrentStageCompleted(const TowerConfig& tower) const override { return DataOf(tower).Completed; }
    bool IsCurrentStageRewardCollected(const TowerConfig& tower) const override { return DataOf(tower).Collected; }
    std::pair<RaceCondition, int> GetCurrentRaceCondition(const TowerConfig::Stage& stage,
                                                          std::optional<CarId> car) const override;

    void Claim(const TowerConfig& tower) override;
    void HandleRaceResults(const Car& car) override;

private:
    using TowerData = TowersRepository::TowerData;

    /// The saved place, brought within the ladder as it is now.
    TowerData DataOf(const TowerConfig& tower) const;
    // Replaces the record with the same Id or adds one, so the Id must be set.
    void Store(const TowerData& data);

    Inject<IGameManager> _gameManager;
    Inject<IGarageManager> _garage;
    Inject<IPendingRewards> _pendingRewards;
    Inject<IPopupManager> _popups;
    std::vector<const TowerConfig*> _towers;
    ReactiveCommand<> _updated;
    // Not part of the repository, so a claim's popup isn't remembered after a restart.
    bool _claiming = false;
};

}  // namespace velorun

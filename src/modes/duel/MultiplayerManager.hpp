#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "modes/duel/IMultiplayerManager.hpp"

namespace velorun {

class IGameManager;
class IGarageManager;
class IPendingRewards;
class IPopupManager;

struct MultiplayerRepository {
    int Tickets = 3;
    int Score = 0;
    int CollectedRewardsCount = 0;
    /// What the race under way costs if it never comes to its result: a player who quits loses as a loser would.
    int Forfeit = 0;
    /// The car of a search that has not come to a race. A game that ends meanwhile returns its ticket and fuel.
    std::optional<CarId> SearchCar;

    void Describe(Archive& archive);
};

class MultiplayerManager final : public IMultiplayerManager, public ManagerWithRepository<MultiplayerRepository> {
public:
    MultiplayerManager() : ManagerWithRepository("MMMMKVaaurelZedmmmm") {}

    void Initialize() override;

    int Score() const override { return _repository.Score; }
    int CollectedRewardsCount() const override { return _repository.CollectedRewardsCount; }
    const ReactiveCommand<>& Updated() const override { return _updated; }

    const std::vector<TierData>& Tiers() const override { return _config->Tiers; }
    const std::vector<RankReward>& RankRewards() const override { return _config->Rewards; }
    const std::vector<const LevelConfig*>& Levels() const override { return _config->Levels; }

    int AvailableTickets() const override { return _repository.Tickets; }
    void UseTicket(int count) override;
    void AddTicket(int count) override;

    void CollectRewards() override;
    const RankReward* NextReward() const override;
    const TierData& CurrentTier() const override;

    void BeginSearch(CarId car) override;
    void EndSearch(bool refund) override;
    void StakeRace(int opponentScore) override;
    void HandleRaceResults(const Car& car, int opponentScore) override;

private:
    void SaveAndTell();
    /// Takes what a race that was left unfinished costs.
    void SettleForfeit();

    Inject<IGameManager> _game;
    Inject<IGarageManager> _garage;
    Inject<IPendingRewards> _pendingRewards;
    Inject<IPopupManager> _popups;
    const MultiplayerConfig* _config = nullptr;
    ReactiveCommand<> _updated;
};

}  // namespace velorun

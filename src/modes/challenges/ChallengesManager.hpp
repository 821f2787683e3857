/*
 * Declares the manager behind the challenges, which joins the public interface to a repository of
 * saved counters. The saved part is only a value and a number of claimed tiers for each counter,
 * while the configs, the ready flag and the update signal live in memory. Queries are const and
 * derive their answers, and changes go through the private helpers.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "modes/challenges/IChallengesManager.hpp"

namespace velorun {

class ICareerManager;
class IGameManager;
class IGarageManager;
class IRewardManager;
class IXpManager;

class ChallengesManager final : public IChallengesManager, public ManagerWithRepository<ChallengesRepository> {
public:
    using Challenge = ChallengesRepository::Challenge;

    ChallengesManager() : ManagerWithRepository("XGRbzysREaftZrwCi") {}

    void Initialize() override;

    const ReactiveCommand<>& Updated() const override { return _updated; }
    const ReactiveProperty<bool>& AreConfigsReady() const override { return _areConfigsReady; }
    const std::vector<const ChallengeConfig*>& GetChallenges() const override { return _configs; }
    const ChallengeConfig* GetChallenge(ChallengeType type) const override;
    const Challenge& GetChallengeData(ChallengeType type) const override;

    int GetCountOfChallengesReadyToClaim() const override;
    const ChallengeGoal* GetChallengeGoal(ChallengeType type) const override;
    bool IsChallengeReadyToClaim(ChallengeType type) const override;
    bool IsChallengeCompleted(ChallengeType type) const override;

    void ClaimChallengeReward(ChallengeType type) override;
    void AddChallengeValue(ChallengeType type, int value) override;
    void HandleRaceResults(const Car& car) override;

private:
    Challenge& Touch(ChallengeType type);
    // For counters that mirror a number kept elsewhere: the stored value is replaced, and the
    // update signal is not fired.
    void CopyLevel(ChallengeType type, int level);
    void CopyCareerCounters();

    Inject<ICareerManager> _career;
    Inject<IGameManager> _gameManager;
    Inject<IGarageManager> _garage;
    Inject<IRewardManager> _rewards;
    Inject<IXpManager> _xp;
    // Empty until the frame after Initialize. GetChallenges returns this very vector, so a
    // reference taken early sees it fill.
    std::vector<const ChallengeConfig*> _configs;
    ReactiveProperty<bool> _areConfigsReady;
    ReactiveCommand<> _updated;
};

}  // namespace velorun

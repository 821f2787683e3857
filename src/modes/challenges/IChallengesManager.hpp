#pragma once

#include "engine/reactive/ReactiveProperty.hpp"
#include "modes/challenges/ChallengesRepository.hpp"

namespace velorun {

class Car;

/// Lifetime counters, each with a ladder of targets that pay tokens.
class IChallengesManager {
public:
    virtual ~IChallengesManager() = default;

    /// After each addition and each claim. Counters that follow a level or the career change without it.
    virtual const ReactiveCommand<>& Updated() const = 0;
    virtual const ReactiveProperty<bool>& AreConfigsReady() const = 0;

    /// Empty until the configurations are ready.
    virtual const std::vector<const ChallengeConfig*>& GetChallenges() const = 0;
    /// Null for a counter without a challenge.
    virtual const ChallengeConfig* GetChallenge(ChallengeType type) const = 0;
    /// All zeros for a counter that has never been touched.
    virtual const ChallengesRepository::Challenge& GetChallengeData(ChallengeType type) const = 0;

    virtual int GetCountOfChallengesReadyToClaim() const = 0;
    int GetChallengeValue(ChallengeType type) const { return GetChallengeData(type).Value; }
    int GetChallengeCollectedCount(ChallengeType type) const { return GetChallengeData(type).CollectedGoals; }
    /// The first tier that has not been claimed, or null.
    virtual const ChallengeGoal* GetChallengeGoal(ChallengeType type) const = 0;
    virtual bool IsChallengeReadyToClaim(ChallengeType type) const = 0;
    virtual bool IsChallengeCompleted(ChallengeType type) const = 0;

    /// Pays the current tier, if its target has been reached.
    virtual void ClaimChallengeReward(ChallengeType type) = 0;
    virtual void AddChallengeValue(ChallengeType type, int value) = 0;
    virtual void HandleRaceResults(const Car& car) = 0;
};

}  // namespace velorun

#pragma once

#include <vector>

#include "engine/inject/Inject.hpp"
#include "race/results/RaceRewardData.hpp"

namespace velorun {

class Car;
class ICareerManager;
class IGameController;
class IGameManager;
class ILevelController;
class IRaceGoalsController;
class IRewardManager;
class IXpManager;
struct LevelConfig;

/// What a finished race earns.
struct RaceEarnings {
    std::vector<RaceRewardData> Lines;
    int XpPoints = 0;
    /// The career level whose last goals the race met, if it did.
    const LevelConfig* CompletedLevel = nullptr;
};

/// Works out what a finished race earns, and grants it.
class RaceSettlement final : public Service {
public:
    /// Changes nothing. The sums depend on the player's progress, so ask before `Grant`.
    RaceEarnings Reckon(const Car& car) const;
    /// Pays the coins and the XP, and saves a career race.
    void Grant(const Car& car, const RaceEarnings& earnings);

private:
    /// Null outside the career.
    const LevelConfig* CareerLevel() const;
    void ReckonGoals(const LevelConfig& level, RaceEarnings& earnings) const;

    Inject<ICareerManager> _career;
    Inject<IGameController> _game;
    Inject<IGameManager> _gameManager;
    Inject<ILevelController> _level;
    Inject<IRaceGoalsController> _goals;
    Inject<IRewardManager> _rewards;
    Inject<IXpManager> _xp;
};

}  // namespace velorun

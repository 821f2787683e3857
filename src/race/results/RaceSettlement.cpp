/*
 * Settles a finished race in two steps. `Reckon` turns place, collected coins and newly won goals
 * into lines of coins; `Grant` pays those same lines rather than counting again, and then records
 * a career race. Both go through `CareerLevel`, so other modes earn coins and XP but get no goal
 * line.
 */
#include "race/results/RaceSettlement.hpp"

#include <algorithm>

#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/products/IRewardManager.hpp"
#include "garage/xp/IXpManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/goals/IRaceGoalsController.hpp"
#include "race/level/ILevelController.hpp"

namespace velorun {

namespace {

constexpr int FirstUnpaidPlace = 5;
constexpr int CoinsPerPlace = 250;
constexpr int CoinsPerXpLevel = 30;
constexpr int CoinsPerGoal = 1000;
/// Every flag won so far makes a new one worth this much more.
constexpr int CoinsPerEarlierFlag = 5;
constexpr int XpPerFlag = 7;
constexpr int XpWithoutFlags = 12;

}  // namespace

const LevelConfig* RaceSettlement::CareerLevel() const {
    return _gameManager->GameplayType == GameplayType::Career ? _level->Config() : nullptr;
}

RaceEarnings RaceSettlement::Reckon(const Car& car) const {
    // First place at XP level 10 pays 4 * 250 + 30 * 10 = 1300; from fifth place on only the 300
    // remains.
    const int forPlace = std::max(FirstUnpaidPlace - car.Position, 0) * CoinsPerPlace + CoinsPerXpLevel * _xp->Level();
    // A flag count of three gives 21 XP; a count of zero gives 12.
    RaceEarnings earnings{
        .Lines = {{RaceRewardType::Position, forPlace},
                  {RaceRewardType::Collected, _game->CollectedCoinsAmount().Value()}},
        .XpPoints = _level->FlagsCount() > 0 ? XpPerFlag * _level->FlagsCount() : XpWithoutFlags,
    };
    if (const LevelConfig* level = CareerLevel()) ReckonGoals(*level, earnings);
    return earnings;
}

void RaceSettlement::ReckonGoals(const LevelConfig& level, RaceEarnings& earnings) const {
    const int newGoals = int(std::ranges::count_if(
        _goals->CompletedGoals(), [&](const Flag* flag) { return !_career->IsFlagCompleted(level, *flag); }));
    // With 40 flags won before, a new goal pays 1000 + 5 * 40 = 1200, and two pay 2400.
    const int perGoal = CoinsPerGoal + CoinsPerEarlierFlag * _career->GetTotalCompletedFlagsCount();
    earnings.Lines.push_back({RaceRewardType::Goal, newGoals * perGoal, newGoals});
    // The level is finished when the new goals are as many as were still missing. With none
    // missing, zero equals zero and that holds too.
    if (!_career->IsLevelCompleted(level) && newGoals == std::ssize(_level->GetNotCompletedFlags()))
        earnings.CompletedLevel = &level;
}

void RaceSettlement::Grant(const Car& car, const RaceEarnings& earnings) {
    _rewards->Reward(earnings.Lines);
    _xp->AddPoints(earnings.XpPoints);

    const LevelConfig* level = CareerLevel();
    if (!level) return;
    // Read before `CompleteLevel`, so the rewards are collected only by the race that turns the
    // level from open to completed.
    const bool wasCompleted = _career->IsLevelCompleted(*level);
    std::vector<Flag> goals;
    for (const Flag* flag : _goals->CompletedGoals()) goals.push_back(*flag);
    _career->CompleteLevel(*level, _game->CollectedCoins(), goals, car.Position, car.RacingTime);
    if (!wasCompleted && _career->IsLevelCompleted(*level)) _career->CollectRewards(*level);
}

}  // namespace velorun

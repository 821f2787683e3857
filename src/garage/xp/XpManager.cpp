/*
 * Adds points to the stored experience and turns them into levels. `AddPoints` caps the total,
 * gains a level if one is due, tells the listeners and then saves. The reward is granted at once,
 * but the popup waits behind a flag until no game is loaded.
 */
#include "garage/xp/XpManager.hpp"

#include "core/clock/ITimeService.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/products/IRewardManager.hpp"
#include "engine/assets/Assets.hpp"
#include "lobby/popups/IPopupManager.hpp"

namespace velorun {

namespace {

// Bounds the stored level as well as the gain in `AddPoints`. At the top, points still add up.
constexpr int HighestLevel = 1'000'000;
constexpr Currency TokenReward{CurrencyType::Token, 50};
constexpr Currency CoinReward{CurrencyType::Coin, 5000};

}  // namespace

void XpData::LevelData::Describe(Archive& archive) {
    archive("Level", Level);
    archive("DateTime", DateTime);
}

void XpData::Describe(Archive& archive) {
    archive.Within("Level", Level, 1, HighestLevel);
    archive.Count("Points", Points);
    archive("Levels", Levels);
}

void XpManager::Initialize() {
    Load();
    _config = Assets::Shared().Config<XpConfig>("XpConfig");
    _game->OnGameUnloaded.Subscribe(*this, [this] { ShowLevelUpIfDue(); });
}

void XpManager::AddPoints(int points) {
    _repository.Points = std::min(Points() + points, Archive::LargestCount);
    // One level per call: with 100 points per level, 350 points at level 1 leave 250 at level 2,
    // which wait although 200 would do.
    if (Points() >= LevelUpPoints() && Level() < HighestLevel) GainLevel();
    _updated.Execute();
    Save();
}

void XpManager::GainLevel() {
    // Must come before the level is raised, because the price depends on it: from level 1 to 2 it
    // is 100, not 200.
    _repository.Points -= LevelUpPoints();
    _repository.Levels.push_back({++_repository.Level, _time->Time().Date()});
    _levelUp.Execute();
    _showLevelUp = true;
    _rewards->Reward({Fuel(), TokenReward, CoinReward});
    if (!_game->IsGameLoaded) ShowLevelUpIfDue();
}

void XpManager::ShowLevelUpIfDue() {
    // Clearing the flag as it is read gives one popup, even for several levels gained in one game.
    if (std::exchange(_showLevelUp, false)) _popups->ShowPopup("LevelUpPopup");
}

}  // namespace velorun

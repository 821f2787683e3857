/*
 * Starts a new player's first race and pays its reward once. Initialize waits for the lobby and
 * the accepted policy, then starts the race or, if it was already played, goes to Reward.
 * CompletePlayFtue records the race, and unloading the game leads to Reward. The two saved flags
 * carry this across restarts.
 */
#include "modes/firstrun/FtueManager.hpp"

#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/products/IPendingRewards.hpp"
#include "core/settings/IPrivacyManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/scene/SceneManager.hpp"
#include "lobby/popups/IPopupManager.hpp"

namespace velorun {

void FtueConfig::Describe(Archive& archive) {
    archive.Required("Car", Car);
    ReadLevel(archive, "LevelConfig", LevelConfig);
    archive.Required("RewardBlueprints", RewardBlueprints);
}

void FtueRepository::Describe(Archive& archive) {
    archive("Played", Played);
    archive("Rewarded", Rewarded);
}

void FtueManager::Initialize() {
    Load();
    _config = Assets::Shared().Config<FtueConfig>("Ftue Config");
    // Later games are unloaded too, and Reward's own flag keeps them from paying again.
    _game->OnGameUnloaded.Subscribe(*this, [this] { Reward(); });
    OnceWhen(
        *this, [this] { return _scenes->Find("Lobby") && _privacy->IsPolicyAccepted(); },
        [this] {
            // A game that ended on the first race's results still owes the car, without which no other race can start.
            OnNextFrame(*this, [this] { _repository.Played ? Reward() : PlayWhenFree(); });
        });
}

void FtueManager::PlayWhenFree() {
    // A reveal left over from the last run would cover the race.
    OnceWhen(
        *this, [this] { return !_popups->IsVisiblePopup() && !_game->IsGameLoaded; }, [this] { Play(); });
}

void FtueManager::Play() {
    _game->GameplayType = GameplayType::FTUE;
    _game->SelectedCarId = _config.Car;
    _game->SelectedEnvironmentConfig = _config.LevelConfig->Environment;
    _game->SelectedLevelConfig = _config.LevelConfig;
    // Last, so that the load finds the mode, car and level chosen.
    _game->LoadGame();
}

void FtueManager::CompletePlayFtue() {
    _repository.Played = true;
    Save();
}

void FtueManager::Reward() {
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones stop here.
    if (std::exchange(_repository.Rewarded, true)) return;
    _pending->Give({_config.RewardBlueprints});
    Save();
}

}  // namespace velorun

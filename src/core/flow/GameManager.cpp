/*
 * Carries the player between the lobby and a race by loading the race's scene on top and unloading
 * it again. `LoadGame` and `ExitGame` are a pair that keep `IsGameLoaded` and the scene's handle
 * in step; a retry and a return to the loading scene both go through `ExitGame`. The unload event
 * is fired later, once the scene manager reports the scene gone.
 */
#include "core/flow/GameManager.hpp"

#include <tuple>

#include <fmt/format.h>

#include "core/config/EnvironmentConfig.hpp"
#include "core/config/GameConfig.hpp"
#include "engine/Engine.hpp"

namespace velorun {

namespace {

constexpr std::string_view RaceScenePrefix = "Env";
constexpr int FrameRate = 60;

}  // namespace

void GameManager::Initialize() {
    IsLoading = true;
    SelectedCarId = _gameConfig->CarId;
    Engine::Current().TargetFrameRate = FrameRate;
    _scenes->SceneUnloaded.Subscribe(*this, [this](const std::string& name) {
        // The exchange comes first, so the request is used up by the next unload whatever scene
        // that is.
        if (std::exchange(_fireUnloadGameEvent, false) && name.starts_with(RaceScenePrefix)) OnGameUnloaded.Execute();
    });
}

float GameManager::CostForFuelMinute() const {
    return _gameConfig->CostForFuelMinute;
}

int GameManager::GetFuelAdReduceTimePercents(Rarity rarity, int stars) const {
    for (const auto& row : _gameConfig->CarFuelAdReduceTimes) {
        // Rarity and stars must both match exactly, and the first such row wins. A missing row is
        // an error in the content, not a share of 0.
        if (row.Rarity == rarity && row.Stars == stars) return row.Percents;
    }
    throw ContentError("config/GameConfig.json",
                       fmt::format("no CarFuelAdReduceTimes row for {} with {} stars", EnumName(rarity), stars));
}

std::string GameManager::RaceScene() const {
    if (!SelectedEnvironmentConfig) throw std::logic_error("a race needs an environment");
    std::string name = SelectedEnvironmentConfig->Name;
    // Scene names have no spaces: "Miami City" gives "EnvMiamiCity".
    std::erase(name, ' ');
    return std::string(RaceScenePrefix) + name;
}

void GameManager::LoadLoading() {
    IsLoading = true;
    ExitGame(false);
    _scenes->Load("Loading", SceneMode::Single);
}

void GameManager::LoadGame() {
    // The flag is set before the command runs, so a subscriber that calls `LoadGame` again changes
    // nothing.
    if (std::exchange(IsGameLoaded, true)) return;
    OnStartLoadingGame.Execute();
    _loadedGameScene = _scenes->Load(RaceScene(), SceneMode::Additive);
}

void GameManager::ReLoadGame() {
    // A retry is the same race, under the same rules.
    const auto rules = std::tuple(UseMaxedCar, FreeTryCar, DontUseFuel);
    // Clears the three rules, hence the copy above. With false, a retry does not count as leaving
    // the race.
    ExitGame(false);
    std::tie(UseMaxedCar, FreeTryCar, DontUseFuel) = rules;
    LoadGame();
}

void GameManager::ExitGame(bool fireEvent) {
    if (!_loadedGameScene) return;
    // Must be set before `Unload`, because the handler in `Initialize` reads it when the scene
    // goes.
    _fireUnloadGameEvent = fireEvent;
    // Time scale outlives the scene, so a race left while paused or slowed would otherwise pass
    // its pace on to the lobby.
    Time::SetScale(1);
    UseMaxedCar = FreeTryCar = DontUseFuel = false;
    _scenes->Unload(*std::exchange(_loadedGameScene, {}));
    IsGameLoaded = false;
}

}  // namespace velorun

#pragma once

#include <string>

#include "core/config/CarId.hpp"
#include "core/flow/GameplayType.hpp"
#include "engine/reactive/ReactiveCommand.hpp"

namespace velorun {

struct EnvironmentConfig;
struct EventConfig;
struct LevelConfig;
struct SpecialEventConfig;
struct SpecialEventStageConfig;
struct TowerConfig;

/// The parameters of the next race, and the way between the scenes. A mode's screen fills in the fields and calls
/// `LoadGame`; the race reads them. Nothing here is saved.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    ReactiveCommand<> OnStartLoadingGame;
    /// The race has been left with `ExitGame(true)`, and its scene is gone.
    ReactiveCommand<> OnGameUnloaded;
    /// The lobby's last screen closed and the home page shows.
    ReactiveCommand<> OnLobbyOpened;

    velorun::GameplayType GameplayType = GameplayType::Career;
    CarId SelectedCarId = CarId::Camry;
    const EnvironmentConfig* SelectedEnvironmentConfig = nullptr;
    const LevelConfig* SelectedLevelConfig = nullptr;
    const velorun::EventConfig* EventConfig = nullptr;
    const velorun::SpecialEventConfig* SpecialEventConfig = nullptr;
    const velorun::SpecialEventStageConfig* SpecialEventStageConfig = nullptr;
    const velorun::TowerConfig* TowerConfig = nullptr;

    // These three last until the race is left, and through its retries.
    bool UseMaxedCar = false;
    bool FreeTryCar = false;
    bool DontUseFuel = false;

    bool UnlockAllEvents = false;
    /// From `LoadGame` until `ExitGame`.
    bool IsGameLoaded = false;
    /// While the loading scene holds the lobby back.
    bool IsLoading = false;

    /// Tokens for each minute that a refill of fuel skips.
    virtual float CostForFuelMinute() const = 0;
    virtual int GetFuelAdReduceTimePercents(Rarity rarity, int stars) const = 0;
    virtual std::string RaceScene() const = 0;

    /// Starts over at the loading scene, giving up any race.
    virtual void LoadLoading() = 0;
    /// Loads the selected environment's scene over the lobby. Does nothing while a race is loaded.
    virtual void LoadGame() = 0;
    /// Starts the race again, under the same rules.
    virtual void ReLoadGame() = 0;
    /// Does nothing when no race is loaded.
    virtual void ExitGame(bool fireEvent) = 0;
};

}  // namespace velorun

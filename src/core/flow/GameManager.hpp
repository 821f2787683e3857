/*
 * Declares the service behind `IGameManager`. The race's parameters are public fields of the
 * interface; only the bookkeeping of the loaded scene is private here.
 */
#pragma once

#include "core/flow/IGameManager.hpp"
#include "engine/scene/SceneManager.hpp"

namespace velorun {

struct GameConfig;

class GameManager final : public IGameManager, public Service {
public:
    void Initialize() override;

    float CostForFuelMinute() const override;
    int GetFuelAdReduceTimePercents(Rarity rarity, int stars) const override;
    std::string RaceScene() const override;
    void LoadLoading() override;
    void LoadGame() override;
    void ReLoadGame() override;
    void ExitGame(bool fireEvent) override;

private:
    Inject<GameConfig> _gameConfig;
    Inject<SceneManager> _scenes;
    // Set by `LoadGame` and emptied by `ExitGame`, which takes an empty handle to mean that there
    // is no race to leave.
    Handle<Scene> _loadedGameScene;
    // Carries `ExitGame`'s argument over to the unload handler, which resets it.
    bool _fireUnloadGameEvent = false;
};

}  // namespace velorun

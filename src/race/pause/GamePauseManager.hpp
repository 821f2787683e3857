/*
 * Pauses the race by freezing time and showing the pause menu, and undoes both when the race
 * resumes.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "engine/reactive/Handle.hpp"
#include "race/pause/IGamePauseManager.hpp"

namespace velorun {

class GamePauseView;
class GameUI;
class IGameController;
class IMatchNetworkManager;
class Input;
class TimeFreeze;

class GamePauseManager final : public IGamePauseManager, public Service {
public:
    void Initialize() override;

    const ReactiveProperty<bool>& IsPaused() const override { return _isPaused; }
    void Pause() override;
    void Resume() override;

private:
    Inject<GameUI> _ui;
    Inject<IGameController> _game;
    Inject<IMatchNetworkManager> _match;
    Inject<Input> _input;
    Inject<TimeFreeze> _freeze;
    // Null until the first pause makes the view; later pauses show the same one again.
    Handle<GamePauseView> _view;
    ReactiveProperty<bool> _isPaused;
};

}  // namespace velorun

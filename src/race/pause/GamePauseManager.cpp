#include "race/pause/GamePauseManager.hpp"

#include "engine/input/Input.hpp"
#include "engine/time/Timers.hpp"
#include "modes/duel/IMatchNetworkManager.hpp"
#include "race/flow/IGameController.hpp"
#include "race/hud/GameUI.hpp"
#include "race/pause/GamePauseView.hpp"
#include "race/pause/TimeFreeze.hpp"

namespace velorun {

void GamePauseManager::Initialize() {
    // Also during the countdown, as going to the background does. The menu's own buttons answer Escape once it shows.
    Poll(
        *this,
        [this] {
            if (!_isPaused.Value() && !_game->HasEnded() && _input->TakePress(Key::Escape)) Pause();
        },
        Phase::Frame);
}

void GamePauseManager::Pause() {
    // Behind the search overlay a pause would go unseen, and hold this player on the line while the other drives off.
    const bool searching = _match->IsReady().Value() && !_match->StartGame().Value();
    if (searching || _isPaused.Value()) return;
    _isPaused.Set(true);
    _freeze->Hold();
    if (!_view) _view = _ui->AddView<GamePauseView>();
    _view->Show();
}

void GamePauseManager::Resume() {
    if (!_isPaused.Value()) return;
    // The view goes first: its controls panel hides the HUD as it closes.
    _view->Hide();
    _freeze->Release();
    _isPaused.Set(false);
}

}  // namespace velorun

#include "race/flow/GameIntroController.hpp"

#include "core/flow/IGameManager.hpp"
#include "engine/time/Timers.hpp"
#include "modes/duel/IMatchNetworkManager.hpp"
#include "race/flow/GameIntroView.hpp"
#include "race/flow/IGameController.hpp"

namespace velorun {

void GameIntroController::Initialize() {
    // A two-player race can end in its countdown, as the other player leaves: the results come instead.
    _controller->Finished().Subscribe(*this, [this] {
        _timer.Dispose();
        if (_view) _view->GetNode().Destroy();
    });
    if (_game->GameplayType != GameplayType::Multiplayer) return RunIntro();
    _match->StartGame().WhenTrue(*this, [this] { RunIntro(); });
}

void GameIntroController::RunIntro() {
    GameIntroView& view = Instantiate<GameIntroView>(*_root);
    _view = view;
    auto end = [this, &view] {
        view.GetNode().Destroy();
        _introFinished.Execute();
    };
    // The other player's countdown does not stop for this one's pause, so neither does this one.
    if (_game->GameplayType == GameplayType::Multiplayer) {
        _timer = SecondsTimerNoTimeScale(*this, view.Seconds(), std::move(end));
    } else {
        _timer = SecondsTimer(*this, view.Seconds(), std::move(end));
    }
}

}  // namespace velorun

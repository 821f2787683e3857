#include "race/flow/GameIntroController.hpp"

#include "core/flow/IGameManager.hpp"
#include "engine/time/Timers.hpp"
#include "modes/duel/IMatchNetworkManager.hpp"
#include "race/flow/GameIntroView.hpp"

namespace velorun {

void GameIntroController::Initialize() {
    if (_game->GameplayType != GameplayType::Multiplayer) return RunIntro();
    _match->StartGame().WhenTrue(*this, [this] { RunIntro(); });
}

void GameIntroController::RunIntro() {
    auto& view = Instantiate<GameIntroView>(*_root);
    SecondsTimer(*this, view.Seconds(), [this, &view] {
        view.GetNode().Destroy();
        _introFinished.Execute();
    });
}

}  // namespace velorun

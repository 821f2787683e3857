#include "race/flow/GameIntroController.hpp"

#include "engine/time/Timers.hpp"
#include "race/flow/GameIntroView.hpp"

namespace velorun {

void GameIntroController::RunIntro() {
    auto& view = Instantiate<GameIntroView>(*_root);
    SecondsTimer(*this, view.Seconds(), [this, &view] {
        view.GetNode().Destroy();
        _introFinished.Execute();
    });
}

}  // namespace velorun

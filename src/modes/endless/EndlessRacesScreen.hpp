/*
 * Declares the screen that lists the endless roads and, while the mode is unlocked, leads from a
 * chosen road to the garage and on to the race.
 */
#pragma once

#include "lobby/frame/BaseScreen.hpp"

namespace velorun {

class IEndlessRacesManager;
class IGameManager;
class IScreenManager;
struct EndlessLevelData;

/// The endless roads, beside the current distance goal.
class EndlessRacesScreen final : public BaseScreen {
public:
    void OnPlay(const EndlessLevelData& level) const;

private:
    void Prepare() override;

    Child<Node> _container{*this, "roads"};
    Inject<IEndlessRacesManager> _endless;
    Inject<IGameManager> _gameManager;
    Inject<IScreenManager> _screenManager;
};

}  // namespace velorun

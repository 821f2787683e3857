/*
 * Runs the countdown, at once or, in a two-player race, when the match starts, and then announces
 * that the race may start.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "engine/reactive/Handle.hpp"
#include "race/flow/IGameIntroController.hpp"

namespace velorun {

class GameIntroView;
class IGameController;
class IGameManager;
class IMatchNetworkManager;
class Node;

class GameIntroController final : public IGameIntroController, public Service {
public:
    void Initialize() override;

    const ReactiveCommand<>& IntroFinished() const override { return _introFinished; }

private:
    void RunIntro();

    Inject<Node> _root;
    Inject<IGameManager> _game;
    Inject<IMatchNetworkManager> _match;
    Inject<IGameController> _controller;
    ReactiveCommand<> _introFinished;
    // Still empty if a two-player race ends before its countdown begins.
    Handle<GameIntroView> _view;
    // Disposed by an early finish, or the intro would still announce a start.
    Subscription _timer;
};

}  // namespace velorun

#pragma once

#include "engine/inject/Inject.hpp"
#include "race/flow/IGameIntroController.hpp"

namespace velorun {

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
    ReactiveCommand<> _introFinished;
};

}  // namespace velorun

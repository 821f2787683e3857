#pragma once

#include "engine/inject/Inject.hpp"
#include "race/flow/IGameIntroController.hpp"

namespace velorun {

class Node;

class GameIntroController final : public IGameIntroController, public Service {
public:
    void Initialize() override { RunIntro(); }

    const ReactiveCommand<>& IntroFinished() const override { return _introFinished; }

private:
    void RunIntro();

    Inject<Node> _root;
    ReactiveCommand<> _introFinished;
};

}  // namespace velorun

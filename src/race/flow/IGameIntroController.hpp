#pragma once

#include "engine/reactive/ReactiveCommand.hpp"

namespace velorun {

class IGameIntroController {
public:
    virtual ~IGameIntroController() = default;

    /// Once: the race may start.
    virtual const ReactiveCommand<>& IntroFinished() const = 0;
};

}  // namespace velorun

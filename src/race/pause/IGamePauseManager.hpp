/*
 * Lets other code pause and resume the race, and watch the paused state without setting it.
 */
#pragma once

#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

class IGamePauseManager {
public:
    virtual ~IGamePauseManager() = default;

    virtual const ReactiveProperty<bool>& IsPaused() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace velorun

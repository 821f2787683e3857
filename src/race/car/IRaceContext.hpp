#pragma once

#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

enum class CarId;

/// All that a car needs of the race it is in. Where none is bound, as in the lobby, a car is only for show.
class IRaceContext {
public:
    virtual ~IRaceContext() = default;

    /// True from the end of the intro to any ending.
    virtual const ReactiveProperty<bool>& Started() const = 0;
    virtual const ReactiveProperty<bool>& IsPaused() const = 0;

    /// An opponent's top speed in km/h, acceleration value and nitro capacity. Each call may draw anew.
    virtual float OpponentSpeed(CarId id) = 0;
    virtual float OpponentAcceleration(CarId id) = 0;
    virtual float OpponentNitro(CarId id) = 0;
};

}  // namespace velorun

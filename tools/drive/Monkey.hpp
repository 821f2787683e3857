#pragma once

#include "engine/base/Random.hpp"

namespace velorun {

class Driver;

/// Taps, drags and presses keys at random. Most taps go to something that answers, so it gets deep into the game.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    void Play(double seconds);

private:
    void Act();
    void TapControl();

    Driver& _driver;
    Random _random;
};

}  // namespace velorun

#pragma once

namespace velorun {

class Car;

/// Turns touches, the mouse, the keys and the on-screen buttons into the controls of the player's car.
class IInputController {
public:
    virtual ~IInputController() = default;

    /// Input does nothing until it has a car.
    virtual void SetCar(Car& car) = 0;

    // What the on-screen buttons do.
    virtual void TapNitro() = 0;
    virtual void Spin() = 0;
    virtual void HoldBrake(bool held) = 0;
};

}  // namespace velorun

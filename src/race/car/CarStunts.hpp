#pragma once

#include <optional>

namespace velorun {

class Chassis;
struct CarState;

/// The car in the air: the jump, its backward spins, and the help that brings it down on its wheels.
class CarStunts {
public:
    /// `handling` is the car's spec value.
    CarStunts(CarState& state, Chassis& chassis, float additionalJumpForce, float handling);

    /// False, and no jump, unless a wheel is on the ground.
    bool SpinJump(float force);

    /// Puts a car that has come to rest on its roof, or anywhere else off its wheels, back on its wheels.
    void FixCar();
    /// One physics step of a running race.
    void Step();
    /// Every physics step, since a turn to the level that has begun goes on when the race ends.
    void ContinueLevelling();

private:
    /// A quick forced turn to the level.
    struct Levelling {
        float From;
        float To;
        float Elapsed = 0;
    };

    void EndSpinBeforeLanding();
    void CountSpins();
    void RecordJump();
    void Steady();
    /// 0..360, counter-clockwise.
    float Angle() const;

    CarState& _state;
    Chassis& _chassis;
    float _jumpBonus;

    float _offWheelsSeconds = 0;
    bool _spinning = false;
    /// The nose has gone over the top, so coming round to the level counts a spin.
    bool _armed = false;
    int _spinsInOneJump = 0;
    /// Known from the top of a jump: below this height the next level moment ends the spin.
    std::optional<float> _stopHeight;
    std::optional<Levelling> _levelling;
};

}  // namespace velorun

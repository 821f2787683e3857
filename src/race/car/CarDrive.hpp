#pragma once

#include <array>

#include "core/config/CarConfig.hpp"
#include "engine/physics/WheelJoint.hpp"

namespace velorun {

class CarWheel;
class Chassis;
class NitroTank;
struct CarState;

/// Turns throttle, brake and nitro into motor speeds, thrust and drag.
class CarDrive {
public:
    struct Power {
        /// In km/h.
        float TopSpeed = 0;
        float RearAcceleration = 0;
        float FrontAcceleration = 0;
    };

    CarDrive(CarState& state, Chassis& chassis, NitroTank& tank, const CarConfig& config, const Power& power);

    /// One physics step of a running race.
    void Step();
    /// Locks both wheels, before the start and after the end.
    void ForceBrake();

    float TopSpeed() const { return _topSpeed; }

    bool Braking = false;

private:
    struct Axle {
        CarWheel& Wheel;
        bool Driven;
        float Torque;
    };

    /// Gives the km/h that the nitro adds to the top speed.
    int BurnNitro();
    void Drive(float speedLimit);
    void Coast();
    void CapAirSpeed(float speedLimit);
    void LogSprint();

    CarState& _state;
    Chassis& _chassis;
    NitroTank& _tank;
    const CarConfig& _config;
    float _topSpeed;
    std::array<Axle, 2> _axles;
    std::optional<double> _firstInputTime;
    bool _sprintLogged = false;
};

}  // namespace velorun

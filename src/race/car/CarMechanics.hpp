#pragma once

#include "race/car/CarDrive.hpp"
#include "race/car/CarStunts.hpp"
#include "race/car/Gearbox.hpp"
#include "race/car/NitroTank.hpp"

namespace velorun {

/// The parts that a car has only in a race, and the order in which they take a physics step.
class CarMechanics {
public:
    struct Rating {
        CarDrive::Power Power;
        float Handling = 0;
        float NitroCapacity = 0;
    };

    CarMechanics(CarState& state, Chassis& chassis, const CarConfig& config, const Rating& rating, float shiftSeconds);

    /// While the race is not `running` the wheels are held and the nitro is out.
    void Step(bool running);

    /// The step of a car that something else moves: its wheels turn with the ground it covers.
    void RollWheels();

    NitroTank Tank;
    CarDrive Drive;
    CarStunts Stunts;
    Gearbox Gears;

private:
    CarState& _state;
    Chassis& _chassis;
    std::optional<float> _lastX;
};

}  // namespace velorun

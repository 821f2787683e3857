/*
 * Runs a racing car's step by handing one shared `CarState` and `Chassis` to the tank, drive,
 * stunts and gears in a fixed order. The chassis senses the ground first, and the speed is stored
 * next, because the later parts read both.
 */
#include "race/car/CarMechanics.hpp"

#include <utility>

#include "engine/time/Clock.hpp"
#include "race/car/Chassis.hpp"

namespace velorun {

CarMechanics::CarMechanics(CarState& state, Chassis& chassis, const CarConfig& config, const Rating& rating,
                           float shiftSeconds)
    : Tank(state, rating.NitroCapacity),
      Drive(state, chassis, Tank, config, rating.Power),
      Stunts(state, chassis, config.AdditionalJumpForce, rating.Handling),
      Gears(config, shiftSeconds),
      _state(state),
      _chassis(chassis) {}

void CarMechanics::Step(bool running) {
    Stunts.ContinueLevelling();
    if (!running) {
        _state.InjectedNitroId.Set(NitroId::None);
        return Drive.ForceBrake();
    }

    _chassis.Sense();
    // 10 metres a second are stored as 36 km/h.
    _state.Speed.Set(_chassis.Body->Velocity().Length() * KmhPerMetrePerSecond);
    Stunts.FixCar();
    Stunts.Step();
    Drive.Step();
    Tank.UpdatePointer();
    Gears.Step(_state.Speed.Value(), _state.SpeedInput);
}

void CarMechanics::RollWheels() {
    const float x = _chassis.Front->Body->Position().x;
    // The first call has no earlier position and falls back to `x`, which gives a speed of 0
    // instead of a jump.
    const float speed = (x - std::exchange(_lastX, x).value_or(x)) / Clock::StepSeconds;
    for (const CarWheel* wheel : {_chassis.Rear.Get(), _chassis.Front.Get()}) {
        wheel->Body->TurnTo(wheel->Body->Rotation() - speed);
    }
}

}  // namespace velorun

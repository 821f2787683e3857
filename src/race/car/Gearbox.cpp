/*
 * Moves up a gear once the speed reaches the end of the present one and a next gear exists, and
 * down only with the throttle released. SetGear() restarts the shift timer, so a shift begins with
 * each change, the constructor's included.
 */
#include "race/car/Gearbox.hpp"

#include "engine/time/Timers.hpp"

namespace velorun {

Gearbox::Gearbox(const CarConfig& config, float shiftSeconds) : _config(config), _shiftSeconds(shiftSeconds) {
    SetGear(1);
}

void Gearbox::Step(float speed, bool throttle) {
    if (speed >= MaxSpeed()) {
        if (SpeedForGear(_number + 1) > 0) SetGear(_number + 1);
    } else if (!throttle && _number > 1 && speed <= MinSpeed()) {
        SetGear(_number - 1);
    }
}

float Gearbox::SpeedForGear(int number) const {
    const auto gear = std::ranges::find(_config.Gears, number, &CarConfig::Gear::Number);
    return gear == _config.Gears.end() ? 0 : gear->Speed;
}

void Gearbox::SetGear(int number) {
    _number = number;
    _shift.Dispose();
    _shift = SecondsTimer(*this, _shiftSeconds, [] {});
}

}  // namespace velorun

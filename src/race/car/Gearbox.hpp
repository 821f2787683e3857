#pragma once

#include "core/config/CarConfig.hpp"
#include "engine/reactive/Owner.hpp"

namespace velorun {

/// Picks the gear for the speed. Gears are only heard: they take nothing from the drive.
class Gearbox : private Owner {
public:
    /// Starts in first gear. Gears are numbered from 1 without gaps.
    Gearbox(const CarConfig& config, float shiftSeconds);

    void Step(float speed, bool throttle);

    /// The band of the present gear, in km/h.
    float MinSpeed() const { return SpeedForGear(_number - 1); }
    float MaxSpeed() const { return SpeedForGear(_number); }
    bool IsShifting() const { return _shift.IsActive(); }

    /// The speed at which a gear ends, in km/h; 0 for a gear that the car lacks.
    float SpeedForGear(int number) const;

private:
    void SetGear(int number);

    const CarConfig& _config;
    float _shiftSeconds;
    int _number = 1;
    Subscription _shift;
};

}  // namespace velorun

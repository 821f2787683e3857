#pragma once

#include "engine/templates/Template.hpp"

namespace velorun {

class Car;

/// Drives an opponent: full throttle, a jump at every jump point, and nitro when the tank is worth it.
class CarAi final : public Component {
public:
    explicit CarAi(Car& car) : _car(car) {}

private:
    void Prepare() override;

    void TankChanged(float fill);
    void InjectNitro();
    bool IsSlow() const;

    Car& _car;
    Owner _nitroTimers;
    bool _nitroStarting = false;
};

}  // namespace velorun

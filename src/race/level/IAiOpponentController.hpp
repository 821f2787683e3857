#pragma once

#include <vector>

namespace velorun {

class Car;

/// Keeps the cars that are not the player's, and gives them their drivers when the race starts.
class IAiOpponentController {
public:
    virtual ~IAiOpponentController() = default;

    virtual const std::vector<Car*>& Cars() const = 0;
    virtual void AddCar(Car& car) = 0;
    virtual void RemoveCar(Car& car) = 0;
};

}  // namespace velorun

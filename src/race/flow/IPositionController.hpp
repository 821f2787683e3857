#pragma once

#include <vector>

#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

class Car;

/// Orders the cars by how far they have driven. Places freeze when the race ends.
class IPositionController {
public:
    virtual ~IPositionController() = default;

    /// Every car of the race, the leader first.
    virtual const std::vector<Car*>& Cars() const = 0;
    /// 1 is leading; 0 until the race starts.
    virtual const ReactiveProperty<int>& PlayerPosition() const = 0;

    virtual void SetPlayerPosition(int position) = 0;
    virtual void AddCar(Car& car) = 0;
    virtual void RemoveCar(Car& car) = 0;
};

}  // namespace velorun

#pragma once

#include "core/config/CarId.hpp"
#include "engine/math/Color.hpp"
#include "garage/CarSpecs.hpp"

namespace velorun {

/// What the player has done to a car: the side of the garage that a car on the road needs.
class ICarWorkshop {
public:
    virtual ~ICarWorkshop() = default;

    virtual CarSpecs GetCarSpecs(CarId id) const = 0;
    /// All zeros for a part that was never painted.
    virtual Color GetColor(CarId id, CarPartId part) const = 0;
};

}  // namespace velorun

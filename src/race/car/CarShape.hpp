#pragma once

#include <memory>
#include <vector>

#include "engine/math/Rect.hpp"

namespace velorun {

class LayeredArt;
enum class CarId;

/// What a car's drawing says of its build, in metres from the point midway between its axles.
struct CarShape {
    static constexpr float UnitsPerMetre = 100;

    struct Wheel {
        Vec2 Center;
        float Radius = 0;
    };

    /// Throws a `ContentError` when the drawing is missing or lacks one of its points.
    explicit CarShape(CarId id);

    std::shared_ptr<const LayeredArt> Art;
    /// The car's origin, in the drawing's own units.
    Vec2 Origin;

    Wheel Rear;
    Wheel Front;
    Vec2 Roof;
    Vec2 HeadLight;
    Vec2 Exhaust;
    std::vector<Vec2> Outline;
    /// Around the outline.
    Rect Bounds;
};

}  // namespace velorun

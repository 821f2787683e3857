#pragma once

#include <vector>

#include "core/config/CarId.hpp"
#include "engine/math/Color.hpp"

namespace velorun {

class Archive;

/// How one part may be painted. In a file, giving `BaseColors` or `DefaultColor` sets its override.
struct CarPartColor {
    CarPartId Id = CarPartId::Body;
    bool OverrideBaseColors = false;
    std::vector<Color> BaseColors;
    bool OverrideDefaultColor = false;
    Color DefaultColor;

    void Describe(Archive& archive);
};

struct CarColorConfig {
    /// The palette that is offered for every part.
    std::vector<Color> BaseColors;
    /// A part that is not listed cannot be painted.
    std::vector<CarPartColor> PartsColors;
    /// Gives `FullCarColor` to everything but the body and the lights.
    bool PaintFullCarByAColor = false;
    Color FullCarColor;

    void Describe(Archive& archive);
};

}  // namespace velorun

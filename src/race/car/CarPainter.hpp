#pragma once

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"

namespace velorun {

class Car;
class CarLook;
struct CarColorConfig;
enum class CarPartId;

/// Colours a car's parts.
class CarPainter : public Component {
public:
    /// Paints every part in its own colour, or all but the body and the lights in the configuration's one colour.
    void Init(Car& car, const CarColorConfig& config);

    /// A colour of all zeros means "none chosen" and is ignored. With `updatePartData` the part's record keeps it.
    void PaintPart(CarPartId id, Color color, bool updatePartData);

private:
    Car* _car = nullptr;
    CarLook* _look = nullptr;
};

}  // namespace velorun

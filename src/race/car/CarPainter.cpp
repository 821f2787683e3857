/*
 * Passes colours from a car's part records, or one shared colour, to its `CarLook`. `Init` must
 * run before `PaintPart`, which uses the pointers it stores.
 */
#include "race/car/CarPainter.hpp"

#include "race/car/Car.hpp"
#include "race/car/CarLook.hpp"

namespace velorun {
namespace {

// Alpha counts too, so opaque black (0, 0, 0, 1) sums to 1 and is a real colour.
bool IsUnset(Color color) {
    return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10F;
}

}  // namespace

void CarPainter::Init(Car& car, const CarColorConfig& config) {
    _car = &car;
    _look = car.GetNode().Get<CarLook>();
    for (const CarPart& part : car.Parts) {
        if (!config.PaintFullCarByAColor) {
            PaintPart(part.Id, part.Color, false);
        } else if (part.Id > CarPartId::BrakeLight) {
            _look->Tint(part.Id, config.FullCarColor);
        }
    }
}

void CarPainter::PaintPart(CarPartId id, Color color, bool updatePartData) {
    if (IsUnset(color)) return;
    if (CarPart* part = _car->FindPart(id); part && updatePartData) part->Color = color;
    if (id == CarPartId::HeadLight) _car->SetHeadLightColor(color);
    _look->Tint(id, color);
}

}  // namespace velorun

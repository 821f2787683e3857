/*
 * Draws a car as one layered drawing, with wheels, exhaust, lamp and name tag as child nodes.
 * `Fit` must come before the part methods, which look a part up in the drawing by its enum name.
 * The head light and the sorting order act on whole groups of renderers instead.
 */
#include "race/car/CarLook.hpp"

#include "core/config/CarId.hpp"
#include "engine/render/world/LayeredRenderer.hpp"
#include "engine/render/world/TextRenderer.hpp"
#include "race/car/CarShape.hpp"

namespace velorun {
namespace {

const ComponentType<CarLook> CarLookType;

constexpr int OrdersPerCar = 5;

}  // namespace

CarLook::CarLook()
    : _paintwork(*this, "paintwork"),
      _rearWheel(*this, "rear-wheel"),
      _frontWheel(*this, "front-wheel"),
      _exhaust(*this, "exhaust"),
      _lamp(*this, "lamp"),
      _name(*this, "OpponentNameMultiplayer") {}

void CarLook::Fit(const CarShape& shape) {
    // Must come first, as mounting the wheels reads their markers from this drawing.
    _paintwork->SetArt(shape.Art);
    _paintwork->Origin = shape.Origin;
    MountWheel("Rear", *_rearWheel);
    MountWheel("Front", *_frontWheel);
    _exhaust->Position = shape.Exhaust;
    _lamp->Position = shape.HeadLight;
}

void CarLook::MountWheel(const std::string& side, Node& wheel) {
    // In the drawing's own units, unlike the exhaust and the lamp, which are placed in metres.
    const Vec2 hub = _paintwork->Art()->Marker(side + "Wheel").Center;
    _paintwork->Attach(side + "Brake", wheel, hub, false);
    for (const char* layer : {"Rubber", "Tire", "Rim1", "Rim2"}) _paintwork->Attach(side + layer, wheel, hub);
}

bool CarLook::HasPart(CarPartId part) const {
    return _paintwork->Art()->FindLayer(EnumName(part)).has_value();
}

void CarLook::Tint(CarPartId part, Color color) {
    _paintwork->SetTint(EnumName(part), color);
}

Color CarLook::TintOf(CarPartId part) const {
    return _paintwork->GetTint(EnumName(part));
}

void CarLook::EnableHeadLight(bool on) {
    _lamp->SetActive(on);
}

void CarLook::SetHeadLightColor(Color color) {
    for (Renderer* light : _lamp->GetAllInChildren<Renderer>()) light->Tint = color;
}

void CarLook::ShowName(std::string_view name) {
    _name->SetText(name);
    _name->SetActive(true);
}

void CarLook::AddSortingOrder(int order) {
    // Adds to the present order, so repeated calls pile up: an `order` of 2 raises each renderer
    // by 10.
    for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>()) renderer->SortingOrder += order * OrdersPerCar;
}

}  // namespace velorun

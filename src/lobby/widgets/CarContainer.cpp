/*
 * Swaps the displayed car in two steps: Init clears the container and schedules Create, which
 * builds the car, stores its body bounds and rolls it in. Fit derives the container's scale and
 * position from those bounds, and Update runs it again for the space's current size.
 */
#include "lobby/widgets/CarContainer.hpp"

#include "engine/time/Timers.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/util/NodeExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "race/car/Car.hpp"
#include "race/car/CarPainter.hpp"
#include "race/car/CarShape.hpp"

namespace velorun {

namespace {

const ComponentType<CarContainer> CarContainerType;

constexpr float RollInMetres = 0.6F;
constexpr float RollInSeconds = 0.35F;

}  // namespace

void CarContainer::Init(CarId id) {
    Init(_garageManager->GetConfig(id));
}

void CarContainer::Init(const CarConfig& config) {
    _container->DestroyChildren();
    _load.Dispose();
    // The config is held by reference until the next frame, so it must live at least that long.
    _load = OnNextFrame(
        *this, [this, &config] { Create(config); }, Phase::Completions);
}

void CarContainer::Create(const CarConfig& config) {
    Car& car = Car::Create(config, *_container);
    car.IsPlayer = true;
    car.SetSortingOrder(1);
    car.EnableHeadLight(false);
    _car = car;
    _bodyBounds = CarShape(config.Id).Bounds;
    Fit();

    Node& model = car.GetNode();
    SceneObjectExtensions::ChangeLayerWithChildren(model, "Default");
    // The roll-in moves the car's own node while Fit places the container, so a refit midway
    // leaves the slide alone.
    model.Position = {-RollInMetres, 0};
    TweenMoveX(model, 0, RollInSeconds).SetEase(Ease::OutCubic);
    OnCreated.Execute(&car);
}

void CarContainer::Fit() const {
    if (!_car) return;
    const Vec2 room = _space->Ui().Size();
    // The tighter side decides: a room of 400 by 100 and a car 4 wide and 2 high, ride height
    // included, give min(100, 50) = 50.
    const float scale = std::min(room.x / _bodyBounds.Size().x, room.y / (_bodyBounds.max.y + Car::RideHeight));
    _container->Scale = {scale, scale};
    _container->Position = Vec2{-_bodyBounds.Center().x, Car::RideHeight} * scale;
}

void CarContainer::Repaint() const {
    if (!_car || !_car->Painter) return;
    const CarConfig& config = _car->Config();
    for (CarPart& part : _car->Parts) part.Color = _garageManager->GetColor(config.Id, part.Id);
    _car->Painter->Init(*_car, config.CarColorConfig);
}

}  // namespace velorun

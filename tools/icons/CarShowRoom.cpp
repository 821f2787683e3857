/*
 * Photographs one car at a time on a shared stand, once for each view that the template lists.
 * Read fills the views, and Shoot then puts up the car, lets Place frame it for each view and
 * saves each capture under the view's folder name.
 */
#include "icons/CarShowRoom.hpp"

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/world/Stage.hpp"
#include "race/car/Car.hpp"

namespace velorun {

const ComponentType<CarShowRoom> CarShowRoomType;

void CarShowRoom::Read(const Attributes& attributes) {
    for (const Attributes& row : attributes.Rows("view")) {
        _views.push_back({row.Required<FolderName>("folder"), row.Required<Vec2>("pixels"), row.Required<float>("lens"),
                          row.Required<Vec2>("position")});
    }
}

void CarShowRoom::Shoot(const CarConfig& config, Painter& painter, const std::filesystem::path& folder) {
    Car& car = Car::Create(config, *_container);
    car.EnableHeadLight(false);
    // A frame of no length, so that the new car has been through one before the first capture.
    Engine::Current().RunFrame(0);

    for (const View& view : _views) {
        Place(view, config);
        Stage::Shared()
            .Capture(painter, *_camera, int(view.Pixels.x), int(view.Pixels.y))
            .SavePng(folder / EnumName(view.Folder) / (config.Name + ".png"));
    }
    // Clears the stand, which the next call uses again.
    car.GetNode().Destroy();
}

void CarShowRoom::Place(const View& view, const CarConfig& config) const {
    _camera->OrthographicSize = view.Lens;
    _container->Position = view.Position;
    // Position and scale are set afresh for each view, or an override from the view before would
    // carry over.
    _container->Scale = {1, 1};
    if (view.Folder == FolderName::Full) return;

    // One position serves both ends of a car, so each view keeps its own side of the camera.
    const PhotoShootConfig& own = config.PhotoShootConfig;
    // With an own x of 1.5 and a view at -2, the car stands at -1.5: the size comes from the car,
    // the sign from the view. The height is taken as it is.
    if (own.OverridePosition) _container->Position = {std::copysign(own.Position.x, view.Position.x), own.Position.y};
    if (own.OverrideScale) _container->Scale = own.Scale;
}

}  // namespace velorun

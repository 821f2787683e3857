/*
 * Converts between world metres and window pixels for the camera on a node. `Lens` holds the
 * scale, flip and turn, and both conversions go through it, with the node's position taken off
 * before or put back after. A camera stands in the shared stage's list from its construction to
 * its destruction.
 */
#include "engine/render/world/Camera.hpp"

#include "engine/Engine.hpp"
#include "engine/render/world/Stage.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

const ComponentType<Camera> CameraType;

Vec2 WindowSize() {
    return Engine::Current().GetDisplay().PixelSize;
}

}  // namespace

Camera::Camera() : _stage(Stage::Shared()) {
    _stage._cameras.push_back(this);
}

Camera::~Camera() {
    // The stage holds a plain pointer, which would dangle if it stayed in the list.
    std::erase(_stage._cameras, this);
}

void Camera::Read(const Attributes& attributes) {
    attributes("lens", OrthographicSize);
    attributes("background", Background);
    attributes("layers", Layers);
    attributes("depth", Depth);
    attributes("overlay", IsOverlay);
    // `Lens` divides by this size.
    if (OrthographicSize <= 0) attributes.Fail("lens", "must be above zero");
}

float Camera::Aspect() const {
    return WindowSize().x / WindowSize().y;
}

Rect Camera::ViewRect() const {
    return Transform::From(GetNode().WorldPosition(), GetNode().WorldRotation()).Bounds({-HalfSize(), HalfSize()});
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return Lens(WindowSize()).Point(point - GetNode().WorldPosition());
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return Lens(WindowSize()).Inverse().Point(pixel) + GetNode().WorldPosition();
}

bool Camera::Sees(const Node& node) const {
    if (Layers.empty()) return true;
    return std::ranges::find(Layers, node.Layer.empty() ? DefaultLayer : std::string_view(node.Layer)) != Layers.end();
}

Transform Camera::Lens(Vec2 pixelSize) const {
    // In a picture 720 pixels high, a size of 5 makes a metre 72 pixels. Y is negated because
    // pixels count downwards, so a point one metre above the centre lands at y 288.
    const float scale = pixelSize.y / 2 / OrthographicSize;
    return Transform::From(pixelSize / 2, 0, {scale, -scale}) * Transform::From({}, -GetNode().WorldRotation());
}

}  // namespace velorun

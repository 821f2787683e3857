/*
 * Keeps a node centred on the camera and scaled to its lens, then reports the camera's movement to
 * the derived class. Prepare gathers the overlays and subscribes to the camera's Moved event, and
 * from then on Follow runs at each such event. Position and scale are set before Scroll, so layers
 * are moved in an up-to-date frame.
 */
#include "race/scenery/Backdrop.hpp"

#include "race/camera/CameraView.hpp"
#include "race/camera/ICameraController.hpp"

namespace velorun {
namespace {

const ComponentType<Backdrop> BackdropType;

/// How far below the middle of the view the wheel line lies, as the art was drawn.
constexpr float WheelLineDrop = 6;

}  // namespace

void Backdrop::Read(const Attributes& attributes) {
    attributes("overlay-margin", _overlayMargin);
}

void Backdrop::Prepare() {
    for (Node* child : GetNode().Children()) {
        if (auto* sprite = child->Get<SpriteRenderer>(); sprite && child->Tag == "Overlay") _overlays.push_back(sprite);
    }
    _cameras->View().Brain->Moved.Subscribe(*this, [this] { Follow(); });
}

const Camera& Backdrop::View() const {
    return _cameras->Camera();
}

float Backdrop::HalfWidth() const {
    return HalfHeight * View().Aspect();
}

void Backdrop::Follow() {
    const Vec2 eye = View().GetNode().WorldPosition();
    const float scale = View().OrthographicSize / HalfHeight;
    GetNode().SetWorldPosition(eye);
    GetNode().Scale = {scale, scale};

    // With an aspect of 2 and a margin of 1.3 this is 58.5 by 29.25. A square sprite of 20 then
    // grows by the larger ratio, 2.925, to 58.5 by 58.5: its shape is kept and both axes are
    // covered.
    const Vec2 cover = Vec2{HalfWidth(), HalfHeight} * (2 * _overlayMargin);
    for (SpriteRenderer* overlay : _overlays) {
        const Vec2 shape = overlay->Sprite ? overlay->Sprite->Size() : cover;
        overlay->Size = shape * std::max(cover.x / shape.x, cover.y / shape.y);
    }

    // The first call has no last x and falls back to the present one, so it reports 0 and not a
    // jump from the origin.
    const float across = eye.x - std::exchange(_lastX, eye.x).value_or(eye.x);
    Scroll({across / scale, eye.y / scale - WheelLineDrop});
}

}  // namespace velorun

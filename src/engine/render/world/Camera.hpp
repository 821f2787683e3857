#pragma once

#include "engine/math/Color.hpp"
#include "engine/scene/Node.hpp"

namespace velorun {

class Stage;

/// Shows the world around its node, filling the window. Canvases are drawn over it.
///
/// In a template: `lens` (the orthographic size), `background`, `layers`, `depth`, `overlay`.
class Camera : public Component {
public:
    /// The layer of a node that names none.
    static constexpr std::string_view DefaultLayer = "Default";

    Camera();
    ~Camera() override;

    /// Half the height of the view, in metres.
    float OrthographicSize = 5;
    Color Background = Color::Black;
    /// The layers that it sees; none means all.
    std::vector<std::string> Layers;
    /// Of several cameras only the deepest is drawn.
    int Depth = 0;
    /// An overlay is drawn only over a camera that lists it in `Overlays`, and has no background.
    bool IsOverlay = false;
    std::vector<Handle<Camera>> Overlays;

    /// The window's width over its height.
    float Aspect() const;
    /// Half the width and the height of the view, in metres.
    Vec2 HalfSize() const { return {OrthographicSize * Aspect(), OrthographicSize}; }
    /// The part of the world that is in view.
    Rect ViewRect() const;

    /// The screen is in the window's pixels, from its top left.
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;

    bool Sees(const Node& node) const;

    /// From metres measured from the camera to the pixels of a picture of that size.
    Transform Lens(Vec2 pixelSize) const;

protected:
    void Read(const Attributes& attributes) override;

private:
    Stage& _stage;
};

}  // namespace velorun

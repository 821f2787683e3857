#pragma once

#include <vector>

#include "engine/templates/Template.hpp"

namespace velorun {

class Canvases;
class Painter;

/// The root of a piece of interface. One inside another is laid out there, but drawn in its own order and unclipped.
class Canvas final : public Component {
public:
    Canvas();

    /// Higher is drawn later and tapped first.
    int Order = 0;

private:
    void Read(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

    Inject<Canvases> _canvases;
};

/// Every canvas that is showing.
class Canvases {
public:
    void Draw(Painter& painter, const Transform& canvasToPixels) const;

    /// The topmost node that stops the pointer at this point of the window, in canvas units, or null.
    Node* HitTest(Vec2 point) const;

    /// Back to front.
    std::vector<Canvas*> Showing() const;

private:
    friend class Canvas;

    std::vector<Canvas*> _showing;
};

/// The part of a node's rectangle that the window and the clips above it leave to be seen, in canvas units.
Rect VisibleRect(Node& node);

}  // namespace velorun

#pragma once

#include "engine/render/world/Renderer.hpp"

namespace velorun {

/// A polygon filled with the tint, with smooth edges. In a template: `points`.
class PolygonRenderer : public Renderer {
public:
    /// The outline, in either direction. It may be concave but must not cross itself.
    void SetPoints(std::vector<Vec2> points);

    Rect LocalBounds() const override { return _bounds; }
    void Draw(const RenderContext& context) const override;

protected:
    void Read(const Attributes& attributes) override;

private:
    /// Counter-clockwise.
    std::vector<Vec2> _points;
    Rect _bounds;
    mutable std::vector<int> _triangles;
};

}  // namespace velorun

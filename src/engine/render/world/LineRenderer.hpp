#pragma once

#include <optional>

#include "engine/render/world/Renderer.hpp"

namespace velorun {

/// A smooth line through points. In a template: `points`, `thickness`, `end-thickness`, `end-color`.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> Points;
    float StartWidth = 0.1F;
    /// Without these the line ends as it starts.
    std::optional<float> EndWidth;
    std::optional<Color> EndTint;

    Rect LocalBounds() const override;
    void Draw(const RenderContext& context) const override;

protected:
    void Read(const Attributes& attributes) override;
};

}  // namespace velorun

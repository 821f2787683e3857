#pragma once

#include "engine/render/world/Renderer.hpp"

namespace velorun {

/// A glow in the colour of the tint, added to whatever lies behind it.
///
/// In a template: `radius`, `angle`, `intensity`.
class Light : public Renderer {
public:
    Light() { Blend = Blend::Additive; }

    float Radius = 3;
    /// Below 360 degrees it is a beam along the node's x axis.
    float Angle = 360;
    /// The share of the tint that is added at the centre.
    float Intensity = 0.5F;

    Rect LocalBounds() const override { return Rect{}.Expanded(Radius); }
    void Draw(const RenderContext& context) const override;

protected:
    void Read(const Attributes& attributes) override;
};

}  // namespace velorun

#pragma once

#include <optional>

#include "engine/render/world/Renderer.hpp"

namespace velorun {

/// A band that follows a line from left to right: a road, the ground beneath it, a rail beside it. It is sheared, not
/// bent, so ribbons on one line stack and join without a gap. Only the stretch in view costs anything.
///
/// In a template: `sprite`, `points`, `top`, `thickness`, `phase`, `units-per-metre`.
class RibbonRenderer : public Renderer {
public:
    /// Repeats along the band. Without one the band is filled with the tint.
    SpritePtr Sprite;
    float UnitsPerMetre = DefaultUnitsPerMetre;
    /// How far the band's top edge lies above the line.
    float Top = 0;
    /// Without one, the picture's natural height.
    std::optional<float> Thickness;
    /// How far into the pattern the band is at x = 0. The piece's place on the track makes the pattern run on.
    float Phase = 0;

    /// In order of rising x.
    void SetPoints(std::vector<Vec2> points);

    Rect LocalBounds() const override;
    void Draw(const RenderContext& context) const override;

protected:
    void Read(const Attributes& attributes) override;

private:
    /// Of one copy of the picture.
    Vec2 TileSize() const;

    std::vector<Vec2> _points;
    Rect _lineBounds;
};

}  // namespace velorun

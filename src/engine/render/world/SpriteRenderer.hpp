#pragma once

#include <optional>

#include "engine/render/world/Renderer.hpp"

namespace velorun {

class Material;

/// A picture, or with a size and no picture a plain rectangle. A negative scale on the node mirrors it.
///
/// In a template: `sprite`, `extent` (the size), `origin` (the pivot), `units-per-metre`, `tiled`.
class SpriteRenderer : public Renderer {
public:
    SpritePtr Sprite;
    /// Without one, the picture's natural size over `UnitsPerMetre`.
    std::optional<Vec2> Size;
    float UnitsPerMetre = DefaultUnitsPerMetre;
    /// The point of the picture that lies on the node: (0, 0) is its bottom left and (1, 1) its top right.
    Vec2 Pivot{0.5F, 0.5F};
    /// Fills `Size` with copies at the natural size, from the bottom left, instead of stretching one.
    bool Tiled = false;
    std::shared_ptr<const velorun::Material> Material;

    Rect LocalBounds() const override;
    void Draw(const RenderContext& context) const override;

protected:
    void Read(const Attributes& attributes) override;

private:
    Vec2 NaturalSize() const { return Sprite ? Sprite->Size() / UnitsPerMetre : Vec2{}; }
};

}  // namespace velorun

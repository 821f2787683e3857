#pragma once

#include "engine/math/Transform.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Sprite.hpp"

namespace velorun {

class Material;
class Painter;

/// The rim of a picture that keeps its size while the middle stretches, in the picture's own units.
struct SliceBorders {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool operator==(const SliceBorders&) const = default;
};

struct SpriteStyle {
    Color Tint = Color::White;
    velorun::Blend Blend = Blend::Normal;
    /// The part of the picture that fills the rectangle, in shares from its bottom left. A sliced picture ignores it.
    Rect Source = WholePicture;
    SliceBorders Slices = {};
    const velorun::Material* Material = nullptr;
};

/// Stretches the sprite over `rect`. It is rasterised for the size that it has on screen, and kept for later frames.
void DrawSprite(Painter& painter, const Transform& toPixels, const SpritePtr& sprite, const Rect& rect,
                const SpriteStyle& style = {});

/// Draws triangles cut from the sprite. `size` is how large the whole picture is in the mesh's units.
void DrawSpriteMesh(Painter& painter, const Transform& toPixels, const SpritePtr& sprite, Vec2 size, const Mesh& mesh,
                    Blend blend = Blend::Normal);

}  // namespace velorun

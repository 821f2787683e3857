/*
 * Draws one picture, a grid of copies or a plain rectangle, all within LocalBounds. That rectangle
 * comes from Size, or else from the picture's natural size, and is shifted so that the pivot lies
 * on the node. Tiling draws only the copies that reach into the clip.
 */
#include "engine/render/world/SpriteRenderer.hpp"

#include "engine/render/DrawSprite.hpp"
#include "engine/render/Painter.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

const ComponentType<SpriteRenderer> SpriteRendererType;

}  // namespace

void SpriteRenderer::Read(const Attributes& attributes) {
    Renderer::Read(attributes);
    ReadSprite(attributes, "sprite", Sprite);
    attributes("extent", Size);
    attributes.Point("origin", Pivot);
    attributes("units-per-metre", UnitsPerMetre);
    attributes("tiled", Tiled);
}

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 size = Size ? *Size : NaturalSize();
    // A size of (2, 1) with pivot (0.5, 0) starts at (-1, 0), so the node is at the middle of the
    // bottom edge.
    return Rect::FromSize(-size * Pivot, size);
}

void SpriteRenderer::Draw(const RenderContext& context) const {
    Painter& painter = *context.Target;
    const Rect bounds = LocalBounds();
    SpriteStyle style{.Tint = context.Faded(Tint), .Blend = Blend, .Material = Material.get()};
    // With neither picture nor Size the rectangle is empty.
    if (!Sprite) {
        Mesh mesh;
        mesh.AddRect(bounds, style.Tint);
        return painter.Draw(context.ToPixels, mesh, Blend);
    }
    if (!Tiled) return DrawSprite(painter, context.ToPixels, Sprite, bounds, style);

    const Vec2 tile = NaturalSize();
    const Rect shown = context.ToPixels.Inverse().Bounds(painter.Clip()).Intersection(bounds);
    if (shown.IsEmpty()) return;
    // Computed from whole numbers instead of added up, so neighbouring copies share exactly the
    // same corner.
    const auto corner = [&](int column, int row) { return bounds.min + tile * Vec2{float(column), float(row)}; };
    // Cutting off the fraction rounds down here, as shown never starts before bounds: 5 units in,
    // with tiles of 2, gives index 2.
    for (int row = int((shown.min.y - bounds.min.y) / tile.y); corner(0, row).y < shown.max.y; ++row) {
        for (int column = int((shown.min.x - bounds.min.x) / tile.x); corner(column, 0).x < shown.max.x; ++column) {
            const Rect whole{corner(column, row), corner(column + 1, row + 1)};
            const Rect cell = whole.Intersection(bounds);
            // Copies start at the bottom left of bounds, so only their right and top can be cut.
            // In a width of 5 with tiles of 2, the third copy shows half its picture, up to 0.5.
            style.Source.max = {cell.Width() / whole.Width(), cell.Height() / whole.Height()};
            DrawSprite(painter, context.ToPixels, Sprite, cell, style);
        }
    }
}

}  // namespace velorun

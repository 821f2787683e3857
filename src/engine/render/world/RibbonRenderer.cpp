/*
 * Draws a textured band along a line whose points rise in x. Draw finds the segments in view, cuts
 * each one where the picture repeats, and collects a quad for each piece in one mesh and its soft
 * upper and lower edges in another. TileSize gives the length of one repeat and the height of the
 * band, for Draw as well as for LocalBounds.
 */
#include "engine/render/world/RibbonRenderer.hpp"

#include "engine/render/DrawSprite.hpp"
#include "engine/render/Painter.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

const ComponentType<RibbonRenderer> RibbonRendererType;

/// A band with no picture is cut at these intervals too, which keeps its triangles near the screen.
constexpr float PlainTileLength = 100;

}  // namespace

void RibbonRenderer::Read(const Attributes& attributes) {
    Renderer::Read(attributes);
    ReadSprite(attributes, "sprite", Sprite);
    attributes("units-per-metre", UnitsPerMetre);
    attributes("top", Top);
    attributes("thickness", Thickness);
    attributes("phase", Phase);
    SetPoints(ReadPoints(attributes));
}

void RibbonRenderer::SetPoints(std::vector<Vec2> points) {
    // The points must come in rising x, as Draw searches them by halving.
    _points = std::move(points);
    _lineBounds = BoundsOf(_points);
}

Vec2 RibbonRenderer::TileSize() const {
    // The plain tile has no height, so a band without a picture needs a Thickness to show.
    const Vec2 natural = Sprite ? Sprite->Size() / UnitsPerMetre : Vec2{PlainTileLength, 0};
    return {natural.x, Thickness.value_or(natural.y)};
}

Rect RibbonRenderer::LocalBounds() const {
    return {_lineBounds.min + Vec2{0, Top - TileSize().y}, _lineBounds.max + Vec2{0, Top}};
}

void RibbonRenderer::Draw(const RenderContext& context) const {
    Painter& painter = *context.Target;
    // The visible area in the node's own space, where the points are.
    const Rect view = context.ToPixels.Inverse().Bounds(painter.Clip());
    const Vec2 tile = TileSize();
    // Straight down, not at right angles to the line: this shears the band.
    const Vec2 down{0, -tile.y};
    const Vec2 pixel{0, 1 / context.ToPixels.Scale().y};
    // Within one tile, a large Phase no longer costs precision in the tile starts.
    const float phase = Repeat(Phase, tile.x);
    const Color color = context.Faded(Tint);

    Mesh band;
    Mesh rim;
    // The first point beyond the left edge of the view ends the first visible segment. For points
    // at 0, 10, 20 and 30 and a view from 12 to 18 that is 20, and only the segment from 10 to 20
    // is drawn. The loop starts at 1 at least, because a segment needs a point before it.
    const size_t firstInView = size_t(std::ranges::upper_bound(_points, view.min.x, {}, &Vec2::x) - _points.begin());
    for (size_t i = std::max(firstInView, size_t{1}); i < _points.size() && _points[i - 1].x < view.max.x; ++i) {
        const Vec2 from = _points[i - 1];
        const Vec2 to = _points[i];
        const auto topAt = [&](float x) {
            return Vec2{x, std::lerp(from.y, to.y, InverseLerp(from.x, to.x, x)) + Top};
        };
        const auto tileStart = [&](int index) { return float(index) * tile.x - phase; };

        // A texture cannot wrap, so a stretch is cut wherever the picture starts again.
        const int firstTile = int(std::floor((std::max(from.x, view.min.x) + phase) / tile.x));
        // With tiles of 3 and a phase of 1, tile 1 runs from 2 to 5. A segment starting at 4
        // begins inside it, so its first piece runs from 4 to 5 and shows the last third of the
        // picture.
        for (int index = firstTile; tileStart(index) < std::min(to.x, view.max.x); ++index) {
            const Vec2 left = topAt(std::max(from.x, tileStart(index)));
            const Vec2 right = topAt(std::min(to.x, tileStart(index + 1)));
            const float u0 = (left.x - tileStart(index)) / tile.x;
            const float u1 = (right.x - tileStart(index)) / tile.x;
            const std::array<Vertex, 4> corners{{{left, color, {u0, 1}},
                                                 {right, color, {u1, 1}},
                                                 {right + down, color, {u1, 0}},
                                                 {left + down, color, {u0, 0}}}};
            band.AddQuad(corners[0], corners[1], corners[2], corners[3]);
            // Corners 0 and 1 form the top edge, 2 and 3 the bottom. The cut sides get no rim,
            // since the band goes on there.
            for (const int edge : {0, 2}) {
                const Vertex& a = corners[edge];
                const Vertex& b = corners[edge + 1];
                const Vec2 out = edge == 0 ? pixel : -pixel;
                // The outer vertices keep the share of the inner ones, so the rim fades out the
                // colours at the picture's edge.
                rim.AddQuad(a, b, {b.position + out, Color::Clear, b.share}, {a.position + out, Color::Clear, a.share});
            }
        }
    }
    DrawSpriteMesh(painter, context.ToPixels, Sprite, tile, band, Blend);
    DrawSpriteMesh(painter, context.ToPixels, Sprite, tile, rim, Blend);
}

}  // namespace velorun

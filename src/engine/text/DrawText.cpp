/*
 * Draws a laid-out text as textured rectangles, gathered in one mesh for as long as the glyphs
 * share an atlas page. Lines outside the clip are skipped.
 */
#include "engine/text/DrawText.hpp"

#include "engine/render/Painter.hpp"
#include "engine/text/Font.hpp"
#include "engine/text/GlyphAtlas.hpp"

namespace velorun {

void DrawText(Painter& painter, const Transform& toPixels, const TextLayout& layout, const Rect& rect, Color tint,
              size_t visibleCharacters) {
    const Vec2 scale = toPixels.Scale();
    // Leaving at a scale of zero also protects the division by the y axis below.
    if (tint.a <= 0 || scale.x == 0 || scale.y == 0) return;
    const bool upright = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;

    static Mesh mesh;
    std::shared_ptr<Texture> page;
    const auto flush = [&] {
        painter.Draw(toPixels, mesh, page, Blend::Normal);
        mesh.Clear();
    };
    for (size_t index = 0; index < layout.Lines().size(); ++index) {
        const TextLayout::Line& line = layout.Lines()[index];
        Vec2 origin = layout.LineOrigin(index, rect);
        const Rect reach = Rect::FromSize(origin, {line.Width, 0}).Expanded(line.Size);
        if (!toPixels.Bounds(reach).Overlaps(painter.Clip())) continue;
        if (upright) {
            // A baseline between two rows of pixels would blur every letter's foot.
            const float row = toPixels.Point(origin).y;
            // The shift is turned back into layout units: a baseline at pixel row 10.3 with a y
            // axis of 2 moves by -0.15.
            origin.y += (std::round(row) - row) / toPixels.yAxis.y;
        }

        // Glyph indices run on through the lines, so the limit counts over the whole text.
        for (size_t i = line.First; i < std::min(line.End, visibleCharacters); ++i) {
            const TextLayout::Glyph& glyph = layout.Glyphs()[i];
            if (glyph.Code <= ' ') continue;
            const auto& drawn = painter.Glyphs().Find(glyph.Face, glyph.Code, glyph.Size * std::max(scale.x, scale.y));
            if (!drawn.Page) continue;
            if (drawn.Page != page) {
                // The gathered rectangles belong to the old page and must be drawn before it
                // changes.
                flush();
                page = drawn.Page;
            }
            Vec2 pen = origin + Vec2{glyph.X, 0};
            // Centres the glyph in its cell: a cell of 12 and an advance of 8 move it by 2.
            if (glyph.Cell > 0) pen.x += (glyph.Cell - Font::Of(glyph.Face).Advance(glyph.Code) * glyph.Size) / 2;
            mesh.AddRect({pen + drawn.Bounds.min * glyph.Size, pen + drawn.Bounds.max * glyph.Size}, glyph.Color * tint,
                         drawn.Source);
        }
    }
    flush();
}

}  // namespace velorun

/*
 * Draws sprites into rectangles or through a given mesh, with textures looked up for their scale
 * on screen. `DrawSprite` drops what is out of sight and turns the material into one or two
 * passes. Each pass goes through `DrawLook`, which picks the texture and then builds nine slices,
 * coverage patches or a single rectangle. Where the coverage is known, opaque patches are drawn
 * apart from the blended ones.
 */
#include "engine/render/DrawSprite.hpp"

#include <array>
#include <cmath>

#include "engine/render/Material.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/SpriteCache.hpp"
#include "engine/render/Texture.hpp"

namespace velorun {
namespace {

/// Pixels to one unit of a sprite that is `size` large under `toPixels`.
float ScaleOnScreen(const Transform& toPixels, const Sprite& sprite, Vec2 size) {
    const Vec2 pixels = toPixels.Scale() * size;
    // The more enlarged axis decides, so neither is short of pixels: a 100 by 50 sprite shown at
    // 200 by 50 pixels gets a scale of 2.
    return std::max(std::abs(pixels.x) / sprite.Size().x, std::abs(pixels.y) / sprite.Size().y);
}

/// The four lines that cut one axis in three. Borders that do not fit shrink alike.
std::array<float, 4> Cuts(float from, float to, float before, float after) {
    // Borders of 30 and 30 in a length of 40 shrink by two thirds to 20 each, which leaves the
    // middle empty.
    const float fit = before + after > to - from ? (to - from) / (before + after) : 1;
    return {from, from + before * fit, to - after * fit, to};
}

void AddSlices(Mesh& mesh, const Rect& rect, Vec2 size, const SliceBorders& borders, Color tint) {
    const auto x = Cuts(rect.min.x, rect.max.x, borders.Left, borders.Right);
    const auto y = Cuts(rect.min.y, rect.max.y, borders.Bottom, borders.Top);
    // The texture is cut by the picture's own size, not the rectangle's. When the borders shrink
    // on screen, they are therefore squeezed rather than cropped.
    const auto u = Cuts(0, 1, borders.Left / size.x, borders.Right / size.x);
    const auto v = Cuts(0, 1, borders.Bottom / size.y, borders.Top / size.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
            if (!cell.IsEmpty()) mesh.AddRect(cell, tint, {{u[column], v[row]}, {u[column + 1], v[row + 1]}});
        }
    }
}

void AddPatches(Mesh& mesh, const Rect& rect, const Rect& source, const std::vector<Rect>& patches, Color tint) {
    const auto place = [&](Vec2 share) {
        // Turns a share of the whole picture into one of the source: with a source from 0.5 to 1,
        // the share 0.75 becomes 0.5.
        return rect.At({(share.x - source.min.x) / source.Width(), (share.y - source.min.y) / source.Height()});
    };
    for (const Rect& patch : patches) {
        const Rect shown = patch.Intersection(source);
        // The clipped patch serves as the texture coordinates too, since both are shares of the
        // whole picture.
        if (!shown.IsEmpty()) mesh.AddRect({place(shown.min), place(shown.max)}, tint, shown);
    }
}

/// An upright picture is drawn from a texture of its size on screen, on whole pixels, while that size holds:
/// `toPixels` is then changed to put it there. Its size is rounded apart from its place, so that it keeps it while it
/// moves.
std::shared_ptr<Texture> FindSized(Painter& painter, Transform& toPixels, const SpritePtr& sprite, const Rect& rect,
                                   float scale, SpriteLook look) {
    const Rect shown = toPixels.Bounds(rect);
    const Vec2 corner{std::round(shown.min.x), std::round(shown.min.y)};
    // Bounds from 10.4 to 20.8 and, after a small move, from 10.6 to 21 both come out 10 pixels
    // wide. Rounding the two edges instead would give 11 and then 10, and so another texture.
    const Rect pixels{corner, corner + Vec2{std::round(shown.Width()), std::round(shown.Height())}};
    // Below half a pixel a side rounds to nothing. The caller then falls back to the lookup by
    // scale, with `toPixels` unchanged.
    if (pixels.IsEmpty()) return nullptr;
    auto texture =
        painter.Sprites().FindSized(sprite, int(pixels.Width()), int(pixels.Height()), scale, look, painter.IsExact());
    if (!texture) return nullptr;
    const Vec2 stretch{pixels.Width() / shown.Width(), pixels.Height() / shown.Height()};
    // Applied after the old transform, this takes `shown.min` to `pixels.min` and stretches the
    // rest to the rounded size.
    toPixels = Transform{{stretch.x, 0}, {0, stretch.y}, pixels.min - shown.min * stretch} * toPixels;
    return texture;
}

void DrawLook(Painter& painter, Transform toPixels, const SpritePtr& sprite, const Rect& rect, const SpriteStyle& style,
              SpriteLook look, Color tint) {
    // The grey pass relies on this: with an amount of 0 its tint has no alpha, and it ends here.
    if (tint.a <= 0) return;
    const bool sliced = style.Slices != SliceBorders{};
    // The size the whole picture would have in the rectangle's units: a source half as wide as the
    // picture, filling a width of 100, makes it 200. A sliced picture counts at its own size,
    // because its borders are not stretched with the rectangle.
    const Vec2 whole =
        sliced ? sprite->Size() : Vec2{rect.Width() / style.Source.Width(), rect.Height() / style.Source.Height()};
    // Patches meet in T-joints, which are only watertight while they are upright.
    const bool upright = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
    const float scale = ScaleOnScreen(toPixels, *sprite, whole);
    std::shared_ptr<Texture> texture;
    // A texture of the exact size fits just the whole picture stretched evenly, so slices and
    // partial sources use the lookup by scale.
    if (upright && !sliced && style.Source == WholePicture) {
        texture = FindSized(painter, toPixels, sprite, rect, scale, look);
    }
    if (!texture) texture = painter.Sprites().Find(sprite, scale, look, painter.IsExact());
    const Coverage* coverage = upright && !style.Source.IsEmpty() ? texture->KnownCoverage() : nullptr;
    // The mesh is shared between calls and refilled right after the solid patches are drawn, so
    // `Painter::Draw` must be done with it when it returns.
    static Mesh mesh;
    mesh.Clear();
    if (sliced) {
        AddSlices(mesh, rect, sprite->Size(), style.Slices, tint);
    } else if (coverage) {
        AddPatches(mesh, rect, style.Source, coverage->Solid, tint);
        painter.Draw(toPixels, mesh, texture, style.Blend, true);
        mesh.Clear();
        AddPatches(mesh, rect, style.Source, coverage->Blended, tint);
    } else {
        mesh.AddRect(rect, tint, style.Source);
    }
    painter.Draw(toPixels, mesh, texture, style.Blend);
}

}  // namespace

void DrawSprite(Painter& painter, const Transform& toPixels, const SpritePtr& sprite, const Rect& rect,
                const SpriteStyle& style) {
    // Both lengths are divisors further down, in the scale and in the patches.
    if (!sprite || style.Source.Width() == 0 || style.Source.Height() == 0) return;
    // Checked before any texture is looked up, so a sprite outside the clip costs no rasterising.
    if (!toPixels.Bounds(rect).Overlaps(painter.Clip())) return;
    const auto draw = [&](SpriteLook look, Color tint) {
        DrawLook(painter, toPixels, sprite, rect, style, look, tint);
    };
    const Material* material = style.Material;
    if (!material) return draw(SpriteLook::Plain, style.Tint);

    if (material->Effect() == MaterialEffect::Grey) {
        const float amount = Clamp01(material->GetFloat(Material::GreyAmount));
        const float brightness = style.Tint.r * 0.3F + style.Tint.g * 0.59F + style.Tint.b * 0.11F;
        // The grey picture is laid over the plain one with `amount` as its opacity: 0.25 shows the
        // plain picture under a quarter of grey. At 1 the plain pass is left out.
        if (amount < 1) draw(SpriteLook::Plain, style.Tint);
        draw(SpriteLook::Grey, {brightness, brightness, brightness, style.Tint.a * amount});
    } else {
        const Color color = material->GetColor(Material::InnerOutlineColor);
        draw(SpriteLook::Plain, style.Tint);
        // The rim goes over the plain picture. Its alpha is a product that includes the tint's, so
        // it fades together with the sprite.
        draw(SpriteLook::Outline,
             color.WithAlpha(color.a * style.Tint.a * material->GetFloat(Material::InnerOutlineAlpha)));
    }
}

void DrawSpriteMesh(Painter& painter, const Transform& toPixels, const SpritePtr& sprite, Vec2 size, const Mesh& mesh,
                    Blend blend) {
    // Without a sprite the triangles are still drawn, just without a texture.
    if (!sprite) return painter.Draw(toPixels, mesh, blend);
    if (mesh.Indices.empty()) return;
    const float scale = ScaleOnScreen(toPixels, *sprite, size);
    const auto texture = painter.Sprites().Find(sprite, scale, SpriteLook::Plain, painter.IsExact());
    const Coverage* coverage = texture->KnownCoverage();
    // The triangles may take any part of the picture, so the mesh counts as solid only if one
    // opaque patch covers all of it.
    const bool solid = coverage && coverage->Solid.size() == 1 && coverage->Solid.front() == WholePicture;
    painter.Draw(toPixels, mesh, texture, blend, solid);
}

}  // namespace velorun

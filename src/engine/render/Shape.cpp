#include "engine/render/Shape.hpp"

#include <array>
#include <functional>
#include <optional>

#include "engine/render/Painter.hpp"
#include "engine/render/ShapeMask.hpp"
#include "engine/text/GlyphAtlas.hpp"

namespace velorun {
namespace {

/// How many straight pieces make an arc of that radius look round.
int Segments(float radiusInPixels, float degrees) {
    return std::clamp(int(std::ceil(std::sqrt(radiusInPixels) * std::abs(degrees) / 55)), 1, 160);
}

float UnitsPerPixel(const Transform& toPixels) {
    const Vec2 scale = toPixels.Scale();
    return 2 / (scale.x + scale.y);
}

Color Over(Color top, Color bottom) {
    const float below = bottom.a * (1 - top.a);
    const float alpha = top.a + below;
    return alpha > 0 ? ((top * top.a + bottom * below) * (1 / alpha)).WithAlpha(alpha) : Color::Clear;
}

/// Moves upright edges onto pixel boundaries, where they are sharp and neighbours meet without a seam.
Rect Snapped(const Rect& rect, const Transform& toPixels) {
    if (toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0) return rect;
    Rect snapped;
    for (int axis = 0; axis < 2; ++axis) {
        const float scale = axis == 0 ? toPixels.xAxis.x : toPixels.yAxis.y;
        const auto snap = [&](float value) {
            return (std::round(value * scale + toPixels.origin[axis]) - toPixels.origin[axis]) / scale;
        };
        snapped.min[axis] = snap(rect.min[axis]);
        snapped.max[axis] = std::max(snap(rect.max[axis]), snapped.min[axis] + 1 / std::abs(scale));
    }
    return snapped;
}

/// A parallelogram with round corners, which can be traced at any distance inside its edge.
class Outline {
public:
    Outline(const Rect& rect, const ShapeStyle& style, float pixel) {
        const float slant = std::clamp(style.Slant, -rect.Width(), rect.Width());
        const float span = rect.Width() - std::abs(slant);
        const float left = rect.min.x + std::max(-slant, 0.F) + span * Clamp01(style.From);
        const float right = rect.min.x + std::max(-slant, 0.F) + span * Clamp01(style.To);
        const std::array<Vec2, 4> corners{
            {{left, rect.min.y}, {right, rect.min.y}, {right + slant, rect.max.y}, {left + slant, rect.max.y}}};
        const Vec2 side = Vec2{rect.Height(), -slant}.Normalized();
        const std::array<Vec2, 4> normals{-side, {0, -1}, side, {0, 1}};

        _depth = std::min((right - left) * side.x, rect.Height()) / 2;
        _radius = std::min(style.Radius, _depth);
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 before = normals[i];
            const Vec2 after = normals[(i + 1) % normals.size()];
            _centres[i] = corners[i] - (before + after) / (1 + before.Dot(after)) * _radius;
            const float turn = Degrees(std::acos(before.Dot(after)));
            const int segments = _radius > 0 ? Segments(_radius / pixel, turn) : 0;
            for (int step = 0; step <= segments; ++step) {
                _points.push_back({corners[i], (before + after) / (1 + before.Dot(after)),
                                   step == 0 ? before : before.Rotated(turn * float(step) / float(segments))});
            }
        }
    }

    /// From the edge to the middle.
    float Depth() const { return _depth; }

    /// The same outline in pixels, where `toPixels` scales evenly and does not turn.
    RoundedQuad InPixels(const Transform& toPixels) const {
        RoundedQuad quad{.Radius = _radius * toPixels.Scale().x};
        for (size_t i = 0; i < _centres.size(); ++i) quad.Corners[i] = toPixels.Point(_centres[i]);
        return quad;
    }
    int Count() const { return int(_points.size()); }

    Vec2 At(int index, float inset) const {
        const Point& point = _points[size_t(index)];
        inset = std::min(inset, _depth);
        const float radius = _radius > 0 ? std::max(_radius - inset, 0.F) : 0;
        return point.Corner - point.Mitre * (inset + radius) + point.Normal * radius;
    }

private:
    struct Point {
        Vec2 Corner;
        Vec2 Mitre;
        Vec2 Normal;
    };

    std::vector<Point> _points;
    std::array<Vec2, 4> _centres;
    float _radius = 0;
    float _depth = 0;
};

/// A shape of at most this many pixels is drawn from pictures of it, which are rectangles. Drawn as meshes, it is a
/// few hundred slivers, which software OpenGL draws the slow way on each tile they touch, with all that lies beneath.
constexpr float MostMaskPixels = 128 * 128;
constexpr int MostMaskSide = 512;
/// Masks are told apart by positions in sixteenths of a pixel.
constexpr float KeySteps = 16;

enum class MaskKind { Fill, Border, Ring };

/// A mask fits pixel for pixel only where the shape is not turned and is scaled alike both ways.
bool IsEvenAndUpright(const Transform& toPixels) {
    if (toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0) return false;
    const Vec2 scale = toPixels.Scale();
    return std::abs(scale.x - scale.y) <= scale.x * 1e-4F;
}

class MaskKey {
public:
    explicit MaskKey(MaskKind kind) { Add(float(kind)); }

    MaskKey& Add(float value) {
        const auto step = uint64_t(std::llround(value * KeySteps));
        for (int byte = 0; byte < 8; ++byte) _hash = (_hash ^ ((step >> (byte * 8)) & 0xFF)) * 1099511628211ULL;
        return *this;
    }

    MaskKey& Add(Vec2 point) { return Add(point.x).Add(point.y); }
    uint64_t Value() const { return _hash; }

private:
    uint64_t _hash = 14695981039346656037ULL;
};

/// Where a mask lies in whole pixels, with a pixel to spare round what it covers.
struct MaskPlace {
    Vec2 Origin;
    int Width = 0;
    int Height = 0;
};

std::optional<MaskPlace> PlaceMask(Vec2 min, Vec2 max) {
    const Vec2 origin{std::floor(min.x) - 1, std::floor(min.y) - 1};
    const int width = int(std::ceil(max.x) + 1 - origin.x);
    const int height = int(std::ceil(max.y) + 1 - origin.y);
    if (float(width) * float(height) > MostMaskPixels || std::max(width, height) > MostMaskSide) return std::nullopt;
    return MaskPlace{origin, width, height};
}

/// Draws `mask` over `place`, shaded from the corners' colours, which go round from the top left.
void DrawMask(Painter& painter, const GlyphAtlas::Glyph& mask, const MaskPlace& place,
              const std::array<Color, 4>& colors, Blend blend) {
    const Rect& source = mask.Source;
    const Vec2 min = place.Origin;
    const Vec2 max = min + Vec2{float(place.Width), float(place.Height)};
    static Mesh mesh;
    mesh.Clear();
    mesh.AddQuad({min, colors[0], {source.min.x, source.max.y}}, {{max.x, min.y}, colors[1], source.max},
                 {max, colors[2], {source.max.x, source.min.y}}, {{min.x, max.y}, colors[3], source.min});
    painter.Draw({}, mesh, mask.Page, blend);
}

/// Draws the shape from masks of its fill and of its border, which the painter keeps. False where it has none yet and
/// the shape is to be drawn as meshes.
bool DrawMasked(Painter& painter, const Transform& toPixels, const ShapeStyle& style, const Outline& outline,
                float borderWidth, const std::function<Color(Vec2)>& fillAt) {
    // A bar filled in part rests at a new length after each race, and each would be one more mask to keep.
    if (!IsEvenAndUpright(toPixels) || style.From > 0 || style.To < 1) return false;
    RoundedQuad quad = outline.InPixels(toPixels);
    Vec2 min = quad.Corners[0], max = min;
    for (const Vec2 corner : quad.Corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    const auto place = PlaceMask(min - Vec2{quad.Radius, quad.Radius}, max + Vec2{quad.Radius, quad.Radius});
    if (!place) return false;
    for (Vec2& corner : quad.Corners) corner = corner - place->Origin;

    const float border = borderWidth * toPixels.Scale().x;
    const bool filled = style.Fill.a > 0 || style.FillEnd.value_or(Color::Clear).a > 0;
    // A fill and a border, one over the other, would smooth the outer edge twice, unless an opaque border lies over
    // all of it. The fill then stops a pixel inside the border, so that the two blend at its inner edge as one.
    if (filled && border > 0 && (style.Border.a < 1 || border < 2)) return false;
    const float fillInset = border > 0 ? border - 1 : 0;
    const auto key = [&](MaskKind kind, float inset) {
        MaskKey key(kind);
        for (const Vec2 corner : quad.Corners) key.Add(corner);
        return key.Add(quad.Radius).Add(inset).Add(float(place->Width)).Add(float(place->Height)).Value();
    };
    const auto make = [&](const std::function<float(Vec2)>& outside) {
        return [&, outside] { return MaskOf(place->Width, place->Height, outside); };
    };
    GlyphAtlas& atlas = painter.Glyphs();
    const GlyphAtlas::Glyph* fill =
        filled ? atlas.FindSteady(key(MaskKind::Fill, fillInset), place->Width, place->Height,
                                  make([&](Vec2 point) { return quad.Outside(point) + fillInset; }))
               : nullptr;
    const GlyphAtlas::Glyph* rim =
        border > 0 ? atlas.FindSteady(key(MaskKind::Border, border), place->Width, place->Height, make([&](Vec2 point) {
                                          const float outside = quad.Outside(point);
                                          return std::max(outside, -outside - border);
                                      }))
                   : nullptr;
    if ((filled && !fill) || (border > 0 && !rim)) return false;

    const Transform toUnits = toPixels.Inverse();
    const Vec2 far = place->Origin + Vec2{float(place->Width), float(place->Height)};
    const std::array<Vec2, 4> corners{place->Origin, Vec2{far.x, place->Origin.y}, far, Vec2{place->Origin.x, far.y}};
    if (fill) {
        std::array<Color, 4> colors;
        for (size_t i = 0; i < corners.size(); ++i) colors[i] = fillAt(toUnits.Point(corners[i])) * style.Tint;
        DrawMask(painter, *fill, *place, colors, style.Blend);
    }
    if (rim) {
        const Color color = style.Border * style.Tint;
        DrawMask(painter, *rim, *place, {color, color, color, color}, style.Blend);
    }
    return true;
}

/// Draws a whole ring from a mask that the painter keeps. False where it has none yet.
bool DrawMaskedRing(Painter& painter, const Transform& toPixels, const Rect& rect, float outer, float inner,
                    Color color) {
    if (!IsEvenAndUpright(toPixels)) return false;
    const float scale = toPixels.Scale().x;
    const Vec2 center = toPixels.Point(rect.Center());
    const float outerPixels = outer * scale;
    const float innerPixels = inner * scale;
    const auto place = PlaceMask(center - Vec2{outerPixels, outerPixels}, center + Vec2{outerPixels, outerPixels});
    if (!place) return false;
    const Vec2 middle = center - place->Origin;
    const uint64_t key = MaskKey(MaskKind::Ring)
                             .Add(middle)
                             .Add(outerPixels)
                             .Add(innerPixels)
                             .Add(float(place->Width))
                             .Add(float(place->Height))
                             .Value();
    const GlyphAtlas::Glyph* mask = painter.Glyphs().FindSteady(key, place->Width, place->Height, [&] {
        return MaskOf(place->Width, place->Height, [&](Vec2 point) {
            const float distance = (point - middle).Length();
            return std::max(distance - outerPixels, innerPixels - distance);
        });
    });
    if (mask) DrawMask(painter, *mask, *place, {color, color, color, color}, Blend::Normal);
    return mask != nullptr;
}

}  // namespace

void DrawShape(Painter& painter, const Transform& toPixels, const Rect& rect, const ShapeStyle& style) {
    if (rect.IsEmpty() || style.Tint.a <= 0 || Clamp01(style.To) <= Clamp01(style.From)) return;
    if (!toPixels.Bounds(rect).Overlaps(painter.Clip())) return;
    const float pixel = UnitsPerPixel(toPixels);
    const bool isRound = style.Radius * 2 >= std::max(rect.Width(), rect.Height());
    const Outline outline(isRound ? rect : Snapped(rect, toPixels), style, pixel);
    if (outline.Depth() <= 0) return;

    const auto fillAt = [&](Vec2 point) {
        if (!style.FillEnd) return style.Fill;
        const float share = style.Direction == Gradient::Vertical ? InverseLerp(rect.max.y, rect.min.y, point.y)
                                                                  : InverseLerp(rect.min.x, rect.max.x, point.x);
        return Lerp(style.Fill, *style.FillEnd, share);
    };
    const bool bordered = style.BorderWidth > 0 && style.Border.a > 0;
    const float borderWidth = bordered ? std::max(std::round(style.BorderWidth / pixel), 1.F) * pixel : 0;
    if (DrawMasked(painter, toPixels, style, outline, borderWidth, fillAt)) return;

    static Mesh mesh;
    const int count = outline.Count();
    const auto addLoop = [&](float inset, Color border, float opacity) {
        const int first = int(mesh.Vertices.size());
        for (int i = 0; i < count; ++i) {
            const Vec2 point = outline.At(i, inset);
            const Color color = (border.a > 0 ? Over(border, fillAt(point)) : fillAt(point)) * style.Tint;
            mesh.Vertices.push_back({point, color.WithAlpha(color.a * opacity)});
            const int next = (i + 1) % count;
            if (first > 0) mesh.JoinQuad(first - count + i, first - count + next, first + next, first + i);
        }
    };

    // The rim: a pixel's width to fade in, and the border with another to fade into the fill.
    const Color border = bordered ? style.Border : Color::Clear;
    mesh.Clear();
    addLoop(-pixel / 2, border, 0);
    addLoop(pixel / 2, border, 1);
    if (bordered) {
        addLoop(borderWidth - pixel / 2, border, 1);
        addLoop(borderWidth + pixel / 2, Color::Clear, 1);
    }
    painter.Draw(toPixels, mesh, style.Blend);

    // The inside goes by itself: when it is opaque it need not be blended.
    if (style.Fill.a <= 0 && style.FillEnd.value_or(Color::Clear).a <= 0) return;
    mesh.Clear();
    addLoop(borderWidth + pixel / 2, Color::Clear, 1);
    // Cutting off every other corner, round after round, gives a few large triangles instead of a fan of slivers.
    for (int step = 1; step < count; step *= 2) {
        for (int i = 0; i + step < count; i += step * 2) {
            const int last = i + step * 2 < count ? i + step * 2 : 0;
            if (last != i) mesh.Indices.insert(mesh.Indices.end(), {i, i + step, last});
        }
    }
    painter.Draw(toPixels, mesh, style.Blend);
}

void DrawArc(Painter& painter, const Transform& toPixels, const Rect& rect, const ArcStyle& style) {
    if (rect.IsEmpty() || style.Share <= 0 || !toPixels.Bounds(rect).Overlaps(painter.Clip())) return;
    const float pixel = UnitsPerPixel(toPixels);
    const float outer = std::min(rect.Width(), rect.Height()) / 2;
    const float inner = style.Thickness > 0 ? outer - std::max(style.Thickness, pixel) : -pixel;
    const std::array radii{outer + pixel / 2, outer - pixel / 2, inner + pixel / 2, inner - pixel / 2};
    if (style.Share >= 1 && DrawMaskedRing(painter, toPixels, rect, outer, inner, style.Fill)) return;
    const float turn = Clamp01(style.Share) * (style.Clockwise ? -360.F : 360.F);

    static Mesh mesh;
    mesh.Clear();
    const auto addSpoke = [&](float degrees, float sideways) {
        const Vec2 direction = Vec2{1, 0}.Rotated(degrees);
        const Vec2 center = rect.Center() + Vec2{-direction.y, direction.x} * sideways;
        const int first = int(mesh.Vertices.size());
        for (int i = 0; i < 4; ++i) {
            const bool faded = i == 0 || i == 3 || sideways != 0;
            mesh.Vertices.push_back(
                {center + direction * std::max(radii[i], 0.F), faded ? style.Fill.WithAlpha(0) : style.Fill});
            if (first > 0 && i > 0) mesh.JoinQuad(first + i - 5, first + i - 4, first + i, first + i - 1);
        }
    };
    const int segments = Segments(outer / pixel, turn);
    const float feather = std::copysign(pixel, turn);
    if (style.Share < 1) addSpoke(style.Start, -feather);
    for (int step = 0; step <= segments; ++step) addSpoke(style.Start + turn * float(step) / float(segments), 0);
    if (style.Share < 1) addSpoke(style.Start + turn, feather);
    painter.Draw(toPixels, mesh);
}

}  // namespace velorun

#include "engine/render/Shape.hpp"

#include <array>

#include "engine/render/Painter.hpp"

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
    float _radius = 0;
    float _depth = 0;
};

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
    const bool bordered = style.BorderWidth > 0 && style.Border.a > 0;
    const float borderWidth = bordered ? std::max(std::round(style.BorderWidth / pixel), 1.F) * pixel : 0;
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

/*
 * Fills an outline with triangles and adds a rim one pixel wide that fades to clear. SetPoints
 * brings the outline into counter-clockwise order, which both the triangulation and the direction
 * of the rim depend on. It also empties the triangle list, and the next Draw fills it again and
 * keeps it for later frames.
 */
#include "engine/render/world/PolygonRenderer.hpp"

#include <numeric>

#include "engine/render/Painter.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

const ComponentType<PolygonRenderer> PolygonRendererType;

/// Positive when the way from `a` through `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, and the reverse order
    // gives -1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts off, one after another, corners whose triangle holds no other point.
std::vector<int> Triangulate(const std::vector<Vec2>& points) {
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    // Ends when two points are left, or after a full round without a cut, so an outline that
    // cannot be cut up does not loop forever.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const size_t tip = (at + 1) % left.size();
        const std::array corner{left[at], left[tip], left[(at + 2) % left.size()]};
        const Vec2 a = points[corner[0]], b = points[corner[1]], c = points[corner[2]];
        const auto isInside = [&](int index) {
            const Vec2 p = points[index];
            // Compares positions, not indices, so a second point in the same place as a corner
            // does not block the cut. Points on an edge do count as inside.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // A tip on a straight line passes without the inside test. Its triangle has no area, and
        // removing it lets the rest go on.
        if (Turn(a, b, c) < 0 || (Turn(a, b, c) > 0 && std::ranges::any_of(left, isInside))) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), corner.begin(), corner.end());
        // Only the tip goes. A square cuts 0, 1, 2 first, then 2, 3, 0 from what is left.
        left.erase(left.begin() + ptrdiff_t(tip));
        misses = 0;
    }
    return triangles;
}

}  // namespace

void PolygonRenderer::Read(const Attributes& attributes) {
    Renderer::Read(attributes);
    SetPoints(ReadPoints(attributes));
}

void PolygonRenderer::SetPoints(std::vector<Vec2> points) {
    float area = 0;
    // Adds up a fan of triangles from the first point. Parts outside a concave outline cancel out,
    // so the sign tells the direction.
    for (size_t i = 2; i < points.size(); ++i) area += Turn(points[0], points[i - 1], points[i]);
    if (area < 0) std::ranges::reverse(points);
    _points = std::move(points);
    _bounds = BoundsOf(_points);
    _triangles.clear();
}

void PolygonRenderer::Draw(const RenderContext& context) const {
    if (_triangles.empty()) _triangles = Triangulate(_points);
    const Color color = context.Faded(Tint);
    // The indices refer to places in _points, so the vertices must be added in that same order.
    Mesh mesh{.Indices = _triangles};
    for (const Vec2 point : _points) mesh.Vertices.push_back({point, color});
    context.Target->Draw(context.ToPixels, mesh, Blend);

    // The soft rim lies outside the outline, so polygons that share an edge leave no gap.
    mesh.Clear();
    const float pixel = 1 / context.ToPixels.Scale().x;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 from = _points[i];
        const Vec2 to = _points[(i + 1) % _points.size()];
        // The edge turned a quarter clockwise, which points outwards on a counter-clockwise
        // outline: a bottom edge running right gives (0, -1).
        const Vec2 out = Vec2{to.y - from.y, from.x - to.x}.Normalized() * pixel;
        mesh.AddQuad({from, color}, {to, color}, {to + out, Color::Clear}, {from + out, Color::Clear});
    }
    context.Target->Draw(context.ToPixels, mesh, Blend);
}

}  // namespace velorun

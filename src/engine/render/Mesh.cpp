/*
 * Builds triangle meshes out of quads and finds the upright rectangle that a strip of such quads
 * covers without gaps. AddRect goes through AddQuad, and that through JoinQuad, which fixes the
 * order of the indices. Wall relies on this order to recognise quads.
 */
#include "engine/render/Mesh.hpp"

#include <algorithm>
#include <array>

namespace velorun {
namespace {

/// What a quad with upright left and right edges covers whole: from the lower end of its upper edge to the upper end
/// of its lower one.
std::optional<Rect> CoveredBy(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Sides a-d and b-c must be upright and apart. With y growing down, (0, 10), (8, 12), (8, 30),
    // (0, 28) cover (0, 12) to (8, 28) whole. The second case is the quad turned upside down;
    // edges that overlap in height give null.
    if (a.x != d.x || b.x != c.x || a.x == b.x) return std::nullopt;
    const auto [top, topEnd] = std::minmax(a.y, b.y);
    const auto [bottom, bottomEnd] = std::minmax(d.y, c.y);
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    if (topEnd <= bottom) return Rect{{left, topEnd}, {right, bottom}};
    if (bottomEnd <= top) return Rect{{left, bottomEnd}, {right, top}};
    return std::nullopt;
}

}  // namespace

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const int first = int(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    JoinQuad(first, first + 1, first + 2, first + 3);
}

void Mesh::AddRect(const Rect& rect, Color color, const Rect& source) {
    AddQuad({rect.min, color, source.min}, {{rect.max.x, rect.min.y}, color, {source.max.x, source.min.y}},
            {rect.max, color, source.max}, {{rect.min.x, rect.max.y}, color, {source.min.x, source.max.y}});
}

// Both triangles share the diagonal from a to c. Wall compares against exactly this pattern, so a
// change here must be made there too.
void Mesh::JoinQuad(int a, int b, int c, int d) {
    Indices.insert(Indices.end(), {a, b, c, a, c, d});
}

std::optional<Rect> Mesh::Wall(const Transform& toPixels) const {
    // Four vertices and six indices to a quad: 8 vertices need 12 indices. An empty mesh passes
    // but leaves `widest` null.
    if (Vertices.size() % 4 != 0 || Indices.size() != Vertices.size() / 4 * 6) return std::nullopt;
    std::optional<Rect> widest, run;
    for (int first = 0; first < int(Vertices.size()); first += 4) {
        const std::array quad{first, first + 1, first + 2, first, first + 2, first + 3};
        if (!std::equal(quad.begin(), quad.end(), Indices.begin() + first / 4 * 6)) return std::nullopt;
        const auto at = [&](int corner) { return toPixels.Point(Vertices[size_t(corner)].position); };
        const std::optional<Rect> covered = CoveredBy(at(first), at(first + 1), at(first + 2), at(first + 3));
        if (!covered) return std::nullopt;
        // Side by side, quads cover whole what all of them cover in height.
        const bool joins = run && covered->min.x <= run->max.x && covered->max.x >= run->min.x &&
                           covered->min.y < run->max.y && covered->max.y > run->min.y;
        // A joined run grows in width and shrinks in height: x 0 to 10 with y 5 to 20, then x 10
        // to 20 with y 7 to 20, give x 0 to 20 with y 7 to 20. A quad that does not join starts a
        // new run.
        run = joins ? Rect{{std::min(run->min.x, covered->min.x), std::max(run->min.y, covered->min.y)},
                           {std::max(run->max.x, covered->max.x), std::min(run->max.y, covered->max.y)}}
                    : *covered;
        // A run never gets narrower as it grows, so its latest state, with the reduced height,
        // replaces the earlier one.
        if (!widest || run->Width() >= widest->Width()) widest = run;
    }
    return widest;
}

}  // namespace velorun

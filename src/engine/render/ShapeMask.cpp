/*
 * Turns signed distances to an edge into smoothed coverage images. The mask builder samples a
 * caller's distance function at pixel centres, and the rounded quad supplies one such function:
 * the distance to its sharp-cornered quad less the radius.
 */
#include "engine/render/ShapeMask.hpp"

#include <algorithm>
#include <limits>

namespace velorun {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squared = along.Dot(along);
    const float share = squared > 0 ? std::clamp((point - from).Dot(along) / squared, 0.F, 1.F) : 0;
    return (point - (from + along * share)).Length();
}

}  // namespace

float RoundedQuad::Outside(Vec2 point) const {
    float area = 0;
    for (size_t i = 0; i < Corners.size(); ++i) area += Cross(Corners[i], Corners[(i + 1) % Corners.size()]);
    // Inside, the nearest edge is the nearest line; a quad with no area has no inside.
    float inside = -std::numeric_limits<float>::infinity();
    bool within = area != 0;
    for (size_t i = 0; within && i < Corners.size(); ++i) {
        const Vec2 from = Corners[i];
        const Vec2 along = Corners[(i + 1) % Corners.size()] - from;
        const float length = along.Length();
        if (length == 0) continue;
        // The cross product over the length is the distance to the edge's line, and the sign of
        // the area makes outside positive for either winding. For the square (0,0), (4,0), (4,4),
        // (0,4), point (2,1) gives -1 at the first edge.
        const float out = Cross(along, point - from) / length * (area > 0 ? -1.F : 1.F);
        within = out <= 0;
        inside = std::max(inside, out);
    }
    // Past any edge, distances to segments take over, which rounds the corners.
    if (within) return inside - Radius;
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < Corners.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(point, Corners[i], Corners[(i + 1) % Corners.size()]));
    }
    return nearest - Radius;
}

Image MaskOf(int width, int height, const std::function<float(Vec2)>& outside) {
    Image mask(width, height);
    for (int y = 0; y < height; ++y) {
        Pixel* row = mask.Row(y);
        for (int x = 0; x < width; ++x) {
            // An edge through the centre gives half coverage, stored as 128.
            const float covered = std::clamp(0.5F - outside({float(x) + 0.5F, float(y) + 0.5F}), 0.F, 1.F);
            const auto level = uint8_t(std::lround(covered * 255));
            row[x] = {level, level, level, level};
        }
    }
    return mask;
}

}  // namespace velorun

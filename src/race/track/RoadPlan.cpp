/*
 * Interpolates a line's height at a given x by binary search, so the line needs at least one point
 * and ascending x.
 */
#include "race/track/RoadPlan.hpp"

#include "engine/math/Math.hpp"

namespace velorun {

float HeightOn(const std::vector<Vec2>& line, float x) {
    const auto next = std::ranges::upper_bound(line, x, {}, &Vec2::x);
    if (next == line.begin()) return line.front().y;
    if (next == line.end()) return line.back().y;
    const Vec2 last = *std::prev(next);
    return Lerp(last.y, next->y, InverseLerp(last.x, next->x, x));
}

}  // namespace velorun

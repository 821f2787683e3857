/*
 * Describes a rectangle by two corners, counting the smaller edges as inside and the larger ones
 * as outside, so two side by side never both contain a point on their shared edge. Nothing sorts
 * the corners, and a crossed pair counts as empty.
 */
#pragma once

#include "engine/math/Vec2.hpp"

namespace velorun {

/// An upright rectangle, from its smallest corner to its largest.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at a share of the width and the height: (0, 0) is `min` and (1, 1) is `max`.
    constexpr Vec2 At(Vec2 share) const { return min + Size() * share; }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Rectangles that do not meet give crossed corners: x spans 0..1 and 3..4 give min 3 and max
    // 1. `Overlaps` relies on `IsEmpty` noticing that.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    // An empty rectangle is not skipped: a default one stretches the result to take in (0, 0).
    constexpr Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr Rect Expanded(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
};

}  // namespace velorun

#pragma once

#include "engine/math/Rect.hpp"

namespace velorun {

/// An affine map of the plane: where the two axes go, and where the origin goes.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.Rotated(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vec2 Point(Vec2 point) const { return Direction(point) + origin; }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    /// The map that undoes this one. A flattened map has none and gives one that sends everything to the origin.
    constexpr Transform Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {{}, {}, {}};
        Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The smallest upright rectangle around the mapped `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Point(rect.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                   std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }

    Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }
};

}  // namespace velorun

#pragma once

#include "engine/math/Math.hpp"

namespace velorun {

/// A point, a size or a direction. In the world and on a canvas x points right and y up; in pixels y points down.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    /// Axis 0 is x and axis 1 is y, for code that treats both alike.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float Dot(Vec2 other) const { return x * other.x + y * other.y; }
    float Length() const { return std::sqrt(Dot(*this)); }

    /// The direction of this vector, or zero when it is too short to have one.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5F ? *this / length : Vec2{};
    }

    /// Turned counter-clockwise.
    Vec2 Rotated(float degrees) const {
        const float sine = std::sin(Radians(degrees));
        const float cosine = std::cos(Radians(degrees));
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

}  // namespace velorun

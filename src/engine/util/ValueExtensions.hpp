#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

// Small edits and conversions of colours, texts and vectors.
namespace velorun {

inline namespace ColorExtensions {

constexpr Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// "RRGGBBAA", for a rich-text tag.
std::string ToHexString(Color color);

/// `text` inside a colour tag.
std::string Colored(std::string_view text, Color color);

}  // namespace ColorExtensions

namespace StringExtensions {

constexpr bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

/// Reads a hexadecimal colour, with or without its "#". Anything else gives white.
Color ToColor(std::string_view hex);

}  // namespace StringExtensions

namespace Vector2Extensions {

constexpr Vec2 SetX(Vec2 vector, float x) {
    return {x, vector.y};
}
constexpr Vec2 SetY(Vec2 vector, float y) {
    return {vector.x, y};
}

}  // namespace Vector2Extensions

/// A point with a depth, for the records that store one. The game itself is flat.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
};

namespace Vector3Extensions {

constexpr Vec3 SetX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}
constexpr Vec3 SetY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
constexpr Vec3 SetZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}
constexpr Vec3 Multiply(Vec3 vector, float x, float y, float z) {
    return {vector.x * x, vector.y * y, vector.z * z};
}
constexpr Vec3 Multiply(Vec3 vector, Vec3 by) {
    return Multiply(vector, by.x, by.y, by.z);
}

/// Where a minimum exceeds its maximum, the minimum wins for what lies below it.
Vec3 Clamp(Vec3 vector, Vec3 min, Vec3 max);

/// The point `distance` from `from` in the direction of `to`; `from` itself when the two coincide.
Vec3 PointAtDistance(Vec3 from, Vec3 to, float distance);

}  // namespace Vector3Extensions

}  // namespace velorun

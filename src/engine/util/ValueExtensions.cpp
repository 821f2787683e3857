/*
 * Converts colours to and from hexadecimal text, and limits or extends points in space, working on
 * copies throughout.
 */
#include "engine/util/ValueExtensions.hpp"

#include <fmt/format.h>

namespace velorun {

inline namespace ColorExtensions {

std::string ToHexString(Color color) {
    // Cuts rather than rounds, so 0.5 gives 127, "7F"; the mask keeps each channel to two digits.
    const auto byte = [](float channel) { return int(channel * 255) & 255; };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string Colored(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", ToHexString(color), text);
}

}  // namespace ColorExtensions

Color StringExtensions::ToColor(std::string_view hex) {
    return Color::Parse(fmt::format("{}{}", hex.find('#') == hex.npos ? "#" : "", hex)).value_or(Color::White);
}

Vec3 Vector3Extensions::Clamp(Vec3 vector, Vec3 min, Vec3 max) {
    // Not std::clamp, whose behaviour is undefined when `low` exceeds `high`.
    const auto clamp = [](float value, float low, float high) { return value < low ? low : std::min(value, high); };
    return {clamp(vector.x, min.x, max.x), clamp(vector.y, min.y, max.y), clamp(vector.z, min.z, max.z)};
}

Vec3 Vector3Extensions::PointAtDistance(Vec3 from, Vec3 to, float distance) {
    const Vec3 way{to.x - from.x, to.y - from.y, to.z - from.z};
    const float length = std::hypot(way.x, way.y, way.z);
    // Points that nearly coincide give no usable direction, and dividing by their distance could
    // blow up. Otherwise the result may pass `to`: from the origin towards (3, 4, 0), a distance
    // of 10 gives (6, 8, 0).
    const float share = length > 1e-5F ? distance / length : 0;
    return {from.x + way.x * share, from.y + way.y * share, from.z + way.z * share};
}

}  // namespace velorun

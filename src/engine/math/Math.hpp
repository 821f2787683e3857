#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velorun {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.F, 1.F);
}

/// The value a share `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// How far `value` lies between `from` and `to`, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into [0, length).
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// The share of a gap to close in `seconds` so that it shrinks at `rate` whatever the frame rate.
inline float Damp(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace velorun

#pragma once

#include <cmath>

/// Pictures and glyphs are rasterised only at scales a quarter of an octave apart, so a zoom needs few of them.
namespace velorun::RasterLevel {

inline constexpr int PerOctave = 4;

/// What is small on screen is rasterised at one and a half times its size or so: filtering then keeps it sharp between
/// pixels.
inline constexpr float Oversampling = 1.41F;

/// The lowest level whose scale is at least `scale`.
inline int For(float scale) {
    constexpr float Slack = 0.01F;  // Rounding must not push an exact scale up a level.
    return int(std::ceil(std::log2(scale) * PerOctave - Slack));
}

/// The level whose scale is nearest to `scale`, above or below.
inline int Nearest(float scale) {
    return int(std::lround(std::log2(scale) * PerOctave));
}

inline float Scale(int level) {
    return std::exp2(float(level) / PerOctave);
}

}  // namespace velorun::RasterLevel

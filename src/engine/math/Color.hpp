/*
 * Holds a colour as four floats, with operators that work channel by channel, alpha included. None
 * of them clamps, so a sum, difference or scaled colour may leave 0..1.
 */
#pragma once

#include <optional>
#include <string_view>

namespace velorun {

/// Red, green, blue and straight alpha, each 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // Declared without a value, because the struct is incomplete until its closing brace; the
    // definitions follow below it.
    static const Color White;
    static const Color Black;
    static const Color Clear;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb) {
        // 0xFF8000 splits into 255, 128 and 0, so green is about 0.502. Bits above the lowest 24
        // are masked off.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, 1};
    }

    /// Reads #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
    static std::optional<Color> Parse(std::string_view text);

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{};

}  // namespace velorun

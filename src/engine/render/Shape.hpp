#pragma once

#include <optional>

#include "engine/math/Transform.hpp"
#include "engine/render/Mesh.hpp"

namespace velorun {

class Painter;

enum class Gradient { Vertical, Horizontal };

/// The look of a panel, a button or a bar. Lengths are in the units of its rectangle.
struct ShapeStyle {
    Color Fill = Color::White;
    /// Makes a gradient from `Fill` at the top, or the left, to this.
    std::optional<Color> FillEnd = {};
    Gradient Direction = Gradient::Vertical;
    /// Of the corners. Half the shorter side or more makes a pill or a circle.
    float Radius = 0;
    /// How far the top edge lies to the right of the bottom edge. The shape stays within its rectangle.
    float Slant = 0;
    Color Border = Color::Clear;
    /// The border lies inside the outline.
    float BorderWidth = 0;
    /// The stretch of the width that is drawn, 0..1. Its ends keep the slant and the corners, and a gradient stays put.
    float From = 0;
    float To = 1;
    /// Multiplies every colour.
    Color Tint = Color::White;
    velorun::Blend Blend = Blend::Normal;
};

/// The look of a ring, or of a part of one.
struct ArcStyle {
    Color Fill = Color::White;
    /// Inward from the rim. Zero fills to the centre, like a pie.
    float Thickness = 0;
    /// Degrees counter-clockwise from the right; by default the top.
    float Start = 90;
    /// The share of a whole turn that is drawn.
    float Share = 1;
    bool Clockwise = true;
};

/// Draws with smooth edges at any size and angle.
void DrawShape(Painter& painter, const Transform& toPixels, const Rect& rect, const ShapeStyle& style);

/// Draws along the largest circle that fits in `rect`.
void DrawArc(Painter& painter, const Transform& toPixels, const Rect& rect, const ArcStyle& style);

}  // namespace velorun

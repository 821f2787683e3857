#pragma once

#include <array>
#include <functional>

#include "engine/render/Image.hpp"

namespace velorun {

/// A convex quad whose edge is pushed out by `Radius`, which rounds its corners: a panel's outline, or with its
/// corners in one point, a circle. In pixels.
struct RoundedQuad {
    /// In order round the quad, either way. Corners may meet.
    std::array<Vec2, 4> Corners;
    float Radius = 0;

    /// How far `point` lies outside the edge, or inside it when below zero.
    float Outside(Vec2 point) const;
};

/// White, as far as each pixel's centre lies inside an edge that `outside` measures, smoothed over one pixel. Point
/// (0, 0) is the top left of the image.
Image MaskOf(int width, int height, const std::function<float(Vec2)>& outside);

}  // namespace velorun

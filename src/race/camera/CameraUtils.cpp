/*
 * Compares the horizontal extents of renderers, road pieces and the camera's view in world
 * coordinates; height plays no part.
 */
#include "race/camera/CameraUtils.hpp"

#include "engine/render/world/Camera.hpp"
#include "engine/render/world/Renderer.hpp"
#include "race/track/Road.hpp"

namespace velorun::CameraUtils {

float GetCamWidth(const Camera& camera) {
    return camera.HalfSize().x;
}

float GetWidth(const Renderer& renderer) {
    return renderer.WorldBounds().Width() / 2;
}

bool OutOfView(const Renderer& renderer, const Camera& camera, float threshold) {
    const float apart = std::abs(renderer.WorldBounds().Center().x - camera.GetNode().WorldPosition().x);
    // The gap between the facing edges: centres 30 apart with half widths of 5 and 10 leave 15,
    // and an overlap comes out negative.
    return apart - GetWidth(renderer) - GetCamWidth(camera) > threshold;
}

bool RightEdgeIn(const Renderer& renderer, const Camera& camera, float threshold) {
    return renderer.WorldBounds().max.x - threshold < camera.ViewRect().max.x;
}

bool LeftEdgeIn(const Renderer& renderer, const Camera& camera, float threshold) {
    return renderer.WorldBounds().min.x + threshold >= camera.ViewRect().min.x;
}

bool RightEdgeOut(const Road& road, const Camera& camera, float threshold) {
    // The node's position counts as the piece's left end.
    return road.GetNode().WorldPosition().x + road.Width() + threshold < camera.ViewRect().min.x;
}

}  // namespace velorun::CameraUtils

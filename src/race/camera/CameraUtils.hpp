#pragma once

namespace velorun {

class Camera;
class Renderer;
class Road;

/// Where things lie against the left and right edges of a camera's view. Thresholds are metres.
namespace CameraUtils {

/// Half the width of the view, and of what a renderer covers.
float GetCamWidth(const Camera& camera);
float GetWidth(const Renderer& renderer);

bool OutOfView(const Renderer& renderer, const Camera& camera, float threshold);
/// Whether that edge is inside the view's edge on the same side, or less than `threshold` outside it.
bool RightEdgeIn(const Renderer& renderer, const Camera& camera, float threshold);
bool LeftEdgeIn(const Renderer& renderer, const Camera& camera, float threshold);
/// Whether the whole piece lies to the left of the view.
bool RightEdgeOut(const Road& road, const Camera& camera, float threshold);

}  // namespace CameraUtils
}  // namespace velorun

#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.hpp"

namespace velorun {

class Camera;
class Painter;
class Renderer;
class VirtualCamera;

/// Knows every camera and renderer of an engine, and draws the world.
class Stage {
public:
    /// The running engine's stage.
    static Stage& Shared();

    /// The running camera that is no overlay and has the greatest depth, the newest among equals; or null.
    Camera* MainCamera() const;

    /// Draws what the main camera sees, or black when there is none.
    void Draw(Painter& painter);

    /// Clears to the camera's background, and draws what it and then its overlays see.
    void Draw(Painter& painter, const Camera& camera);

    /// The same into a picture of that size.
    Image Capture(Painter& painter, const Camera& camera, int width, int height);

private:
    friend class Camera;
    friend class CameraBrain;
    friend class Renderer;
    friend class VirtualCamera;

    void DrawView(Painter& painter, const Camera& camera);

    std::vector<Camera*> _cameras;
    std::vector<VirtualCamera*> _virtualCameras;
    std::vector<Renderer*> _renderers;
    uint64_t _renderersMade = 0;
};

}  // namespace velorun

#pragma once

namespace velorun {

class Camera;
class CameraView;

/// Keeps the view on the player's car: close before the start and after the end, wide while it runs.
class ICameraController {
public:
    virtual ~ICameraController() = default;

    virtual CameraView& View() const = 0;
    virtual velorun::Camera& Camera() const = 0;

    virtual void SetCloseCamera() = 0;
    virtual void SetRunningCamera() = 0;
};

}  // namespace velorun

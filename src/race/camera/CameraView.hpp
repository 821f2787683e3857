/*
 * Binds the camera nodes of the race's template by name, so that the controller can reach them as
 * members.
 */
#pragma once

#include "engine/render/world/CameraBrain.hpp"
#include "engine/templates/Template.hpp"
#include "race/camera/CameraAim.hpp"

namespace velorun {

/// The race's cameras.
class CameraView final : public Component {
public:
    Child<velorun::Camera> Camera{*this, "main-camera"};
    // Sits on the same node as the camera.
    Child<CameraBrain> Brain{*this, "main-camera"};
    Child<VirtualCamera> CloseCamera{*this, "close-camera"};
    Child<VirtualCamera> RunningCamera{*this, "running-camera"};
    Child<CameraAim> Aim{*this, "aim"};
};

}  // namespace velorun

#pragma once

#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/render/world/Camera.hpp"
#include "engine/render/world/VirtualCamera.hpp"
#include "engine/time/Clock.hpp"

namespace velorun {

/// Gives the `Camera` on its node the view of the virtual camera with the highest priority, blending when the lead
/// changes. It works in the late hook, after everything that it follows has moved.
///
/// In a template: `blend-time`.
class CameraBrain : public Component {
public:
    /// Of game time.
    float BlendSeconds = 1;

    /// Every frame, once the camera has its place: the moment to move a backdrop.
    ReactiveCommand<> Moved;

    VirtualCamera* Live() const { return _live.Get(); }
    bool IsBlending() const { return _progress < 1; }

    /// Takes the leading view at once, with no blend.
    void Cut();

protected:
    void Read(const Attributes& attributes) override;

private:
    void LateUpdate() override;
    /// It blends on game time, which stands still in a pause.
    bool NeedsFrames() const override { return Time::Scale() > 0; }
    void Advance(float seconds);

    Handle<VirtualCamera> _live;
    /// Where the blend began, seen from the live camera: so it travels along with a moving target.
    Vec2 _fromOffset;
    float _fromSize = 0;
    float _progress = 1;
};

}  // namespace velorun

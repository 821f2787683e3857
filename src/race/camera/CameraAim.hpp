#pragma once

#include "engine/templates/Template.hpp"
#include "engine/time/Clock.hpp"

namespace velorun {

class PhysicsWorld;

/// What the running camera follows. It keeps to the road beneath the car, so that the player sees where a jump will
/// end, and leaves the road only as far as it must to keep the car in view.
class CameraAim final : public Component {
public:
    /// How many metres the car may rise before the view goes with it.
    float Headroom = 10;

    void Follow(Node& car);

private:
    void Update() override;
    /// It eases on game time, which stands still in a pause.
    bool NeedsFrames() const override { return Time::Scale() > 0; }

    Inject<PhysicsWorld> _physics;
    Handle<Node> _car;
    /// The car's height when it stands on the road that was last beneath it, and the same smoothed.
    float _roadLevel = 0;
    float _level = 0;
};

}  // namespace velorun

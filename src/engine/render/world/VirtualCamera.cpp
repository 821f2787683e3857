/*
 * Moves its node after a target, with a lag that grows with the target's speed. Follow starts
 * without lag, and each Track then compares the target's place with the one from the call before.
 * The stage holds a plain pointer to the camera from constructor to destructor.
 */
#include "engine/render/world/VirtualCamera.hpp"

#include "engine/render/world/Stage.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

const ComponentType<VirtualCamera> VirtualCameraType;

}  // namespace

VirtualCamera::VirtualCamera() : _stage(Stage::Shared()) {
    _stage._virtualCameras.push_back(this);
}

VirtualCamera::~VirtualCamera() {
    std::erase(_stage._virtualCameras, this);
}

void VirtualCamera::Read(const Attributes& attributes) {
    attributes("priority", Priority);
    attributes("lens", OrthographicSize);
    attributes("offset", FollowOffset);
    attributes("damping", Damping);
    attributes("max-lag", MaxLag);
    if (OrthographicSize <= 0) attributes.Fail("lens", "must be above zero");
}

void VirtualCamera::Follow(Node* target) {
    _target = target;
    _lag = {};
    // Zero seconds skips the smoothing but sets _lastGoal, or the next step would take the jump to
    // a new target for speed.
    Track(0);
}

void VirtualCamera::Track(float seconds) {
    if (!_target) return;
    const Vec2 goal = _target->WorldPosition();
    Vec2 lag;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis without damping keeps a lag of zero, and the division below is avoided.
        if (Damping[axis] <= 0) continue;
        if (seconds > 0) {
            // The exact answer for a target at a steady speed, so that uneven frames do not make the view shake.
            const float steadyLag = (goal[axis] - _lastGoal[axis]) / seconds * Damping[axis];
            // At 20 units a second and a damping of 0.5 the lag settles at 10.
            _lag[axis] = Lerp(_lag[axis], steadyLag, Damp(1 / Damping[axis], seconds));
        }
        lag[axis] = _lag[axis];
        // Bends the lag softly towards the limit: 10 with a limit of 5 gives about 4.8. The stored
        // _lag stays unlimited.
        if (const float limit = MaxLag ? (*MaxLag)[axis] : 0; limit > 0)
            lag[axis] = limit * std::tanh(lag[axis] / limit);
    }
    _lastGoal = goal;
    GetNode().SetWorldPosition(goal + (FollowOffset - lag));
}

}  // namespace velorun

#pragma once

#include <optional>

#include "engine/scene/Node.hpp"

namespace velorun {

class Stage;

/// A point of view that draws nothing itself. Its node follows a target, and the `CameraBrain` shows the one with the
/// highest priority. Do not put it beneath the brain's node, which moves.
///
/// In a template: `priority`, `lens` (the orthographic size), `offset`, `damping`, `max-lag`.
class VirtualCamera : public Component {
public:
    VirtualCamera();
    ~VirtualCamera() override;

    int Priority = 0;
    /// Half the height of the view, in metres.
    float OrthographicSize = 5;
    /// From the target to the middle of the view.
    Vec2 FollowOffset;
    /// How many seconds it trails the target by, on each axis. Zero is rigid.
    Vec2 Damping;
    /// The most metres that damping may leave it behind, on each axis. The limit is reached softly.
    std::optional<Vec2> MaxLag;

    /// Jumps to `target`, and follows it from then on. Null leaves the node where it is.
    void Follow(Node* target);
    Node* Target() const { return _target.Get(); }

protected:
    void Read(const Attributes& attributes) override;

private:
    friend class CameraBrain;

    void Track(float seconds);

    Stage& _stage;
    Handle<Node> _target;
    Vec2 _lastGoal;
    Vec2 _lag;
};

}  // namespace velorun

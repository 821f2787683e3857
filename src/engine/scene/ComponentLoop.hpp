#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace velorun {

/// Calls the components' hooks, in the order in which they were prepared, and carries out deferred destruction.
class ComponentLoop {
public:
    void QueuePrepare(Component& component) { _unprepared.emplace_back(component); }
    void Bury(std::unique_ptr<Node> node);

    void Prepare();
    void PhysicsStep() { Call(_stepping, &Component::PhysicsStep); }
    void Update() { Call(_updating, &Component::Update); }
    void LateUpdate() { Call(_late, &Component::LateUpdate); }
    void FinishDestruction();

    /// Whether a running component's hooks ask for the next frame.
    bool NeedsFrames() const;

private:
    using Components = std::vector<Handle<Component>>;

    static void Call(Components& components, void (Component::*hook)());

    Components _unprepared;
    Components _stepping;
    Components _updating;
    Components _late;
    std::vector<std::shared_ptr<Node>> _destroyed;
};

}  // namespace velorun

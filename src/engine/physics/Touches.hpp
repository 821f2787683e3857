#pragma once

#include <vector>

#include "engine/math/Vec2.hpp"
#include "engine/reactive/Handle.hpp"

class b2Body;

namespace velorun {

class Collider;

/// What a body touches from step to step, each collider once however many shapes touch it.
class Touches {
public:
    void Add(Collider& collider);

    /// Adds what `body` rests against, and the triggers that it is in or has passed through on its way of `travel`.
    void Gather(b2Body& body, Vec2 travel);

    /// Ends the step, giving what was not touched in the one before.
    std::vector<Handle<Collider>> TakeNew();

private:
    std::vector<Handle<Collider>> _now;
    std::vector<Handle<Collider>> _before;
};

}  // namespace velorun

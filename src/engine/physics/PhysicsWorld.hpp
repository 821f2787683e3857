#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2.hpp"
#include "engine/reactive/Handle.hpp"

class b2World;

namespace velorun {

class Collider;
class RigidBody;
class WheelJoint;

struct RayHit {
    Collider* Target;
    Vec2 Point;
    Vec2 Normal;
    float Distance;
};

/// The simulation that every `RigidBody`, `Collider` and `WheelJoint` is part of. Metres, kilograms, seconds, degrees.
class PhysicsWorld {
public:
    static constexpr float Gravity = 9.81F;

    /// The solver limits how far a body turns in one go, so a wheel needs this many to reach a racing speed.
    static constexpr int SubSteps = 8;

    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld();

    /// Layers are `Node::Layer` names, 32 at most. All collide until told otherwise; triggers see every layer.
    void IgnoreCollisions(std::string_view layer, std::string_view otherLayer);

    /// The nearest solid collider of `layer` along the ray. `direction` has length 1.
    std::optional<RayHit> Raycast(Vec2 from, Vec2 direction, float length, std::string_view layer);

    /// Solves one step, and then tells the bodies and the triggers what they met: a listener may do anything.
    void Step(float seconds);

    /// Puts every body's node this share of the way from its last pose to its present one.
    void Interpolate(float share);

    /// Whether anything is simulated, or waits to be.
    bool IsEmpty() const { return _bodies.empty() && _waitingColliders.empty() && _waitingJoints.empty(); }

    /// The wall-clock time spent inside the solver so far.
    double SolverSeconds() const { return _solverSeconds; }

private:
    friend class Collider;
    friend class RigidBody;
    friend class WheelJoint;
    class ContactRules;

    size_t LayerIndex(std::string_view layer);
    void BuildWaiting();
    void KeepOriginNear();

    std::unique_ptr<ContactRules> _rules;
    std::unique_ptr<b2World> _solver;
    /// The world point that the solver takes for zero.
    Vec2 _origin;

    std::vector<std::string> _layers;
    std::array<std::uint32_t, 32> _ignored{};

    /// Only the outermost bodies: each speaks for those attached to it.
    std::vector<RigidBody*> _bodies;
    std::vector<Handle<Collider>> _waitingColliders;
    std::vector<Handle<WheelJoint>> _waitingJoints;
    double _solverSeconds = 0;
};

}  // namespace velorun

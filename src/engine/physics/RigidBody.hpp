#pragma once

#include "engine/math/Transform.hpp"
#include "engine/physics/Touches.hpp"
#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/scene/Component.hpp"

class b2Body;

namespace velorun {

class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

/// Moves its node by physics, with the shape of the colliders at and below the node.
///
/// The body tells the simulated pose, which is what `PhysicsStep` code must read; the node is given a pose between
/// two steps on every frame, for drawing. Moving the node by hand is the same as `SetPose`.
///
/// Bodies below the node (wheels) are attached: they come along when it is placed or its type changes, never collide
/// with it, and report through its events.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    /// Raised after the step, once for the whole assembly, until it has left that collider again.
    ReactiveCommand<Handle<Collider>> TriggerEntered;
    ReactiveCommand<Handle<Collider>> CollisionEntered;

    BodyType Type() const;
    /// A body that turns static loses its motion.
    void SetType(BodyType type);

    float Mass() const { return _mass; }
    void SetMass(float kilograms);
    /// About the centre of mass, in kg m².
    void SetInertia(float inertia);
    void SetCenterOfMass(Vec2 local);

    /// The share of its velocity that the body loses in a second, roughly.
    float Drag() const;
    void SetDrag(float drag);
    void SetAngularDrag(float drag);

    Vec2 Position() const;
    /// Counter-clockwise, and not wrapped: it counts whole turns.
    float Rotation() const;
    Transform Pose() const { return Transform::From(Position(), Rotation()); }

    /// Jumps there, keeping its motion and meeting nothing on the way.
    void SetPose(Vec2 position, float degrees);
    /// Turns on the spot; unlike `SetPose`, this is drawn as motion.
    void TurnTo(float degrees);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// These act throughout the next step, and no longer.
    void AddForce(Vec2 newtons);
    void AddTorque(float newtonMetres);

private:
    friend class Collider;
    friend class PhysicsWorld;
    friend class WheelJoint;

    struct Placement {
        Vec2 Position;
        float Rotation = 0;

        bool operator==(const Placement&) const = default;
    };

    void Read(const Attributes& attributes) override;
    void Setup() override;
    void OnEnable() override;
    void OnDisable() override;

    RigidBody& Outermost();
    template <class Visit>
    void ForAssembly(Visit visit);

    void ApplyMass();
    void MoveAssembly(Vec2 position, float degrees);
    void FollowNode();
    void FinishStep();
    void ReportTouches();
    void PoseNodes(float share);

    PhysicsWorld& _world;
    b2Body* _body;
    std::vector<Handle<RigidBody>> _attached;
    Touches _touches;

    float _mass = 1;
    float _inertia = 1;
    Vec2 _centerOfMass;

    /// The poses after the last two steps, and what the node was last given.
    Placement _from;
    Placement _to;
    Placement _shown;
};

}  // namespace velorun

#pragma once

#include "engine/physics/RigidBody.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

class CircleCollider;
class PolygonCollider;
class WheelJoint;
struct CarShape;

/// One wheel of a car's template.
class CarWheel : public Component {
public:
    CarWheel();

    /// The joint's speed, in degrees a second, that rolls this wheel along at `kmh`.
    float ConvertToMotorSpeed(float kmh) const;
    /// The motor's torque for a car's acceleration value.
    float GetTorque(float acceleration) const;

    Child<RigidBody> Body;
    Child<CircleCollider> Tire;
    Child<WheelJoint> Joint;
    bool Grounded = false;
};

/// A car's body on its two wheels, and what they sense of the ground.
class Chassis : public Component {
public:
    Chassis();

    /// Gives the template one car's measurements, before it is set up.
    void Fit(const CarShape& shape);
    /// Takes a show car out of the simulation.
    void Park();

    /// Casts this step's rays.
    void Sense();
    bool IsGrounded() const { return Rear->Grounded || Front->Grounded; }
    bool IsOnBothWheels() const { return Rear->Grounded && Front->Grounded; }
    bool IsUpsideDown() const { return _upsideDown; }
    /// Over a hole it keeps its last value.
    float HeightFromGround() const { return _height; }

    /// The upright rectangle around the body, as simulated.
    Rect Bounds() const { return Body->Pose().Bounds(_bounds); }

    /// Lowers the car until a wheel all but touches the ground, if there is any.
    void Settle(Vec2 point);
    /// Scales the forward speed of the body and its wheels alike, so that the springs feel nothing.
    void ScaleForwardSpeed(float share);

    Child<RigidBody> Body;
    Child<CarWheel> Rear;
    Child<CarWheel> Front;

private:
    std::optional<float> DropToGround(Vec2 from, float reach) const;

    Child<PolygonCollider> _hull;
    Inject<PhysicsWorld> _physics;
    Rect _bounds;
    Vec2 _roof;
    float _height = 0;
    bool _upsideDown = false;
};

}  // namespace velorun

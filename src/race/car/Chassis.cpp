/*
 * Holds a car's simulated body and wheels and answers what they sense of the ground. `Fit` gives
 * them their measurements, `Sense` casts the rays once a step, and the ground queries return those
 * stored results until the next call. `Settle` casts rays of its own.
 */
#include "race/car/Chassis.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/WheelJoint.hpp"
#include "race/car/CarShape.hpp"

namespace velorun {
namespace {

const ComponentType<CarWheel> CarWheelType;
const ComponentType<Chassis> ChassisType;

// The motors were measured on a standard tyre.
constexpr float StandardDiameter = 0.94F;
constexpr float MotorSpeedPerKmh = 36.185F;
constexpr float TorquePerAcceleration = 43;

constexpr float WheelReach = 0.3F;
constexpr float RoofReach = 0.5F;
/// A roof that lies on the road may be a little below its surface, from where a ray would miss it.
constexpr float RoofSink = 0.3F;
constexpr float SettledGap = 0.1F;

void FitWheel(CarWheel& wheel, const CarShape::Wheel& shape) {
    wheel.GetNode().Position = shape.Center;
    wheel.Tire->Radius = shape.Radius;
}

}  // namespace

CarWheel::CarWheel() : Body(*this, "."), Tire(*this, "."), Joint(*this, ".") {}

float CarWheel::ConvertToMotorSpeed(float kmh) const {
    // A standard tyre at scale 1 gets about 34 degrees a second for each km/h, and one twice as
    // wide gets half of that.
    return StandardDiameter / (2 * Tire->Radius / StandardDiameter * GetNode().Scale.x) * MotorSpeedPerKmh * kmh;
}

float CarWheel::GetTorque(float acceleration) const {
    // Torque grows with the diameter, so a larger wheel pushes at its rim as hard as a small one.
    return 2 * Tire->Radius * GetNode().Scale.x * TorquePerAcceleration * acceleration;
}

Chassis::Chassis() : Body(*this, "."), Rear(*this, "rear-wheel"), Front(*this, "front-wheel"), _hull(*this, ".") {}

void Chassis::Fit(const CarShape& shape) {
    FitWheel(*Rear, shape.Rear);
    FitWheel(*Front, shape.Front);
    _hull->Points = shape.Outline;
    _bounds = shape.Bounds;
    _roof = shape.Roof;
    // Applies to the whole layer, so other cars on it are passed through as well.
    _physics->IgnoreCollisions(GetNode().Layer, GetNode().Layer);
}

void Chassis::Park() {
    for (RigidBody* body : GetNode().GetAllInChildren<RigidBody>()) body->SetEnabled(false);
    for (Collider* collider : GetNode().GetAllInChildren<Collider>()) collider->SetEnabled(false);
    for (WheelJoint* joint : GetNode().GetAllInChildren<WheelJoint>()) joint->SetEnabled(false);
}

void Chassis::Sense() {
    for (CarWheel* wheel : {Rear.Get(), Front.Get()}) {
        // The ray starts at the hub, so a tyre up to 0.3 metres above the road still counts as
        // grounded.
        wheel->Grounded = DropToGround(wheel->Body->Position(), wheel->Tire->Radius + WheelReach).has_value();
    }
    _height = DropToGround(Bounds().min, PhysicsWorld::Unlimited).value_or(_height);
    // The start is raised in world space, whichever way the car lies, and the reach is lengthened
    // to match: the road may be 0.5 metres below the roof.
    _upsideDown = DropToGround(Body->Pose().Point(_roof) + Vec2{0, RoofSink}, RoofSink + RoofReach).has_value();
}

void Chassis::Settle(Vec2 point) {
    float drop = PhysicsWorld::Unlimited;
    for (const CarWheel* wheel : {Rear.Get(), Front.Get()}) {
        const Vec2 corner = wheel->Body->Position() - Vec2{1, 1} * wheel->Tire->Radius;
        // Passing the first drop as the reach lets the second wheel find only nearer ground, so
        // the smaller drop wins.
        drop = DropToGround(corner, drop).value_or(drop);
    }
    // The drop is measured from where the wheels are now, so the body should already be at
    // `point`.
    if (drop != PhysicsWorld::Unlimited) Body->SetPose({point.x, point.y - drop + SettledGap}, Body->Rotation());
}

void Chassis::ScaleForwardSpeed(float share) {
    for (RigidBody* body : {Body.Get(), Rear->Body.Get(), Front->Body.Get()}) {
        const Vec2 velocity = body->Velocity();
        body->SetVelocity({velocity.x * share, velocity.y});
    }
}

std::optional<float> Chassis::DropToGround(Vec2 from, float reach) const {
    const auto hit = _physics->Raycast(from, {0, -1}, reach, "Ground");
    return hit ? std::optional(hit->Distance) : std::nullopt;
}

}  // namespace velorun

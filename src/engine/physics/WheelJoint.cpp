/*
 * Hangs a wheel body on the chassis above it through a Box2D wheel joint. Enabling merely queues
 * the component with the world; `Build` makes the joint later, when both bodies can be looked up
 * and measured. The motor setting is kept here as well as in the joint, so it can be set before
 * the joint exists and outlasts its removal.
 */
#include "engine/physics/WheelJoint.hpp"

#include <utility>

#include "engine/physics/Box2dTypes.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

const ComponentType<WheelJoint> WheelJointType;

}  // namespace

WheelJoint::WheelJoint() : _world(*Inject<PhysicsWorld>()) {}

void WheelJoint::Read(const Attributes& attributes) {
    attributes("frequency", Frequency);
    attributes("damping", DampingRatio);
    attributes("travel", Travel);
}

void WheelJoint::OnEnable() {
    _world._waitingJoints.emplace_back(this);
}

void WheelJoint::OnDisable() {
    // Clearing the pointer lets a later `Build` create a new joint.
    if (_joint) _world._solver->DestroyJoint(std::exchange(_joint, nullptr));
}

void WheelJoint::Build() {
    // A repeated call, or one that comes after the component stopped running, does nothing.
    if (_joint || !IsRunning()) return;
    const auto* wheel = GetNode().Get<RigidBody>();
    const auto* chassis = GetNode().Parent()->GetInParents<RigidBody>();
    if (!wheel || !chassis) throw std::logic_error("a wheel joint needs a body on its node and another above it");
    // Measured at the first build alone, in the chassis's own coordinates. A joint rebuilt later
    // reuses it, so a wheel that was off its place by then does not get a new rest position.
    if (!_anchor) _anchor = FromBox2d(chassis->_body->GetLocalPoint(wheel->_body->GetPosition()));

    b2WheelJointDef definition;
    definition.bodyA = chassis->_body;
    definition.bodyB = wheel->_body;
    definition.localAnchorA = ToBox2d(*_anchor);
    definition.localAxisA = {0, 1};
    definition.enableLimit = true;
    definition.lowerTranslation = -Travel;
    definition.upperTranslation = Travel;

    // The spring works on the reduced mass of the pair: a wheel of 1 kg and a chassis of 4 kg give
    // 0.8 kg. At 6 Hz that is about 37.7 rad/s, so the stiffness is about 1137 N/m.
    const float mass = wheel->Mass() * chassis->Mass() / (wheel->Mass() + chassis->Mass());
    const float radiansPerSecond = 2 * Pi * Frequency;
    definition.stiffness = mass * radiansPerSecond * radiansPerSecond;
    definition.damping = 2 * mass * DampingRatio * radiansPerSecond;

    _joint = static_cast<b2WheelJoint*>(_world._solver->CreateJoint(&definition));
    // Hands over a motor that was set while there was no joint.
    SetMotor(_motor);
}

void WheelJoint::SetMotor(std::optional<WheelMotor> motor) {
    _motor = motor;
    if (!_joint) return;
    _joint->EnableMotor(motor.has_value());
    if (!motor) return;
    _joint->SetMotorSpeed(Radians(motor->Speed));
    _joint->SetMaxMotorTorque(motor->MaxTorque);
}

}  // namespace velorun

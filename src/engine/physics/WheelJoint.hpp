#pragma once

#include <optional>

#include "engine/math/Vec2.hpp"
#include "engine/scene/Component.hpp"

class b2WheelJoint;

namespace velorun {

class PhysicsWorld;

struct WheelMotor {
    /// Degrees a second against the chassis, counter-clockwise: a negative speed drives to the right.
    float Speed = 0;
    float MaxTorque = 0;

    bool operator==(const WheelMotor&) const = default;
};

/// Hangs its node's `RigidBody` on a spring from the nearest body above it. The wheel's place and both masses are
/// taken at the first step or ray after it is switched on.
class WheelJoint : public Component {
public:
    WheelJoint();

    /// The spring, in hertz and as a share of critical damping, and how far the wheel may move either way.
    float Frequency = 6;
    float DampingRatio = 0.7F;
    float Travel = 0.2F;

    /// Without a motor the wheel rolls freely.
    void SetMotor(std::optional<WheelMotor> motor);
    const std::optional<WheelMotor>& Motor() const { return _motor; }

private:
    friend class PhysicsWorld;

    void Read(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void Build();

    PhysicsWorld& _world;
    b2WheelJoint* _joint = nullptr;
    std::optional<Vec2> _anchor;
    std::optional<WheelMotor> _motor;
};

}  // namespace velorun

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

/// Keeps a racing car's shadow on the road beneath it, fainter the higher it flies. A show car's stays where it is.
class CarShadow : public Component {
    static constexpr float Reach = 16;

    void Prepare() override { SetEnabled(GetNode().GetInParents<RigidBody>()->IsEnabled()); }

    void LateUpdate() override {
        Node& shadow = GetNode();
        const Node& car = *shadow.Parent();
        const auto road = _physics->Raycast(car.WorldPosition(), {0, -1}, Reach, "Ground");
        shadow.Alpha = road ? 1 - road->Distance / Reach : 0;
        if (!road) return;
        shadow.SetWorldPosition(road->Point);
        shadow.Rotation = Degrees(std::atan2(-road->Normal.x, road->Normal.y)) - car.WorldRotation();
    }

    /// It follows the car, which moves only with frames of its own.
    bool NeedsFrames() const override { return false; }

    Inject<PhysicsWorld> _physics;
};

const ComponentType<CarShadow> CarShadowType;

}  // namespace
}  // namespace velorun

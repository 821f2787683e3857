/*
 * Runs the solver and carries poses and touches between it and the components. A step builds what
 * is waiting, takes over nodes moved from outside, recentres the origin, solves in substeps,
 * records the new poses and only then raises events. Solver coordinates are world coordinates less
 * `_origin`, so whatever crosses that border must add or subtract it.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <chrono>
#include <utility>

#include "engine/physics/Box2dTypes.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelJoint.hpp"

namespace velorun {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr float LongestRay = 1000;

/// A power of two, so that moving the origin rounds nothing near it.
constexpr float OriginGrid = 512;

}  // namespace

class PhysicsWorld::ContactRules : public b2ContactFilter, public b2ContactListener {
public:
    explicit ContactRules(const PhysicsWorld& world) : _world(world) {}

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        const Collider& one = ColliderOf(*first);
        const Collider& other = ColliderOf(*second);
        // Parts of one assembly share a `Body`, so they pass through each other; two standing
        // colliders both have null and match too. For layers 0 and 3, `_ignored[0]` is 8 when they
        // ignore each other, and 8 >> 3 & 1 is 1.
        return !one.IsTrigger && !other.IsTrigger && one.Body() != other.Body() &&
               (_world._ignored[one._layer] >> other._layer & 1) == 0;
    }

    // A bounce may be over before the step is.
    void BeginContact(b2Contact* contact) override {
        // The solver is locked during this call, so the touch is just noted here, on both sides,
        // and reported by `Step` later.
        Collider& one = ColliderOf(*contact->GetFixtureA());
        Collider& other = ColliderOf(*contact->GetFixtureB());
        if (one.Body()) one.Body()->_touches.Add(other);
        if (other.Body()) other.Body()->_touches.Add(one);
    }

private:
    const PhysicsWorld& _world;
};

PhysicsWorld::PhysicsWorld()
    : _rules(std::make_unique<ContactRules>(*this)), _solver(std::make_unique<b2World>(b2Vec2(0, -Gravity))) {
    _solver->SetContactFilter(_rules.get());
    _solver->SetContactListener(_rules.get());
    // Forces must last through all the substeps, so `Step` clears them itself.
    _solver->SetAutoClearForces(false);
    _solver->SetAllowSleeping(false);
}

// Defined here because the owned types are incomplete in the header.
PhysicsWorld::~PhysicsWorld() = default;

size_t PhysicsWorld::LayerIndex(std::string_view layer) {
    const size_t index = std::ranges::find(_layers, layer) - _layers.begin();
    // Reached by a 33rd name, as an unknown layer gets the index after the last. Each index must
    // fit a bit of the 32-bit masks.
    if (index == _ignored.size()) throw std::logic_error("too many physics layers");
    if (index == _layers.size()) _layers.emplace_back(layer);
    return index;
}

void PhysicsWorld::IgnoreCollisions(std::string_view layer, std::string_view otherLayer) {
    const size_t one = LayerIndex(layer);
    const size_t other = LayerIndex(otherLayer);
    _ignored[one] |= 1U << other;
    _ignored[other] |= 1U << one;
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec2 from, Vec2 direction, float length, std::string_view layer) {
    struct Nearest : b2RayCastCallback {
        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2& normal, float share) override {
            Collider& collider = ColliderOf(*fixture);
            // -1 makes the solver pass over this fixture and go on with the ray as it was.
            if (collider.IsTrigger || collider._layer != Layer) return -1;
            Hit = {&collider, {}, FromBox2d(normal), share * Length};
            // Cuts the ray off at this hit, so later reports can only be nearer and the last one
            // kept is the nearest.
            return share;
        }

        size_t Layer = 0;
        float Length = 0;
        std::optional<RayHit> Hit;
    } nearest;
    if (length <= 0) return {};

    // Lets a ray meet colliders that were switched on since the last step.
    BuildWaiting();
    nearest.Layer = LayerIndex(layer);
    nearest.Length = std::min(length, LongestRay);
    const Vec2 start = from - _origin;
    _solver->RayCast(&nearest, ToBox2d(start), ToBox2d(start + direction * nearest.Length));
    if (nearest.Hit) nearest.Hit->Point = from + direction * nearest.Hit->Distance;
    return nearest.Hit;
}

void PhysicsWorld::Step(float seconds) {
    BuildWaiting();
    if (_bodies.empty()) return;
    for (RigidBody* body : _bodies) body->FollowNode();
    KeepOriginNear();

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < SubSteps; ++i) _solver->Step(seconds / SubSteps, VelocityIterations, PositionIterations);
    _solver->ClearForces();
    _solverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Every body has its new pose before the first listener runs.
    for (RigidBody* body : _bodies) body->FinishStep();
    // Listeners may switch bodies off or destroy them, which changes `_bodies`, so the loop runs
    // over a copy made of handles.
    for (const auto& body : std::vector<Handle<RigidBody>>(_bodies.begin(), _bodies.end())) {
        if (body) body->ReportTouches();
    }
}

void PhysicsWorld::Interpolate(float share) {
    for (RigidBody* body : _bodies) {
        // Must come first, or `PoseNodes` would overwrite a move made from outside since the last
        // pose.
        body->FollowNode();
        body->PoseNodes(share);
    }
}

void PhysicsWorld::BuildWaiting() {
    // The list is emptied before the loop, so a collider queued during it waits for the next
    // round. Colliders go before joints.
    for (const auto& collider : std::exchange(_waitingColliders, {})) {
        if (collider) collider->Build();
    }
    for (const auto& joint : std::exchange(_waitingJoints, {})) {
        if (joint) joint->Build();
    }
}

// 50 km out a float moves in jumps of 4 mm, about the solver's whole tolerance. So its origin follows what moves.
void PhysicsWorld::KeepOriginNear() {
    float sum = 0;
    int count = 0;
    for (const RigidBody* body : _bodies) {
        if (body->Type() != BodyType::Dynamic) continue;
        sum += body->Position().x - _origin.x;
        ++count;
    }
    // Rounds towards zero: a mean of 700 m from the origin shifts it by 512, one of 500 not at
    // all, and one of -700 by -512.
    const float shift = count == 0 ? 0 : std::trunc(sum / static_cast<float>(count) / OriginGrid) * OriginGrid;
    if (shift == 0) return;
    _solver->ShiftOrigin({shift, 0});
    // The solver has taken the shift off its positions, so adding it here leaves world positions
    // as they were.
    _origin.x += shift;
}

}  // namespace velorun

/*
 * Turns colliders into fixtures of the solver. `Refresh` drops the old shapes and queues the
 * collider with the world, whose next step or ray calls `Build`. That picks the body to hang on,
 * works out the map into its space and has the subclass's `AddShapes` make the shapes. `_host` is
 * set just while the collider is built, and tells `Build` and `Remove` whether there is anything
 * to do.
 */
#include "engine/physics/Collider.hpp"

#include <utility>

#include "engine/physics/Box2dTypes.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

const ComponentType<CircleCollider> CircleColliderType;
const ComponentType<BoxCollider> BoxColliderType;
const ComponentType<PolygonCollider> PolygonColliderType;
const ComponentType<ChainCollider> ChainColliderType;

/// The solver cannot tell closer points apart.
constexpr float ShortestEdge = 0.02F;

/// Counter-clockwise, by walking the lower side and then the upper.
std::vector<b2Vec2> ConvexHull(std::vector<b2Vec2> points) {
    std::ranges::sort(points, {}, [](b2Vec2 point) { return std::pair(point.x, point.y); });
    std::vector<b2Vec2> hull;
    for (int side = 0; side < 2 && !points.empty(); ++side) {
        const size_t first = hull.size();
        for (const b2Vec2 point : points) {
            // Drops the last corner while the path turns right there or runs almost straight.
            // Counting from `first` keeps the upper side from eating into the finished lower one.
            while (hull.size() >= first + 2 &&
                   b2Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) < ShortestEdge * ShortestEdge) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The end of one side is the start of the other, so it is left to that one. A single point
        // thus gives an empty hull.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

}  // namespace

Collider::Collider() : _world(*Inject<PhysicsWorld>()) {}

void Collider::Read(const Attributes& attributes) {
    attributes("trigger", IsTrigger);
    attributes("friction", Friction);
    attributes("offset", Offset);
}

// Two calls before a step queue the collider twice, but the second `Build` finds `_host` set and
// returns.
void Collider::Refresh() {
    Remove();
    _world._waitingColliders.emplace_back(this);
}

void Collider::Build() {
    if (_host || !IsRunning()) return;
    const Node& node = GetNode();
    _layer = _world.LayerIndex(node.Layer);
    _nearest = node.GetInParents<RigidBody>();
    _outermost = _nearest ? &_nearest->Outermost() : nullptr;

    Transform toBody = Transform::From(Offset);
    if (_nearest) {
        const Node& top = _nearest->GetNode();
        // Takes in the nodes between the collider and its body, but not the body's own node, whose
        // place and turn the solver holds.
        for (const Node* part = &node; part != &top; part = part->Parent()) toBody = part->LocalTransform() * toBody;
        // A solver body has no scale, so the shapes must carry it.
        toBody = Transform::From({}, 0, top.WorldTransform().Scale()) * toBody;
        _host = _nearest->_body;
    } else {
        toBody = node.WorldTransform() * toBody;
        b2BodyDef definition;
        // The place goes to the body and is taken out of `toBody`, or it would count twice. Turn
        // and scale stay in the shapes.
        definition.position = ToBox2d(std::exchange(toBody.origin, {}) - _world._origin);
        _host = _world._solver->CreateBody(&definition);
    }
    AddShapes(toBody);
}

void Collider::Remove() {
    b2Body* host = std::exchange(_host, nullptr);
    if (!host) return;
    // Without a rigid body, the host was made in `Build` for this collider alone, and its fixtures
    // go with it.
    if (!_nearest) return _world._solver->DestroyBody(host);

    for (b2Fixture* next = host->GetFixtureList(); next;) {
        b2Fixture* fixture = std::exchange(next, next->GetNext());
        if (&ColliderOf(*fixture) == this) host->DestroyFixture(fixture);
    }
    _nearest->ApplyMass();
}

void Collider::AddShape(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = Friction;
    definition.isSensor = IsTrigger;
    // `ColliderOf` reads this back in the contact rules and the ray cast, so no fixture may go
    // without it.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _host->CreateFixture(&definition);
}

void Collider::AddHull(std::span<const Vec2> points, const Transform& toBody) {
    std::vector<b2Vec2> hull;
    for (const Vec2 point : points) hull.push_back(ToBox2d(toBody.Point(point)));
    // Taken after the mapping, since a mirroring scale would reverse the order of a finished hull.
    hull = ConvexHull(std::move(hull));

    // A shape has few corners, so a rounder hull is cut into a fan.
    while (hull.size() >= 3) {
        const int count = std::min(static_cast<int>(hull.size()), b2_maxPolygonVertices);
        b2PolygonShape shape;
        shape.Set(hull.data(), count);
        AddShape(shape);
        // Keeps the first corner and the last one used, as the next piece shares that edge. With 8
        // to a shape, 12 corners give a piece of 8, leave 6 for a second, and then 2, which ends
        // the loop.
        hull.erase(hull.begin() + 1, hull.begin() + count - 1);
    }
}

void CircleCollider::Read(const Attributes& attributes) {
    Collider::Read(attributes);
    attributes("radius", Radius);
}

void CircleCollider::AddShapes(const Transform& toBody) {
    b2CircleShape shape;
    shape.m_p = ToBox2d(toBody.origin);
    shape.m_radius = Radius * toBody.Scale().x;
    AddShape(shape);
}

void BoxCollider::Read(const Attributes& attributes) {
    Collider::Read(attributes);
    attributes("box", Size);
}

void BoxCollider::AddShapes(const Transform& toBody) {
    const Vec2 half = Size / 2;
    AddHull(std::array{-half, Vec2{half.x, -half.y}, half, Vec2{-half.x, half.y}}, toBody);
}

void OutlineCollider::Read(const Attributes& attributes) {
    Collider::Read(attributes);
    std::vector<float> numbers;
    attributes("points", numbers);
    if (numbers.size() % 2 != 0) attributes.Fail("points", "needs an x and a y for each");
    for (size_t i = 0; i < numbers.size(); i += 2) Points.push_back({numbers[i], numbers[i + 1]});
}

void PolygonCollider::AddShapes(const Transform& toBody) {
    AddHull(Points, toBody);
}

void ChainCollider::AddShapes(const Transform& toBody) {
    // The solver's chains face to the right of their direction.
    std::vector<b2Vec2> line;
    for (auto point = Points.rbegin(); point != Points.rend(); ++point) {
        const b2Vec2 next = ToBox2d(toBody.Point(*point));
        // The solver does not accept chain edges of almost no length, so points too close to the
        // last one kept are left out.
        if (line.empty() || b2Distance(line.back(), next) > ShortestEdge) line.push_back(next);
    }
    if (line.size() < 2) return;

    // The ends are taken to run straight on, into the next piece of ground.
    b2ChainShape shape;
    // Each end is mirrored through its neighbour: a line that starts (3, 0), (2, 0) gets (4, 0)
    // before it.
    shape.CreateChain(line.data(), static_cast<int>(line.size()), 2 * line[0] - line[1],
                      2 * line.back() - line[line.size() - 2]);
    AddShape(shape);
}

}  // namespace velorun

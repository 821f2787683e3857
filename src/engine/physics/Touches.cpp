/*
 * Gathers the colliders that a body touches during a step and picks out those that were not
 * touched in the step before. `Gather` fills the current list from the solver's contacts and from
 * a sweep of each solid fixture over the triggers on its way. `TakeNew` must come after all the
 * gathering of a step, since it compares the two lists and then starts an empty one.
 */
#include "engine/physics/Touches.hpp"

#include <box2d/b2_distance.h>

#include "engine/physics/Box2dTypes.hpp"
#include "engine/physics/Collider.hpp"

namespace velorun {
namespace {

bool Holds(const std::vector<Handle<Collider>>& colliders, const Collider* collider) {
    return std::ranges::find(colliders, collider, &Handle<Collider>::Get) != colliders.end();
}

/// Whether `moving` overlaps the trigger, or did anywhere along the straight line that brought it here.
bool Meets(b2Fixture& moving, b2Vec2 travel, b2Fixture& trigger) {
    b2ShapeCastInput cast;
    cast.transformA = trigger.GetBody()->GetTransform();
    cast.transformB = moving.GetBody()->GetTransform();
    if (b2TestOverlap(trigger.GetShape(), 0, moving.GetShape(), 0, cast.transformA, cast.transformB)) return true;

    cast.proxyA.Set(trigger.GetShape(), 0);
    cast.proxyB.Set(moving.GetShape(), 0);
    // The body already stands at the end of its way, so the cast runs backwards: at x = 5 after a
    // travel of 3, it covers 5 down to 2.
    cast.translationB = -travel;
    b2ShapeCastOutput hit;
    return b2ShapeCast(&hit, &cast);
}

/// Sweeping finds a trigger at any speed, and for kinematic bodies too; the solver's sensors do neither.
class TriggerSweep : public b2QueryCallback {
public:
    TriggerSweep(b2Fixture& moving, b2Vec2 travel, Touches& touches)
        : _moving(moving), _travel(travel), _touches(touches) {}

    void Run() {
        b2Body& body = *_moving.GetBody();
        b2AABB swept;
        _moving.GetShape()->ComputeAABB(&swept, body.GetTransform(), 0);
        // The box spans both the start and the end of the way. The query yields mere candidates by
        // their boxes; `Meets` decides.
        swept.Combine({swept.lowerBound - _travel, swept.upperBound - _travel});
        body.GetWorld()->QueryAABB(this, swept);
    }

private:
    bool ReportFixture(b2Fixture* other) override {
        if (other->IsSensor() && Meets(_moving, _travel, *other)) _touches.Add(ColliderOf(*other));
        // Returning false would end the query at the first candidate and lose the other triggers.
        return true;
    }

    b2Fixture& _moving;
    b2Vec2 _travel;
    Touches& _touches;
};

}  // namespace

void Touches::Add(Collider& collider) {
    if (!Holds(_now, &collider)) _now.emplace_back(collider);
}

void Touches::Gather(b2Body& body, Vec2 travel) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        // The body may be on either side of a contact, so the other fixture has to be looked up.
        b2Fixture* other = contact.GetFixtureA()->GetBody() == &body ? contact.GetFixtureB() : contact.GetFixtureA();
        // Box2D keeps a contact as soon as the bounding boxes overlap, before the shapes
        // themselves meet.
        if (contact.IsTouching()) Add(ColliderOf(*other));
    }
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (!fixture->IsSensor()) TriggerSweep(*fixture, ToBox2d(travel), *this).Run();
    }
}

std::vector<Handle<Collider>> Touches::TakeNew() {
    std::vector<Handle<Collider>> fresh;
    for (const auto& collider : _now) {
        if (!Holds(_before, collider.Get())) fresh.push_back(collider);
    }
    // With A before and A, B now, B is returned and both are remembered. If A is then missing for
    // one step, it counts as new when it comes back.
    _before.swap(_now);
    _now.clear();
    return fresh;
}

}  // namespace velorun

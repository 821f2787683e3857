#pragma once

#include <span>

#include "engine/math/Transform.hpp"
#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/scene/Node.hpp"

class b2Body;
class b2Shape;

namespace velorun {

class PhysicsWorld;
class RigidBody;

/// A shape that belongs to the nearest `RigidBody` at or above its node, or else stands still. Its tag and layer are
/// its node's.
///
/// It takes its settings and its place at the first step or ray after it is switched on. After a later change to
/// either, call `Refresh`.
class Collider : public Component {
public:
    Collider();

    /// Bodies pass through a trigger, and both are told.
    bool IsTrigger = false;
    float Friction = 1;
    Vec2 Offset;

    /// A body has begun to touch this collider. Raised after the step, and after the body's own event.
    ReactiveCommand<Handle<RigidBody>> Entered;

    bool HasTag(std::string_view tag) const { return GetNode().Tag == tag; }
    /// The outermost body that this is part of, or null.
    RigidBody* Body() const { return _outermost; }

    void Refresh();

protected:
    void Read(const Attributes& attributes) override;

    void AddShape(const b2Shape& shape);
    /// Adds the convex hull of `points`.
    void AddHull(std::span<const Vec2> points, const Transform& toBody);

private:
    friend class PhysicsWorld;

    virtual void AddShapes(const Transform& toBody) = 0;

    void OnEnable() override { Refresh(); }
    void OnDisable() override { Remove(); }
    void Build();
    void Remove();

    PhysicsWorld& _world;
    RigidBody* _nearest = nullptr;
    RigidBody* _outermost = nullptr;
    b2Body* _host = nullptr;
    size_t _layer = 0;
};

class CircleCollider : public Collider {
public:
    float Radius = 0.5F;

private:
    void Read(const Attributes& attributes) override;
    void AddShapes(const Transform& toBody) override;
};

class BoxCollider : public Collider {
public:
    /// The attribute is "box", since "size" would put the node on a canvas.
    Vec2 Size{1, 1};

private:
    void Read(const Attributes& attributes) override;
    void AddShapes(const Transform& toBody) override;
};

/// A collider drawn through points, which a template lists as "x y x y ...".
class OutlineCollider : public Collider {
public:
    std::vector<Vec2> Points;

private:
    void Read(const Attributes& attributes) override;
};

/// The convex hull of three or more points.
class PolygonCollider : public OutlineCollider {
    void AddShapes(const Transform& toBody) override;
};

/// A surface with no seams to trip on, for ground. Running left to right, it is solid from above only.
class ChainCollider : public OutlineCollider {
    void AddShapes(const Transform& toBody) override;
};

}  // namespace velorun

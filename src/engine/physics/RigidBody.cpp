/*
 * Ties a node to a solver body, and nested bodies into one assembly led by the outermost. Only
 * that one is in the world's list; it moves, poses and collects touches for the rest through
 * `ForAssembly`. `_from` and `_to` are the world poses around the last step, between which
 * `PoseNodes` places the nodes. `_shown` is the local pose last seen or written, and a node that
 * differs from it has been moved from outside.
 */
#include "engine/physics/RigidBody.hpp"

#include "engine/physics/Box2dTypes.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

const ComponentType<RigidBody> RigidBodyType;

static_assert(int(BodyType::Static) == b2_staticBody && int(BodyType::Kinematic) == b2_kinematicBody &&
              int(BodyType::Dynamic) == b2_dynamicBody);

}  // namespace

// `_attached` is filled on the outermost body alone, so a call on an inner one visits just itself.
// Attached bodies that are gone are skipped.
template <class Visit>
void RigidBody::ForAssembly(Visit visit) {
    visit(*this);
    for (const auto& attached : _attached) {
        if (RigidBody* body = attached.Get()) visit(*body);
    }
}

RigidBody::RigidBody() : _world(*Inject<PhysicsWorld>()) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // It has no place yet: `Setup` gives it one and `OnEnable` lets it take part.
    definition.enabled = false;
    _body = _world._solver->CreateBody(&definition);
}

RigidBody::~RigidBody() {
    _world._solver->DestroyBody(_body);
}

void RigidBody::Read(const Attributes& attributes) {
    BodyType type = BodyType::Dynamic;
    float drag = 0;
    float angularDrag = 0;
    attributes("type", type);
    attributes("mass", _mass);
    attributes("inertia", _inertia);
    attributes("center-of-mass", _centerOfMass);
    attributes("drag", drag);
    attributes("angular-drag", angularDrag);
    if (_mass <= 0 || _inertia <= 0) attributes.Fail(_mass <= 0 ? "mass" : "inertia", "must be above 0");
    // `SetType` applies the mass as well, so mass, inertia and centre must be read and checked by
    // now.
    SetType(type);
    SetDrag(drag);
    SetAngularDrag(angularDrag);
}

void RigidBody::Setup() {
    const Node& node = GetNode();
    // Both poses start out equal, so the node does not glide in from zero.
    _from = _to = {node.WorldPosition(), node.WorldRotation()};
    _shown = {node.Position, node.Rotation};
    _body->SetTransform(ToBox2d(_to.Position - _world._origin), Radians(_to.Rotation));
    ApplyMass();
    if (RigidBody& outermost = Outermost(); &outermost != this) outermost._attached.emplace_back(this);
}

void RigidBody::OnEnable() {
    _body->SetEnabled(true);
    if (&Outermost() == this) _world._bodies.push_back(this);
}

void RigidBody::OnDisable() {
    _body->SetEnabled(false);
    std::erase(_world._bodies, this);
}

RigidBody& RigidBody::Outermost() {
    const Node* parent = GetNode().Parent();
    RigidBody* outer = parent ? parent->GetInParents<RigidBody>() : nullptr;
    // The search starts at the parent because it would otherwise find this body again.
    return outer ? outer->Outermost() : *this;
}

BodyType RigidBody::Type() const {
    return static_cast<BodyType>(_body->GetType());
}

void RigidBody::SetType(BodyType type) {
    ForAssembly([type](RigidBody& body) {
        body._body->SetType(static_cast<b2BodyType>(type));
        body.ApplyMass();
    });
}

void RigidBody::SetMass(float kilograms) {
    _mass = kilograms;
    ApplyMass();
}

void RigidBody::SetInertia(float inertia) {
    _inertia = inertia;
    ApplyMass();
}

void RigidBody::SetCenterOfMass(Vec2 local) {
    _centerOfMass = local;
    ApplyMass();
}

// The solver works the mass out anew from the shapes whenever they or the type change, so this follows each of those.
void RigidBody::ApplyMass() {
    // The solver wants the inertia about the body's origin, not about the centre of mass. With
    // mass 10, inertia 2 and centre (0.3, 0.4) that is 2 + 10 * 0.25 = 4.5. It ignores the call
    // unless the body is dynamic.
    const b2MassData mass{_mass, ToBox2d(_centerOfMass), _inertia + _mass * _centerOfMass.Dot(_centerOfMass)};
    _body->SetMassData(&mass);
}

float RigidBody::Drag() const {
    return _body->GetLinearDamping();
}
void RigidBody::SetDrag(float drag) {
    _body->SetLinearDamping(drag);
}
void RigidBody::SetAngularDrag(float drag) {
    _body->SetAngularDamping(drag);
}
Vec2 RigidBody::Position() const {
    return FromBox2d(_body->GetPosition()) + _world._origin;
}
// Full turns are kept, not wrapped, so going from 350 to 370 blends forwards.
float RigidBody::Rotation() const {
    return Degrees(_body->GetAngle());
}
Vec2 RigidBody::Velocity() const {
    return FromBox2d(_body->GetLinearVelocity());
}
void RigidBody::SetVelocity(Vec2 velocity) {
    _body->SetLinearVelocity(ToBox2d(velocity));
}
float RigidBody::AngularVelocity() const {
    return Degrees(_body->GetAngularVelocity());
}
void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    _body->SetAngularVelocity(Radians(degreesPerSecond));
}
// Acts through all substeps of the next solved step, which then clears it.
void RigidBody::AddForce(Vec2 newtons) {
    _body->ApplyForceToCenter(ToBox2d(newtons), true);
}
void RigidBody::AddTorque(float newtonMetres) {
    _body->ApplyTorque(newtonMetres, true);
}

// A jump: both poses are set to the new place, so nothing is blended, and the nodes follow at
// once. Velocities stay as they are.
void RigidBody::SetPose(Vec2 position, float degrees) {
    MoveAssembly(position - _world._origin, degrees);
    ForAssembly([](RigidBody& body) { body._from = body._to = {body.Position(), body.Rotation()}; });
    PoseNodes(1);
}

// Unlike `SetPose` this leaves `_from` and `_to` alone, so the nodes blend into the turn after the
// next step.
void RigidBody::TurnTo(float degrees) {
    MoveAssembly(FromBox2d(_body->GetPosition()), degrees);
}

void RigidBody::MoveAssembly(Vec2 position, float degrees) {
    // A copy, because the first body visited is this one, and the others still need its old pose.
    const b2Transform before = _body->GetTransform();
    const b2Transform after(ToBox2d(position), b2Rot(Radians(degrees)));
    const float turn = Radians(degrees) - _body->GetAngle();
    ForAssembly([&](RigidBody& member) {
        b2Body& body = *member._body;
        // Each part keeps its place relative to the outermost. When that goes from (2, 0) to (10,
        // 5) with a quarter turn, a part at (3, 0) lands on (10, 6).
        body.SetTransform(b2Mul(after, b2MulT(before, body.GetPosition())), body.GetAngle() + turn);
    });
}

void RigidBody::FollowNode() {
    const Node& node = GetNode();
    if (_shown != Placement{node.Position, node.Rotation}) SetPose(node.WorldPosition(), node.WorldRotation());
}

void RigidBody::FinishStep() {
    ForAssembly([this](RigidBody& body) {
        body._from = body._to;
        body._to = {body.Position(), body.Rotation()};
        // `_touches` is that of the body the call was made on, so touches of all parts end up in
        // one place.
        _touches.Gather(*body._body, body._to.Position - body._from.Position);
    });
}

void RigidBody::ReportTouches() {
    for (const Handle<Collider>& other : _touches.TakeNew()) {
        // An earlier listener may have switched either of them off.
        if (!IsRunning() || !other || !other->IsRunning() || other->Body() == this) continue;
        (other->IsTrigger ? TriggerEntered : CollisionEntered).Execute(other);
        // Checked again, since the listeners just called may have destroyed either side.
        if (other && IsAlive()) other->Entered.Execute(this);
    }
}

void RigidBody::PoseNodes(float share) {
    ForAssembly([share](RigidBody& body) {
        Node& node = body.GetNode();
        node.SetWorldPosition(Lerp(body._from.Position, body._to.Position, share));
        // The node's rotation is relative to its parent, which is why the outermost is posed
        // first. Halfway from 10 to 20 under a parent at 5 gives 10.
        node.Rotation = Lerp(body._from.Rotation, body._to.Rotation, share) - node.Parent()->WorldRotation();
        // Without this, `FollowNode` would take the pose just written for a move from outside.
        body._shown = {node.Position, node.Rotation};
    });
}

}  // namespace velorun

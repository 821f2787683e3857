/*
 * Checks the physics world through small scenes of ground, triggers, balls and carts, run frame by
 * frame with the engine. The builders place nodes with their colliders and bodies, Drive sets the
 * wheel motors, and Run advances time; results are read as positions, velocities, ray distances
 * and counts of events. Some scenes are laid 50 kilometres out, where neighbouring floats are
 * about 4 millimetres apart.
 */
#include <gmock/gmock.h>

#include "engine/Engine.hpp"
#include "engine/base/Files.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelJoint.hpp"
#include "engine/scene/SceneManager.hpp"

namespace velorun {
namespace {

using namespace testing;

constexpr float WheelRadius = 0.47F;

class PhysicsTest : public Test {
protected:
    Node& AddNode(Vec2 position, const char* layer) {
        Node& node = engine.Scenes().Root().AddChild();
        node.Position = position;
        node.Layer = layer;
        return node;
    }

    Collider& AddGround(float from, float length) {
        auto& ground = AddNode({from, 0}, "Ground").Add<ChainCollider>();
        for (float x = 0; x <= length; x += 10) ground.Points.push_back({x, 0});
        return ground;
    }

    Collider& AddTrigger(Vec2 position) {
        auto& trigger = AddNode(position, "").Add<BoxCollider>();
        trigger.IsTrigger = true;
        trigger.Size = {0.05F, 4};
        return trigger;
    }

    RigidBody& AddBall(Vec2 position) {
        Node& node = AddNode(position, "Ball");
        node.Add<CircleCollider>().Radius = 0.1F;
        return node.Add<RigidBody>();
    }

    RigidBody& AddCart(float x) {
        Node& node = AddNode({x, 0.5F}, "Cart");
        auto& body = node.Add<RigidBody>();
        body.SetMass(1000);
        body.SetInertia(5000);
        node.Add<BoxCollider>().Size = {5, 0.4F};
        for (const float axle : {-1.7F, 1.7F}) {
            Node& wheel = node.AddChild("wheel");
            wheel.Position.x = axle;
            wheel.Add<RigidBody>().SetMass(40);
            wheel.Get<RigidBody>()->SetInertia(4);
            wheel.Add<CircleCollider>().Radius = WheelRadius;
            wheel.Add<WheelJoint>();
        }
        return body;
    }

    static void Drive(RigidBody& cart, float kmh) {
        for (auto* joint : cart.GetNode().GetAllInChildren<WheelJoint>()) {
            // Rolling to the right is clockwise, hence the minus: 450 km/h is 125 m/s, which at
            // this radius is about 266 radians or 15,238 degrees a second.
            joint->SetMotor(WheelMotor{-Degrees(kmh / 3.6F / WheelRadius), 2000});
        }
    }

    void Run(float seconds, double frame = 0.02) {
        // Rounded, not cut off: 0.02F is a little under the double 0.02, so the quotient of
        // 0.99999998 would otherwise give no frame at all.
        for (long i = 0; i < std::lround(seconds / frame); ++i) engine.RunFrame(frame);
    }

    Engine engine{{.ContentFolder = FindContentFolder()}};
    PhysicsWorld& world = engine.Services().Resolve<PhysicsWorld>();
    Owner owner;
};

TEST_F(PhysicsTest, ACartReaches450AndMeetsEveryTriggerOnceEvenFarFromTheOrigin) {
    for (const float start : {0.F, 50'000.F}) {
        SCOPED_TRACE(start);
        for (float x = -20; x < 3500; x += 100) AddGround(start + x, 100);
        std::vector<int> entries(200);
        for (size_t i = 0; i < entries.size(); ++i) {
            // The index is copied into the callback, as the loop goes on changing it. At 125 m/s
            // the cart moves 2.5 metres a frame, fifty times the trigger's thickness.
            AddTrigger({start + 100 + 10.3F * i, 1}).Entered.Subscribe(owner, [&entries, i] { ++entries[i]; });
        }
        RigidBody& cart = AddCart(start);
        Drive(cart, 450);
        Run(25);

        for (int step = 0; step < 250; ++step) {
            Run(0.02F);
            ASSERT_NEAR(cart.Velocity().x * 3.6F, 450, 1);
            ASSERT_NEAR(cart.Velocity().y, 0, 0.01F);
        }
        EXPECT_THAT(entries, Each(1));
        engine.Scenes().Root().DestroyChildren();
    }
}

TEST_F(PhysicsTest, ACartCanCreepFarFromTheOrigin) {
    AddGround(49'980, 100);
    RigidBody& cart = AddCart(50'000);
    Drive(cart, 1.8F);
    Run(10);
    // 1.8 km/h is half a metre a second, or a centimetre a frame, hardly more than two steps of a
    // float here.
    EXPECT_NEAR(cart.Position().x, 50'005, 0.1F);
    EXPECT_NEAR(world.Raycast({50'010, 3}, {0, -1}, 5, "Ground").value().Distance, 3, 0.001F);
}

TEST_F(PhysicsTest, AThinTriggerCatchesASmallFastBodyOfEitherKindButNotOneThatIsPlacedPastIt) {
    int entries = 0;
    AddTrigger({11.2F, 0}).Entered.Subscribe(owner, [&] { ++entries; });
    for (const BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
        RigidBody& ball = AddBall({});
        ball.SetType(type);
        ball.SetVelocity({125, 0});
        Run(0.2F);
        // The ball has flown about 25 metres, through the trigger at 11.2. Placing it at -100 must
        // not count as a way back through it.
        ball.SetPose({-100, 0}, 0);
        Run(0.1F);
        ball.GetNode().Destroy();
    }
    EXPECT_EQ(entries, 2);
}

TEST_F(PhysicsTest, AListenerMayDestroyWhatItMeets) {
    Collider& first = AddTrigger({});
    Collider& second = AddTrigger({});
    RigidBody& ball = AddBall({});
    int entries = 0;
    // The ball lies in both triggers, so a second meeting may be due when everything it concerns
    // is gone; it must not be reported.
    ball.TriggerEntered.Subscribe(owner, [&] {
        ++entries;
        first.GetNode().Destroy();
        second.GetNode().Destroy();
        ball.GetNode().Destroy();
    });
    Run(0.1F);
    EXPECT_EQ(entries, 1);
}

TEST_F(PhysicsTest, AForceLastsOneWholeStep) {
    RigidBody& ball = AddBall({});
    ball.SetMass(10);
    ball.AddForce({5000, 0});
    Run(0.1F);
    // 5000 over a mass of 10 speeds it up by 500 m/s each second, which through one step of 0.02
    // seconds gives 10 m/s; acting in all five frames it would give 50.
    EXPECT_NEAR(ball.Velocity().x, 10, 0.001F);
}

TEST_F(PhysicsTest, NodesMoveEvenlyBetweenSteps) {
    RigidBody& ball = AddBall({});
    ball.SetType(BodyType::Kinematic);
    ball.SetVelocity({144, 0});
    Run(0.1F, 1.0 / 144);
    for (int frame = 0; frame < 50; ++frame) {
        const float before = ball.GetNode().Position.x;
        engine.RunFrame(1.0 / 144);
        // 144 m/s is one metre a frame. Steps of 0.02 seconds cover 2.88 metres, so without
        // blending between them the node would stand still and then leap.
        ASSERT_NEAR(ball.GetNode().Position.x - before, 1, 0.01F);
    }
}

TEST_F(PhysicsTest, WheelsComeAlongWhenTheNodeIsMovedOrFrozen) {
    RigidBody& cart = AddCart(0);
    Run(0.1F);
    cart.GetNode().Position = {300, 20};
    cart.GetNode().Rotation = 90;
    cart.SetType(BodyType::Static);
    Run(0.1F);
    // The first wheel sits at -1.7 along the cart; turned by 90 degrees that points down, from 20
    // to 18.3.
    const Vec2 wheel = cart.GetNode().Find("wheel")->WorldPosition();
    EXPECT_LT((wheel - Vec2{300, 18.3F}).Length(), 0.01F);
}

TEST_F(PhysicsTest, LayersDecideWhatCollidesAndWhatARaySees) {
    world.IgnoreCollisions("Cart", "Cart");
    AddGround(-20, 200);
    AddCart(10);
    AddTrigger({20, 1}).GetNode().Layer = "Ground";
    auto& wall = AddNode({40, 0}, "Wall").Add<PolygonCollider>();
    for (int corner = 0; corner < 20; ++corner) wall.Points.push_back(Vec2{3, 0}.Rotated(18.F * corner));
    RigidBody& cart = AddCart(0);
    std::vector<std::string> met;
    cart.CollisionEntered.Subscribe(owner,
                                    [&](const Handle<Collider>& other) { met.push_back(other->GetNode().Layer); });
    Drive(cart, 20);
    // At 20 km/h this is time for about 38 metres, so the cart goes through the other cart and the
    // trigger and meets the wall, whose near side is at 37.
    Run(6.9F);
    EXPECT_THAT(met, ElementsAre("Ground", "Wall"));

    const auto distance = [&](Vec2 from, Vec2 direction, const char* layer) {
        const auto hit = world.Raycast(from, direction, PhysicsWorld::Unlimited, layer);
        return hit ? hit->Distance : -1;
    };
    EXPECT_NEAR(distance({20, 9}, {0, -1}, "Ground"), 9, 0.01F);
    for (const Vec2 side : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}}) {
        EXPECT_NEAR(distance(Vec2{40, 0} + side * 9, -side, "Wall"), 6, 0.05F);
    }
    wall.SetActive(false);
    wall.SetActive(true);
    wall.GetNode().Position.x = 90;
    // No frame has run since the wall moved, yet the ray must no longer find it at its old place.
    EXPECT_EQ(distance({40, 9}, {0, -1}, "Wall"), -1);
    EXPECT_NEAR(distance({90, 9}, {0, -1}, "Wall"), 6, 0.05F);
}

}  // namespace
}  // namespace velorun

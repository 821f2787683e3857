#include "race/camera/CameraAim.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/time/Clock.hpp"
#include "race/car/Car.hpp"

namespace velorun {
namespace {

const ComponentType<CameraAim> CameraAimType;

constexpr float FollowRate = 4;
/// The share of the headroom that the car may sink below the aim.
constexpr float Footroom = 0.3F;

/// Zero well below zero and `metres` well above it, with a smooth bend between.
float SoftExcess(float metres) {
    constexpr float Bend = 2.5F;
    if (metres >= Bend) return metres;
    const float into = std::max(metres + Bend, 0.F);
    return into * into / (4 * Bend);
}

}  // namespace

void CameraAim::Follow(Node& car) {
    _car = car;
    _level = _roadLevel = Car::RideHeight;
    Update();
}

void CameraAim::Update() {
    if (!_car) return;
    const Vec2 car = _car->WorldPosition();
    const auto ground = _physics->Raycast(car, {0, -1}, PhysicsWorld::Unlimited, "Ground");
    if (ground && ground->Target->HasTag("Road")) _roadLevel = ground->Point.y + Car::RideHeight;
    _level = Lerp(_level, _roadLevel, Damp(FollowRate, Time::Delta()));

    const float above = car.y - _level;
    GetNode().Position = {car.x, _level + SoftExcess(above - Headroom) - SoftExcess(-above - Headroom * Footroom)};
}

}  // namespace velorun

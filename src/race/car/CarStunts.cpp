/*
 * Carries a car through a jump: `SpinJump` throws it up with a backward spin, and each `Step`
 * decides whether the spin goes on, counts full turns and, once it is over, records the jump and
 * steadies the car. `_spinning` and `_armed` carry this between steps. `ContinueLevelling` plays
 * out the forced turn that `Steady` begins, and `FixCar` drops both spin and turn when it sets a
 * stranded car upright.
 */
#include "race/car/CarStunts.hpp"

#include <utility>

#include "engine/base/Log.hpp"
#include "engine/time/Clock.hpp"
#include "race/car/CarState.hpp"
#include "race/car/Chassis.hpp"

namespace velorun {
namespace {

struct Arc {
    bool Holds(float degrees) const { return degrees > From && degrees < To; }

    float From;
    float To;
};

// Forces and torques of the jump are for each kilogram of the car.
constexpr float WeakestJump = 550;
constexpr float StrongestJump = 850;
constexpr float JumpPerHandling = 5;
constexpr float JumpTorqueShare = 1.F / 3;
constexpr float SpinTorque = 20;

// The spin raises the angle, so a turn passes this arc first and `CountingArc` later. Requiring
// both keeps a car that rocks about the level from scoring.
constexpr Arc ArmingArc{90, 150};
constexpr Arc CountingArc{310, 355};
constexpr float NearlyLevel = 340;
constexpr float FallingSpeed = -0.1F;
constexpr float LeastStopHeight = 7;
constexpr float LastChanceHeight = 2;

constexpr float DownforceHeight = 4;
constexpr float Downforce = 10000;

constexpr float LevellingTurnRate = 20;
constexpr float TumblingTurnRate = 180;
constexpr float LevellingSeconds = 0.3F;
constexpr float LevelAngle = 1;

constexpr float SteadyingHeight = 1.5F;
constexpr float SteadyingSpeed = 30;
constexpr float SteadyingTorque = 12000;

constexpr float StrandedSpeed = 10;
/// Beached on an edge, a car is not upside down, but just as stuck. No jump hangs in the air for this long.
constexpr float StrandedSeconds = 1;
constexpr float RescueLift = 3;

}  // namespace

CarStunts::CarStunts(CarState& state, Chassis& chassis, float additionalJumpForce, float handling)
    : _state(state), _chassis(chassis), _jumpBonus(additionalJumpForce + handling * JumpPerHandling) {}

bool CarStunts::SpinJump(float force) {
    if (!_chassis.IsGrounded()) return false;
    RigidBody& body = *_chassis.Body;
    // The bonus is added after the clamp and may exceed the limit: a force of 900 with a bonus of
    // 70 gives 850 + 70 = 920 for each kilogram.
    const float push = body.Mass() * (std::clamp(force, WeakestJump, StrongestJump) + _jumpBonus);
    _spinning = true;
    // A forced turn still under way would work against the new spin.
    _levelling.reset();
    body.AddForce({push, push});
    body.AddTorque(push * JumpTorqueShare);
    return true;
}

void CarStunts::FixCar() {
    const bool slow = _state.Speed.Value() < StrandedSpeed;
    // One step with a wheel on the ground, or at speed, starts the count again.
    _offWheelsSeconds = slow && !_chassis.IsGrounded() ? _offWheelsSeconds + Clock::StepSeconds : 0;
    if (!slow || (!_chassis.IsUpsideDown() && _offWheelsSeconds < StrandedSeconds)) return;
    _offWheelsSeconds = 0;
    _spinning = false;
    _levelling.reset();
    _chassis.Body->SetPose(_chassis.Body->Position() + Vec2{0, RescueLift}, 0);
}

void CarStunts::Step() {
    EndSpinBeforeLanding();
    // A spin may end shortly before the level, so an armed turn is still counted before the jump
    // is recorded.
    if (_spinning || _armed) {
        CountSpins();
    } else {
        RecordJump();
    }

    if (_spinning) {
        _chassis.Body->AddTorque(_chassis.Body->Mass() * SpinTorque);
    } else {
        Steady();
    }
    if (!_chassis.IsGrounded()) _state.AirTime.Set(_state.AirTime.Value() + Clock::StepSeconds);
}

void CarStunts::EndSpinBeforeLanding() {
    if (!_spinning) return _stopHeight.reset();

    const float height = _chassis.HeightFromGround();
    const float climb = _chassis.Body->Velocity().y;
    const bool flying = !_chassis.IsGrounded();
    // Fixed once, when the car stops climbing: from a height of 20 it is 10, from a height of 10
    // it is 7.
    if (!_stopHeight && flying && climb <= 0) _stopHeight = std::max(height / 2, LeastStopHeight);
    // While the car still climbs, the low height just after take-off must not end the spin.
    if (!_stopHeight) return;

    const bool levelAndLow = flying && climb < FallingSpeed && Angle() > NearlyLevel && height < *_stopHeight;
    // Very near the ground the spin ends at whatever angle the car has.
    if (levelAndLow || height < LastChanceHeight) _spinning = false;
}

void CarStunts::CountSpins() {
    if (_armed && CountingArc.Holds(Angle())) {
        _armed = false;
        Log::Debug("spin log -- x{}", ++_spinsInOneJump);
        _state.Spins.Set(_state.Spins.Value() + 1);
    }
    if (ArmingArc.Holds(Angle())) _armed = true;
}

void CarStunts::RecordJump() {
    // Emptying the count here records each jump once, though this runs on every step outside a
    // spin.
    const int spins = std::exchange(_spinsInOneJump, 0);
    if (spins == 0) return;
    auto history = _state.SpinsHistory.Value();
    ++history[spins];
    _state.SpinsHistory.Set(std::move(history));
    // Comes after the history is set, so that listeners find this jump in it.
    _state.JumpRecorded.Execute(spins);
}

void CarStunts::Steady() {
    RigidBody& body = *_chassis.Body;
    const float height = _chassis.HeightFromGround();
    if (height > DownforceHeight) body.AddForce({0, -Downforce});

    if (body.AngularVelocity() > LevellingTurnRate && !_chassis.IsOnBothWheels()) {
        body.SetAngularVelocity(0);
        // Takes the shorter way to the level without unwinding full turns: from 350 degrees it
        // goes on to 361, from 725 back to 721.
        _levelling = {body.Rotation(), body.Rotation() + std::remainder(LevelAngle - body.Rotation(), 360.F)};
    }

    const bool soaring = !_chassis.IsGrounded() && !_chassis.IsUpsideDown() && height > SteadyingHeight;
    if (soaring && _state.Speed.Value() > SteadyingSpeed) {
        // Pushes against the present rotation; a car that does not rotate gets the positive
        // torque.
        body.AddTorque(body.AngularVelocity() > 0 ? -SteadyingTorque : SteadyingTorque);
    }
}

// A tween on the node would fight the drawing's interpolation, so the turn is made step by step.
void CarStunts::ContinueLevelling() {
    if (!_levelling) return;
    _levelling->Elapsed += Clock::StepSeconds;
    // Squaring what is left makes the turn fast at first and gentle at the end: after 0.15 of 0.3
    // seconds, 0.25 of the angle remains.
    const float left = 1 - Clamp01(_levelling->Elapsed / LevellingSeconds);
    _chassis.Body->TurnTo(Lerp(_levelling->To, _levelling->From, left * left));
    // A corner that strikes the road on the way round must not throw the car over backwards.
    if (_chassis.Body->AngularVelocity() < -TumblingTurnRate) _chassis.Body->SetAngularVelocity(0);
    if (left == 0) _levelling.reset();
}

float CarStunts::Angle() const {
    return Repeat(_chassis.Body->Rotation(), 360);
}

}  // namespace velorun

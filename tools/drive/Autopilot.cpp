/*
 * Drives a race by deciding its keys frame by frame. Drive waits for the race, then alternates
 * Step with one frame of the driver until the race is over or the time is up. Step lets go of the
 * last taps, has LookAhead rebuild what lies ahead and which goals are unmet, and then decides on
 * braking, jumping and nitro from that. Key changes go through Hold, which keeps `_held` equal to
 * what the driver was told, so ReleaseKeys can let go of them all.
 */
#include "drive/Autopilot.hpp"

#include "core/flow/IGameManager.hpp"
#include "drive/Driver.hpp"
#include "engine/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/scene/SceneManager.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/goals/IRaceGoalsController.hpp"
#include "race/level/ICarController.hpp"
#include "race/track/SpeedCamera.hpp"
#include "race/track/Track.hpp"

namespace velorun {
namespace {

using enum TrackThing::Kind;

// Limits the roads looked at, by their left edge; a thing on the last of them may lie farther off.
constexpr float Sight = 900;
/// A jump point is still taken this far behind, by a car that was in the air over it.
constexpr float Hindsight = 12;
/// From deciding to the key having its effect.
constexpr float ReactionSeconds = 0.03F;

/// The rear wheel stays down for a moment, and a second tap then would jump twice as high.
constexpr double SecondsBetweenJumps = 0.4;
/// From touching down to being able to jump again.
constexpr float SettlingSeconds = 0.5F;

// In km/h, like the car's speed value, with a margin of 8 below the limit.
constexpr float CameraSpeed = SpeedCamera::UsualLimit - 8;
/// Braking sheds this many metres a second for each metre driven.
constexpr float BrakingRate = 1.5F;
// Added to the braking distance, so that even a tiny excess is braked off ahead of the camera.
constexpr float BrakingRoom = 8;

constexpr float UsefulFill = 0.19F;
// How far the fill must fall after the first tap before the second one is made.
constexpr float PerfectDrop = 0.08F;

// In metres a second, while the car's own value is in km/h.
float Speed(const Car& car) {
    return car.Speed.Value() / KmhPerMetrePerSecond;
}

/// A little more than a jump from here would cover, down to level road.
float JumpLength(const Car& car) {
    const float lift = 10.5F + car.Specs.Handling().Value / 10;
    const float climb = lift + std::max(car.Body().Velocity().y, 0.F);
    // The landing speed follows from v² = climb² + 2gh, and (climb + fall) / g is the time in the
    // air. On level road fall equals climb, so a climb of 15 gives 30 / g seconds. Heights below 0
    // count as 0, which also keeps the root real.
    const float fall = std::sqrt(climb * climb + 2 * PhysicsWorld::Gravity * std::max(car.Body().Position().y, 0.F));
    return (Speed(car) + lift) * (climb + fall) / PhysicsWorld::Gravity;
}

}  // namespace

// Looked up afresh on each call, since the scene can go away between frames. A scene that is
// unloading counts as gone.
Scene* Autopilot::RaceScene() {
    const auto& game = Engine::Current().Services().Resolve<IGameManager>();
    Scene* scene = game.IsGameLoaded ? Engine::Current().Scenes().Find(game.RaceScene()) : nullptr;
    return scene && !scene->IsUnloading() ? scene : nullptr;
}

bool Autopilot::Drive(double seconds) {
    if (!_driver.WaitFor([] { return RaceScene() != nullptr; })) throw DriveError("no race is running");
    // A scene that has vanished counts as an ended race, and is tested first because the second
    // half dereferences it.
    const auto isOver = [] { return !RaceScene() || RaceScene()->Services.Resolve<IGameController>().HasEnded(); };
    for (; seconds > 0 && !isOver(); seconds -= Driver::FrameSeconds) {
        Step();
        _driver.Frame();
    }
    ReleaseKeys();
    return isOver();
}

void Autopilot::Step() {
    // A tap thus lasts from one Step to the next. The exchange empties the list before this step
    // adds its own taps.
    for (const Key key : std::exchange(_tapped, {})) Hold(key, false);
    // While time stands still, Right is pressed and released in turn, so a new key press comes
    // even if the key was held when the pause began.
    if (Time::Scale() == 0) {
        // A hint gives way to a driving key; the controls popup needs its button.
        if (!_driver.TapIfThere("ControlsInfoPopup/go")) Hold(Key::Right, std::ranges::count(_held, Key::Right) == 0);
        return;
    }

    const Container& race = RaceScene()->Services;
    const Car* car = race.Resolve<ICarController>().Car();
    if (!car || !race.Resolve<IGameController>().Started().Value()) return;
    // Must come before the decisions below, which read `_ahead` and `_wanted`.
    LookAhead(race);

    const bool braking = MustBrake(*car);
    Hold(Key::Right, true);
    Hold(Key::Left, braking);
    if (car->IsGrounded() && Time::Now() >= _nextJump && (MustJump(*car) || MayShowOff(*car))) {
        _nextJump = Time::Now() + SecondsBetweenJumps;
        Tap(Key::Up);
    }
    // Down ends a nitro that is burning, which would work against the brake.
    if (!braking) {
        WorkNitro(*car);
    } else if (car->InjectedNitroId.Value() != NitroId::None) {
        Tap(Key::Down);
    }
}

void Autopilot::LookAhead(const Container& race) {
    const float x = race.Resolve<ICarController>().Car()->Body().Position().x;
    _ahead.clear();
    for (const Road* road : RaceScene()->Root->Find("track")->Get<Track>()->Roads()) {
        // Relies on the roads being ordered from left to right.
        if (road->Left() > x + Sight) break;
        // A copy, because its position is rewritten relative to the car while the plan must stay
        // as it is. A thing at 40 on a road starting at 300 is 20 ahead of a car at 320. It is
        // kept until its far edge is behind the car.
        for (TrackThing thing : road->Plan().Things) {
            thing.At.x += road->Left() - x;
            if (thing.At.x + thing.Size.x > (thing.What == JumpPoint ? -Hindsight : 0)) _ahead.push_back(thing);
        }
    }

    const auto& goals = race.Resolve<IRaceGoalsController>();
    _wanted.clear();
    // A goal that has already reached its value is dropped, even though it is still listed as
    // open.
    for (const Flag* flag : goals.OpenGoals()) {
        if (goals.GetValue(*flag) < flag->Value) _wanted.push_back(flag->Goal);
    }
}

// Unlimited when there is none, so that "is it near" comparisons fail. Negative when the car is
// already past its near edge.
float Autopilot::DistanceTo(TrackThing::Kind kind) const {
    float nearest = PhysicsWorld::Unlimited;
    for (const TrackThing& thing : _ahead) {
        if (thing.What == kind) nearest = std::min(nearest, thing.At.x);
    }
    return nearest;
}

bool Autopilot::Wants(RaceGoal goal) const {
    return std::ranges::count(_wanted, goal) > 0;
}

bool Autopilot::MustBrake(const Car& car) const {
    const float excess = (car.Speed.Value() - CameraSpeed) / KmhPerMetrePerSecond;
    // At 15 metres a second too fast, braking starts 15 / 1.5 + 8 = 18 metres before the camera.
    return excess > 0 && DistanceTo(TrackThing::Kind::SpeedCamera) < excess / BrakingRate + BrakingRoom;
}

// At 40 metres a second the jump comes 1.2 metres before the point. A point just behind has a
// negative distance, so a car that lands past it still jumps.
bool Autopilot::MustJump(const Car& car) const {
    return DistanceTo(JumpPoint) < Speed(car) * ReactionSeconds;
}

bool Autopilot::MayShowOff(const Car& car) const {
    const bool wantsAir =
        Wants(RaceGoal::PerformSpin) || Wants(RaceGoal::PerformSpinInOneJump) || Wants(RaceGoal::AirTime);
    if (!wantsAir || car.Speed.Value() < car.TopSpeed() / 2) return false;

    const bool wantsNitro = Wants(RaceGoal::NitroBottles) || Wants(RaceGoal::NitroTime) ||
                            Wants(RaceGoal::PerfectNitro) || Wants(RaceGoal::ShockWaves);
    // Covers the flight and the time until the next jump is possible; at 40 metres a second the
    // settling adds 20 metres.
    const float reach = JumpLength(car) + Speed(car) * SettlingSeconds;
    // The jump is refused if it would pass over something wanted, or if a jump point, ramp or
    // camera comes before the car is ready again.
    return std::ranges::none_of(_ahead, [&](const TrackThing& thing) {
        if (thing.At.x > reach) return false;
        if (thing.What == TrackThing::Kind::Coin) return Wants(RaceGoal::Coins);
        if (thing.What == TrackThing::Kind::NitroFuel) return wantsNitro;
        return thing.What == JumpPoint || thing.What == Ramp || thing.What == TrackThing::Kind::SpeedCamera;
    });
}

void Autopilot::WorkNitro(const Car& car) {
    const float fill = car.CollectedNitro.Value();
    switch (car.InjectedNitroId.Value()) {
        case NitroId::None: {
            // Nitro is not lit with a camera less than two seconds away.
            const bool cameraIsNear = DistanceTo(TrackThing::Kind::SpeedCamera) < Speed(car) * 2;
            if (cameraIsNear || fill < (Wants(RaceGoal::ShockWaves) ? 0.999F : UsefulFill)) return;
            _fillAtFirstTap = fill;
            return Tap(Key::Space);
        }
        // Lit at a fill of 0.5, the second tap comes once 0.42 is reached. A bottle that lifts the
        // fill to 0.6 moves that to 0.52. Shock waves do not wait for the drop.
        case NitroId::Regular:
            // A bottle moves the window.
            _fillAtFirstTap = std::max(_fillAtFirstTap, fill);
            if (Wants(RaceGoal::ShockWaves) || fill <= _fillAtFirstTap - PerfectDrop) Tap(Key::Space);
            return;
        default:
            // Keeps what is left in the tank for the next one.
            if (Wants(RaceGoal::ShockWaves) || (Wants(RaceGoal::PerfectNitro) && fill >= UsefulFill)) Tap(Key::Down);
    }
}

// Sends an event only on a change, so calling it every frame with the same state is harmless.
void Autopilot::Hold(Key key, bool down) {
    if (down == (std::ranges::count(_held, key) > 0)) return;
    if (down) {
        _held.push_back(key);
    } else {
        std::erase(_held, key);
    }
    _driver.SetKey(key, down);
}

// IsHeld tells what the game has taken in, while `_held` already lacks a key released earlier in
// this step.
void Autopilot::Tap(Key key) {
    // The release of the last tap takes this frame.
    if (Engine::Current().Services().Resolve<Input>().IsHeld(key)) return;
    Hold(key, true);
    _tapped.push_back(key);
}

void Autopilot::ReleaseKeys() {
    _tapped.clear();
    // Loops over a copy, because Hold erases from `_held`.
    for (const Key key : std::vector(_held)) Hold(key, false);
}

}  // namespace velorun

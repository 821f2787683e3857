/*
 * Reads touches and keys once per frame and turns them into throttle, brake, jumps and nitro for
 * one car. Touches that start on the race view take a slot, and the taken slots decide the
 * throttle while their times and heights tell double taps and swipes. The on-screen buttons enter
 * through the public methods, which the keys share in part. Jumps and nitro wait for a car and an
 * unpaused race.
 */
#include "race/input/InputController.hpp"

#include "core/settings/ISettingsManager.hpp"
#include "engine/time/Timers.hpp"
#include "engine/ui/Canvas.hpp"
#include "race/car/Car.hpp"
#include "race/pause/IGamePauseManager.hpp"

namespace velorun {
namespace {

constexpr float JumpForce = 550;
constexpr double DoubleTapSeconds = 0.35;
constexpr double DoubleClickSeconds = 0.25;

// Swipes are measured in canvas units, so that they are as long on any screen.
constexpr double LongestSwipeSeconds = 0.5;
constexpr float ShortestSwipe = 100;
constexpr float SwipeWithoutForce = 200;

}  // namespace

void InputController::Initialize() {
    // Touches and keys come with frames of their own.
    Poll(
        *this, [this] { Step(); }, Phase::Frame);
}

bool InputController::IsDriving() const {
    return _car && !_pause->IsPaused().Value();
}

void InputController::TapNitro() {
    if (IsDriving()) _car->UseNitro();
}

void InputController::Spin() {
    if (IsDriving()) _car->SpinJump(JumpForce);
}

void InputController::HoldBrake(bool held) {
    // Kept even while paused, so that a release during the pause is not missed.
    _brakeButtonHeld = held;
    if (held && IsDriving()) _car->InjectedNitroId.Set(NitroId::None);
}

void InputController::Step() {
    if (!_car) return;
    for (const Touch& touch : _input->Touches()) {
        if (touch.Phase == TouchPhase::Began) Begin(touch);
        if (touch.IsOver()) End(touch);
    }
    if (IsDriving()) ReadKeys();

    // Counts slots and not touches, so a finger that began on a button does not accelerate.
    const bool touching = std::ranges::any_of(_slots, [](const Slot& slot) { return slot.TouchId.has_value(); });
    _car->SpeedInput = touching || _input->IsHeld(Key::Right) || _settings->AutoAcceleration().Value();
    _car->Brake(_brakeButtonHeld || _input->IsHeld(Key::Left));
}

void InputController::ReadKeys() {
    if (_input->WasPressed(Key::Up)) Spin();
    if (_input->WasPressed(Key::Space)) TapNitro();
    if (_input->WasPressed(Key::Down)) _car->InjectedNitroId.Set(NitroId::None);
}

void InputController::Begin(const Touch& touch) {
    if (!IsDriving() || _canvases->HitTest(touch.Position)) return;
    // A new touch on the road ends a running burn.
    _car->InjectedNitroId.Set(NitroId::None);

    const auto slot = std::ranges::find_if(_slots, [](const Slot& candidate) { return !candidate.TouchId; });
    if (slot == _slots.end()) return;
    const double window = touch.Id == Touch::MouseId ? DoubleClickSeconds : DoubleTapSeconds;
    // The slot still holds the start of its last touch. A second start 0.3 seconds later is a
    // double tap for a finger, but too late for the mouse.
    if (slot->StartTime && Time::Now() - *slot->StartTime < window) Spin();
    *slot = {touch.Id, touch.Position.y, Time::Now()};
}

void InputController::End(const Touch& touch) {
    const auto slot = std::ranges::find(_slots, std::optional(touch.Id), &Slot::TouchId);
    if (slot == _slots.end()) return;
    // Frees the slot even while paused, or the throttle would stay held. The start time remains
    // for the swipe test below and the next double tap.
    slot->TouchId.reset();

    const float length = std::abs(touch.Position.y - slot->StartY);
    const bool isSwipe = length > ShortestSwipe && Time::Now() - *slot->StartTime <= LongestSwipeSeconds;
    // Up and down count alike: 260 units within half a second pass on 60.
    if (isSwipe && IsDriving()) _car->SpinJumpBySwipe(length - SwipeWithoutForce);
}

}  // namespace velorun

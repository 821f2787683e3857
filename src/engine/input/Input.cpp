/*
 * Turns queued events into a steady picture of each frame. `BeginFrame` clears what lasts one
 * frame, then hands events in order to the `Take` overloads until one returns false. That event
 * stays at the front and holds back those behind it, which keeps their order. The key watchers at
 * the end poll this state once a frame.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

#include "engine/inject/Inject.hpp"
#include "engine/time/Timers.hpp"

namespace velorun {

void Input::BeginFrame() {
    _changed.reset();
    _taken.reset();
    _typed.clear();
    _wheel = {};
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    // Being held again, with no movement, is what lets a touch accept events in this frame.
    for (Touch& touch : _touches) touch = {touch.Id, TouchPhase::Held, touch.Position, {}};

    const auto take = [this](const auto& event) { return Take(event); };
    while (!_queue.empty() && std::visit(take, _queue.front())) _queue.pop_front();
}

bool Input::Take(const KeyEvent& event) {
    const auto key = size_t(event.Which);
    // A repeat of the state the key already has is used up without marking a change.
    if (_held[key] == event.Down) return true;
    // With a press and a release queued together, the press is taken now and the release waits a
    // frame.
    if (_changed[key]) return false;
    _held[key] = event.Down;
    _changed[key] = true;
    return true;
}

bool Input::TakePress(Key key) {
    if (!WasPressed(key) || _taken[size_t(key)]) return false;
    _taken[size_t(key)] = true;
    return true;
}

bool Input::Take(const Touch& event) {
    const auto touch = std::ranges::find(_touches, event.Id, &Touch::Id);
    if (touch == _touches.end()) {
        // A touch beyond the limit is dropped, and so are its later events, as its id is never
        // listed.
        if (event.Phase == TouchPhase::Began && _touches.size() < MaxTouches) _touches.push_back(event);
        return true;
    }
    // A touch that began in this frame takes its first move in the next one.
    if (touch->Phase != TouchPhase::Held) return false;
    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    if (event.IsOver()) touch->Phase = event.Phase;
    return true;
}

bool Input::Take(const TextEvent& event) {
    _typed.push_back(event);
    return true;
}

bool Input::Take(const WheelEvent& event) {
    _wheel += event.Notches;
    return true;
}

bool Input::Take(const HoverEvent& event) {
    _mouse = event.Position;
    return true;
}

bool Input::Take(const BackgroundEvent& event) {
    ApplicationPaused.Execute(event.InBackground);
    return true;
}

bool Input::Take(const FocusEvent& event) {
    FocusChanged.Execute(event.Focused);
    return true;
}

namespace InputExtensions {
namespace {

Subscription Watch(Owner& owner, Key key, bool (Input::*test)(Key) const, Action action) {
    // Holding a key keeps the frames coming.
    return Poll(
        owner,
        [input = Inject<Input>(), key, test, action = std::move(action)] {
            if (action && ((*input).*test)(key)) action();
        },
        Phase::Frame);
}

}  // namespace

Subscription When(Owner& owner, Key key, Action action) {
    return Watch(owner, key, &Input::IsHeld, std::move(action));
}
Subscription WhenUp(Owner& owner, Key key, Action action) {
    return Watch(owner, key, &Input::WasReleased, std::move(action));
}
Subscription WhenDown(Owner& owner, Key key, Action action) {
    return Watch(owner, key, &Input::WasPressed, std::move(action));
}

}  // namespace InputExtensions

}  // namespace velorun

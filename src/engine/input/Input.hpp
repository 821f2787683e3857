#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vec2.hpp"
#include "engine/reactive/Handle.hpp"
#include "engine/reactive/ReactiveCommand.hpp"

namespace velorun {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Shift, Control, F11,
};
// clang-format on

enum class TouchPhase { Began, Held, Ended, Cancelled };

/// A finger, or the mouse with its left button down. Positions are in canvas units from the bottom-left corner.
struct Touch {
    static constexpr int MouseId = -1;

    int Id = MouseId;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    /// The movement since the last frame.
    Vec2 Delta;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

/// What the player is doing, frame by frame. A window or a script pushes events; each frame takes them in order, and
/// leaves a second change of one key or touch to the next frame, so that no press or release is ever missed.
class Input {
public:
    static constexpr size_t MaxTouches = 3;

    struct KeyEvent {
        Key Which;
        bool Down;
    };
    /// Typed characters, or an editing key (which repeats while it is held).
    struct TextEvent {
        std::string Text;
        std::optional<Key> Edit;
    };
    struct WheelEvent {
        Vec2 Notches;
    };
    /// The mouse moved, or left the window.
    struct HoverEvent {
        std::optional<Vec2> Position;
    };
    /// The window was hidden, or shown again.
    struct BackgroundEvent {
        bool InBackground;
    };
    /// The window lost the keyboard, or got it back.
    struct FocusEvent {
        bool Focused;
    };
    using Event = std::variant<KeyEvent, Touch, TextEvent, WheelEvent, HoverEvent, BackgroundEvent, FocusEvent>;

    void Push(Event event) { _queue.push_back(std::move(event)); }
    void BeginFrame();

    bool IsHeld(Key key) const { return _held[size_t(key)]; }
    bool WasPressed(Key key) const { return IsHeld(key) && _changed[size_t(key)]; }
    bool WasReleased(Key key) const { return !IsHeld(key) && _changed[size_t(key)]; }

    /// For a key that one thing answers at a time, such as Escape: true for the first caller in the frame of a press,
    /// and false for the others.
    bool TakePress(Key key);

    /// Oldest first. A touch is listed for the last time in the frame in which it ends.
    const std::vector<Touch>& Touches() const { return _touches; }
    const std::vector<TextEvent>& Typed() const { return _typed; }
    std::optional<Vec2> MousePosition() const { return _mouse; }
    Vec2 Wheel() const { return _wheel; }

    /// Nothing waits to be taken, and nothing is held or has just changed.
    bool IsStill() const {
        return _queue.empty() && _held.none() && _changed.none() && _touches.empty() && _typed.empty() &&
               _wheel == Vec2{};
    }

    /// The field that typing goes to.
    Handle<Owner> TextFocus;

    /// Fires with true when the game goes to the background, and with false when it returns.
    ReactiveCommand<bool> ApplicationPaused;
    /// Fires with false when the game loses the keyboard to another program, and with true when it gets it back.
    ReactiveCommand<bool> FocusChanged;

private:
    // Each returns false when its event has to wait for the next frame.
    bool Take(const KeyEvent& event);
    bool Take(const Touch& event);
    bool Take(const TextEvent& event);
    bool Take(const WheelEvent& event);
    bool Take(const HoverEvent& event);
    bool Take(const BackgroundEvent& event);
    bool Take(const FocusEvent& event);

    using Keys = std::bitset<size_t(Key::F11) + 1>;

    std::deque<Event> _queue;
    Keys _held;
    Keys _changed;
    Keys _taken;
    std::vector<Touch> _touches;
    std::vector<TextEvent> _typed;
    std::optional<Vec2> _mouse;
    Vec2 _wheel;
};

/// Once a frame, runs the action if the key is held, was released or was pressed.
namespace InputExtensions {

Subscription When(Owner& owner, Key key, std::function<void()> action);
Subscription WhenUp(Owner& owner, Key key, std::function<void()> action);
Subscription WhenDown(Owner& owner, Key key, std::function<void()> action);

}  // namespace InputExtensions

}  // namespace velorun

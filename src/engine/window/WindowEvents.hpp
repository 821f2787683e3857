#pragma once

#include "engine/input/Input.hpp"

union SDL_Event;

namespace velorun {

class Display;
class Window;

/// Hands what the desktop says of a window to the engine's input and display.
class WindowEvents {
public:
    WindowEvents(Window& window, Display& display, Input& input) : _window(window), _display(display), _input(input) {}

    /// Takes every waiting event. False once the player has asked to quit.
    bool Pump();
    /// Minimised, or hidden in some other way.
    bool IsMinimised() const { return _minimised; }

    /// Sleeps until an event comes, or for so long at most. Gives the seconds slept.
    double Wait(double seconds) const;

private:
    void Take(const SDL_Event& event);
    void TakeKey(const SDL_Event& event);
    void TakeWindowChange(int change);
    void CancelTouches();
    void PushMouse(TouchPhase phase, int x, int y);
    void PushFinger(TouchPhase phase, const SDL_Event& event);
    /// From shares of the window, measured from its top left.
    Vec2 ToCanvas(Vec2 share) const;

    Window& _window;
    Display& _display;
    Input& _input;
    bool _minimised = false;
};

}  // namespace velorun

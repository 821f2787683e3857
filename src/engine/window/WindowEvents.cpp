/*
 * Turns SDL's queue of desktop events into the engine's own input events. Pump first brings the
 * display's pixel size and the text input mode up to date, then drains the queue through Take,
 * which sorts events by type and passes them to a helper or straight to the input. Mouse and
 * fingers both end up as touches in canvas coordinates, by way of ToCanvas. The minimised flag
 * follows the window's hidden state and is changed only while window events are handled, so it is
 * as fresh as the last Pump.
 */
#include "engine/window/WindowEvents.hpp"

#include <cmath>
#include <limits>

#include <SDL.h>

#include "engine/Display.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Window.hpp"

namespace velorun {

namespace {

constexpr std::pair<SDL_Keycode, Key> NamedKeys[]{
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_SPACE, Key::Space},    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},  {SDLK_F11, Key::F11},
};

// Letters are mapped by their distance from SDLK_a, so Key must begin with the letters in
// alphabetical order: SDLK_c gives Key(2). Other keys come from the table, and one that is not
// there gives nothing.
std::optional<Key> Translate(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Key(code - SDLK_a);
    for (const auto& [named, key] : NamedKeys) {
        if (named == code) return key;
    }
    return std::nullopt;
}

std::string ClipboardText() {
    // SDL hands over memory that the caller must release with SDL_free. The string is copied out
    // before the pointer goes out of scope.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

bool WindowEvents::Pump() {
    SDL_PumpEvents();
    // A size with an empty side is not taken over, so the display keeps its last usable one.
    if (const Vec2 size = _window.PixelSize(); size.x > 0 && size.y > 0) _display.PixelSize = size;

    // Outside a text field an input method would swallow the driving keys.
    const bool typing = bool(_input.TextFocus);
    // SDL is told only when its state differs from what is wanted, not on every frame.
    if (typing != bool(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events queued behind the quit stay unhandled.
        if (event.type == SDL_QUIT) return false;
        Take(event);
    }
    return true;
}

double WindowEvents::Wait(double seconds) const {
    const Uint64 start = SDL_GetPerformanceCounter();
    // Waking early would only bring a frame with nothing due, and then a wait of a whole frame.
    const double milliseconds = std::ceil(seconds * 1000);
    // Beyond 2147483647 milliseconds, about 24.8 days, the number would not fit SDL's int, so the
    // wait has no limit. Infinity ends up here too.
    if (milliseconds >= std::numeric_limits<int>::max()) {
        SDL_WaitEvent(nullptr);
    } else {
        // With a null pointer SDL leaves the event in the queue, where the next Pump finds it. A
        // wait of 0.0162 seconds is passed as 17 milliseconds.
        SDL_WaitEventTimeout(nullptr, int(milliseconds));
    }
    return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

void WindowEvents::Take(const SDL_Event& event) {
    // A finger is also reported as a mouse, and counts only once.
    const bool leftButton = event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT;
    // The button flag is worked out before the type is known, so it means something only in the
    // two button cases.
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TakeKey(event);
        case SDL_TEXTINPUT: return _input.Push(Input::TextEvent{event.text.text});
        case SDL_MOUSEWHEEL: return _input.Push(Input::WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return PushFinger(TouchPhase::Began, event);
        case SDL_FINGERMOTION: return PushFinger(TouchPhase::Held, event);
        case SDL_FINGERUP: return PushFinger(TouchPhase::Ended, event);
        case SDL_WINDOWEVENT: return TakeWindowChange(event.window.event);
        case SDL_MOUSEMOTION:
            // Motion is sent as Held whether or not a button is down.
            if (event.motion.which != SDL_TOUCH_MOUSEID) PushMouse(TouchPhase::Held, event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (leftButton)
                PushMouse(event.button.state ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
            return;
        default: return;
    }
}

void WindowEvents::TakeKey(const SDL_Event& event) {
    const auto key = Translate(event.key.keysym.sym);
    if (!key) return;
    const bool down = event.type == SDL_KEYDOWN;
    _input.Push(Input::KeyEvent{*key, down});
    if (!down) return;
    const bool pastes = key == Key::V && (event.key.keysym.mod & KMOD_CTRL) != 0;
    // A key press also goes out as a text event: with the clipboard's text for Ctrl+V, otherwise
    // with empty text and the key itself. Typed characters come separately, through SDL_TEXTINPUT.
    _input.Push(pastes ? Input::TextEvent{ClipboardText()} : Input::TextEvent{"", key});
}

void WindowEvents::TakeWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_EXPOSED: return _window.Painter().ForgetPicture();
        case SDL_WINDOWEVENT_LEAVE: return _input.Push(Input::HoverEvent{});
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may come up over another program, and this window would never hear of it.
            CancelTouches();
            return _input.Push(Input::FocusEvent{false});
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _input.Push(Input::FocusEvent{true});
        default: break;
    }
    // Several window events may accompany one change, so the hidden state itself is compared and
    // BackgroundEvent is pushed only when it flips.
    if (_window.IsHidden() == _minimised) return;
    _minimised = !_minimised;
    CancelTouches();
    _input.Push(Input::BackgroundEvent{_minimised});
}

void WindowEvents::CancelTouches() {
    for (const Touch& touch : _input.Touches()) _input.Push(Touch{touch.Id, TouchPhase::Cancelled, touch.Position});
}

void WindowEvents::PushMouse(TouchPhase phase, int x, int y) {
    const Vec2 points = _window.PointSize();
    // SDL gives the mouse in window points, not pixels, hence the division by the point size: x =
    // 480 in a window 960 points wide is a share of 0.5.
    const Vec2 position = ToCanvas({float(x) / points.x, float(y) / points.y});
    _input.Push(Input::HoverEvent{position});
    _input.Push(Touch{Touch::MouseId, phase, position});
}

void WindowEvents::PushFinger(TouchPhase phase, const SDL_Event& event) {
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the id is never negative:
    // 4294967301 becomes 5. Finger positions already are shares of the window.
    const int id = int(event.tfinger.fingerId & std::numeric_limits<int>::max());
    _input.Push(Touch{id, phase, ToCanvas({event.tfinger.x, event.tfinger.y})});
}

Vec2 WindowEvents::ToCanvas(Vec2 share) const {
    // The canvas counts y upwards from the bottom. On a canvas of 1600 by 900, the share (0.25,
    // 0.1) becomes (400, 810).
    return _display.CanvasSize() * Vec2{share.x, 1 - share.y};
}

}  // namespace velorun

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/flow/GameOptions.hpp"
#include "engine/input/Input.hpp"

namespace velorun {

class Game;
class Node;
class Window;

/// Something that the driver was told to do could not be done.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game on virtual time, with no display, through the input that a player has. Targets are as
/// `ScreenReader` reads them.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    /// How long a target may take to turn up before a tap gives up on it.
    static constexpr double TapPatience = 3;
    static constexpr double UntilPatience = 30;
    static inline const DateTime DefaultStart{2027, 1, 4, 12};

    explicit Driver(GameOptions options);
    ~Driver();

    Game& GetGame() { return *_game; }
    const GameOptions& Options() const { return _options; }

    /// Ends the game between two frames, as a kill would, and starts it again on the same data after `away`.
    void Restart(TimeSpan away = {});

    /// Keeps the game to at most this many times real time, so that it can race another process. 0 is no limit.
    void SetPace(double pace) { _pace = pace; }

    void Frame();
    void Wait(double seconds);
    /// Lets hours go by in one frame, as when the machine sleeps.
    void Sleep(double seconds);
    /// Runs frames until `condition` holds. False when it still does not after `seconds`.
    bool WaitFor(const std::function<bool()>& condition, double seconds = UntilPatience);

    bool Sees(std::string_view target) const;
    Node& Until(std::string_view target, double seconds = UntilPatience);
    void UntilGone(std::string_view target, double seconds = UntilPatience);
    /// The text of the first such target.
    std::string Text(std::string_view target);

    void Tap(std::string_view target);
    /// Taps the target if it can be tapped right now.
    bool TapIfThere(std::string_view target);
    void TapAt(Vec2 point);
    /// In canvas units, to the right and down.
    void Drag(std::string_view target, Vec2 by);
    void DragFrom(Vec2 point, Vec2 by);
    /// Puts a finger on the target until `Release`.
    void Press(std::string_view target);
    void Release();
    void Hover(std::string_view target);
    /// Scrolls the lists that hold the target until it is in view.
    void ScrollTo(std::string_view target);

    /// Takes effect in the next frame.
    void SetKey(Key key, bool down);
    void PressKey(Key key);
    void Type(const std::string& text);

    void Resize(Vec2 pixels);
    void Shot(const std::filesystem::path& file);

    // For a caller that draws the game itself.
    std::function<void()> AfterFrame;
    std::function<void()> InPlaceOfShot;

private:
    std::optional<Vec2> Reach(std::string_view target) const;
    Vec2 AwaitReach(std::string_view target);
    void Finger(TouchPhase phase, Vec2 point);
    Input& GetInput() const;

    GameOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Game> _game;
    Vec2 _finger;
    double _pace = 0;
};

}  // namespace velorun

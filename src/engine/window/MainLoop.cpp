#include "engine/window/MainLoop.hpp"

#include <chrono>
#include <thread>

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Window.hpp"
#include "engine/window/WindowEvents.hpp"

namespace velorun {

namespace {

using WallClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// What only the outside world's clock brings, such as a reminder or midnight, is looked for this often at least.
constexpr double LongestSleep = 1;

/// Keeps frames evenly spaced, whether or not presenting waits for the screen.
class Pacer {
public:
    /// Waits out the rest of the frame, and gives the time that the next one covers.
    double Next(double period) {
        _due += std::chrono::duration_cast<WallClock::duration>(Duration(period));
        if (Duration(_due - WallClock::now()).count() > period * WorthSleeping) {
            std::this_thread::sleep_until(_due);
        } else {
            _due = WallClock::now();
        }

        // The screen shows frames at even steps however the timer jitters, so motion takes even steps too. What
        // that leaves over is owed, so that no time is lost.
        const auto now = WallClock::now();
        _owed += Duration(now - _last).count();
        _last = now;
        const double seconds = std::abs(_owed - period) < period * Jitter ? period : std::max(_owed, 0.0);
        _owed -= seconds;
        return seconds;
    }

    /// Sleeps until `wait` returns, and starts pacing again from then. Gives the seconds slept.
    double Rest(const std::function<double()>& wait) {
        const double rested = wait();
        _last = _due = WallClock::now();
        _owed = 0;
        return rested;
    }

private:
    // Shares of a frame.
    static constexpr double WorthSleeping = 0.15;
    static constexpr double Jitter = 0.3;

    WallClock::time_point _last = WallClock::now();
    WallClock::time_point _due = _last;
    double _owed = 0;
};

}  // namespace

void RunMainLoop(Window& window, Engine& engine, const std::function<void(double)>& runFrame) {
    auto& input = engine.Services().Resolve<Input>();
    WindowEvents events(window, engine.GetDisplay(), input);
    Pacer pacer;
    for (double seconds = 0; events.Pump();) {
        runFrame(seconds);
        if (input.WasPressed(Key::F11)) window.SetFullscreen(!window.IsFullscreen());
        // A picture that moved is likely to move on, and pictures being made are shown as soon as they are ready.
        bool moving = window.Painter().IsBusy();
        if (!events.IsMinimised()) {
            engine.Draw(window.Painter());
            moving = window.Present() || moving;
        }
        if (Time::Frame() == 1) Log::Debug("the first picture is shown");

        // A still picture waits for whatever is due next, and input ends the wait at once.
        const double period = 1.0 / std::max(window.RefreshRate(), engine.TargetFrameRate);
        const double idle = moving ? 0 : std::min(engine.SecondsToNextFrame(), LongestSleep);
        if (idle > period) {
            engine.Rest(pacer.Rest([&] { return events.Wait(idle); }));
            seconds = 0;
        } else {
            seconds = pacer.Next(period);
        }
    }
}

}  // namespace velorun

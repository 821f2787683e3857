#include "engine/window/MainLoop.hpp"

#include <chrono>
#include <thread>

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Window.hpp"
#include "engine/window/WindowEvents.hpp"

namespace velorun {

namespace {

using WallClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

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
        if (!events.IsMinimised()) {
            engine.Draw(window.Painter());
            window.Present();
        }
        if (Time::Frame() == 1) Log::Debug("the first picture is shown");
        seconds = pacer.Next(1.0 / std::max(window.RefreshRate(), engine.TargetFrameRate));
    }
}

}  // namespace velorun

/*
 * Sets processor time against wall time in two cases: the real game idling in a child process,
 * read from outside, and a race run inside this process, read with getrusage. In both, a baseline
 * is taken once things have settled, so loading isn't counted. The time of all threads is added
 * up, so the result can pass 100 percent.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "bench/ChildProcess.hpp"
#include "bench/Figures.hpp"
#include "bench/ShownGame.hpp"
#include "drive/Autopilot.hpp"
#include "drive/Saves.hpp"
#include "drive/TemporaryFolder.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "race/flow/IGameController.hpp"

namespace velorun {
namespace {

constexpr double MeasuredSeconds = 10;
/// Long enough for the home page's pictures to be made, and for the first offer to have faded in.
constexpr double SettlingSeconds = 5;

using WallClock = std::chrono::steady_clock;

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

double OwnCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double IdleHome() {
    // The child inherits this, and Await depends on a line in its log.
    setenv("SPDLOG_LEVEL", "debug", 1);
    const TemporaryFolder data;
    Saves::SkipFirstRun(data.Path());
    ChildProcess velorun("velorun", {"--data-dir", data.Path()}, STDERR_FILENO);
    velorun.Await("the scene Lobby is loaded");
    velorun.Ignore(SettlingSeconds);
    const double before = velorun.CpuSeconds();
    const auto start = WallClock::now();
    // It must go on reading while it measures, or a full pipe could stall the game and make it
    // look idle. The wall time is measured as well, since the wait can overrun: 0.4 s of work in
    // 10 s gives 4 percent.
    velorun.Ignore(MeasuredSeconds);
    return (velorun.CpuSeconds() - before) / SecondsSince(start) * 100;
}

/// Frames at the display's pace, each drawn, as the game's own loop runs a race.
double RaceInRealTime() {
    ShownGame game;
    Driver& driver = game.Drive();
    ShownGame::StartRace(Places.front());
    Autopilot autopilot(driver);
    autopilot.Drive(Driver::FrameSeconds);
    const auto race = [] { return &Autopilot::RaceScene()->Services.Resolve<IGameController>(); };
    const auto hasStarted = [&] {
        autopilot.Step();
        // The scene has to be checked first, because `race` dereferences it.
        return Autopilot::RaceScene() && race()->Started().Value();
    };
    if (!driver.WaitFor(hasStarted)) throw DriveError("the race never starts");

    const double before = OwnCpuSeconds();
    const auto start = WallClock::now();
    auto due = start;
    while (SecondsSince(start) < MeasuredSeconds && !race()->HasEnded()) {
        autopilot.Step();
        driver.Frame();
        game.Draw();
        // The next due time is counted from the last due time and not from now, so a late frame is
        // followed by a shorter sleep and the pace doesn't drift.
        due += std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(Driver::FrameSeconds));
        std::this_thread::sleep_until(due);
    }
    // The race may end before the ten seconds are over, so the real length is the divisor.
    return (OwnCpuSeconds() - before) / SecondsSince(start) * 100;
}

}  // namespace

Figures MeasureCpu() {
    // A braced list is evaluated from left to right, so the idle game has been ended before the
    // race begins.
    return {{"idle_home_cpu_percent", IdleHome()}, {"race_cpu_percent", RaceInRealTime()}};
}

}  // namespace velorun

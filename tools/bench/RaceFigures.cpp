#include "bench/Figures.hpp"
#include "bench/ShownGame.hpp"
#include "drive/Autopilot.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/SceneManager.hpp"
#include "race/flow/IGameController.hpp"

namespace velorun {
namespace {

constexpr int Runs = 3;
constexpr size_t MostFrames = 900;
/// Blank frames are drawn in between, so that both kinds meet the same load on the machine.
constexpr size_t FramesPerBlanks = 100;
constexpr int BlanksInARow = 20;

struct RaceTimes {
    std::vector<double> Frames;
    std::vector<double> Blanks;
    double Undrawn = 0;
    double Solver = 0;
};

IGameController* Race() {
    return Autopilot::RaceScene() ? &Autopilot::RaceScene()->Services.Resolve<IGameController>() : nullptr;
}

RaceTimes RunRace(bool drawn) {
    ShownGame game;
    Driver& driver = game.Drive();
    if (drawn) game.DrawEvery(10);
    ShownGame::StartRace(Places.front());
    Autopilot autopilot(driver);
    autopilot.Drive(Driver::FrameSeconds);
    const auto hasStarted = [&] {
        autopilot.Step();
        return Race()->Started().Value();
    };
    if (!driver.WaitFor(hasStarted)) throw DriveError("the race never starts");
    driver.AfterFrame = {};

    RaceTimes times;
    const Inject<PhysicsWorld> physics;
    const double solverBefore = physics->SolverSeconds();
    while (times.Frames.size() < MostFrames && !Race()->HasEnded()) {
        autopilot.Step();
        const Stopwatch frame;
        driver.Frame();
        times.Undrawn += frame.Milliseconds();
        if (drawn) game.Draw();
        times.Frames.push_back(frame.Milliseconds());

        for (int i = 0; drawn && times.Frames.size() % FramesPerBlanks == 0 && i < BlanksInARow; ++i) {
            const Stopwatch blank;
            game.DrawBlank();
            times.Blanks.push_back(blank.Milliseconds());
        }
    }
    times.Solver = (physics->SolverSeconds() - solverBefore) * 1000;
    return times;
}

void KeepQuickest(std::vector<double>& times, const std::vector<double>& others) {
    times.resize(std::min(times.size(), others.size()));
    for (size_t i = 0; i < times.size(); ++i) times[i] = std::min(times[i], others[i]);
}

}  // namespace

// Every run is the same race in a new game and window. A stutter of the game's own comes in the same frame each time,
// and one of the machine's does not, so each frame counts with its quickest time.
Figures MeasureRace() {
    RaceTimes best = RunRace(true);
    for (int run = 1; run < Runs; ++run) {
        const RaceTimes times = RunRace(true);
        KeepQuickest(best.Frames, times.Frames);
        KeepQuickest(best.Blanks, times.Blanks);
    }
    std::vector<double> simulation;
    for (int run = 0; run < Runs; ++run) {
        const RaceTimes times = RunRace(false);
        simulation.push_back(times.Undrawn / times.Solver);
    }
    return {{"race_frame_vs_blank", Median(best.Frames) / Median(best.Blanks)},
            {"race_frame_p99_vs_median", Percentile(best.Frames, 0.99) / Median(best.Frames)},
            {"sim_vs_physics", Median(simulation)},
            {"race_frame_ms", Median(best.Frames)},
            {"blank_frame_ms", Median(best.Blanks)}};
}

}  // namespace velorun

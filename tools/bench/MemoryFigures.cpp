/*
 * Reads this process's memory from /proc while the game plays inside it. The peak is one reading
 * after a tour; the two growth figures compare a reading taken after a warm-up with one at the end
 * of a much longer run. The kernel's peak covers the whole life of the process, so each
 * measurement needs a process of its own to be meaningful.
 */
#include <fstream>

#include <fmt/format.h>

#include "bench/Figures.hpp"
#include "bench/ShownGame.hpp"
#include "drive/Autopilot.hpp"
#include "drive/RaceShortcut.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/SceneManager.hpp"
#include "race/car/Car.hpp"
#include "race/level/ICarController.hpp"

namespace velorun {
namespace {

constexpr double LongestRace = 200;

/// A line of the kernel's account of this process: "VmRSS:" now, or "VmHWM:" at its highest.
double Megabytes(std::string_view line) {
    std::ifstream status("/proc/self/status");
    // Steps word by word to the label, after which the number comes next. If the label is absent,
    // the stream has failed and the result is 0.
    for (std::string word; status >> word && word != line;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double Resident() {
    const double megabytes = Megabytes("VmRSS:");
    Log::Info("{:.1f} MB are in use", megabytes);
    return megabytes;
}

double PercentSince(double megabytes) {
    // Growth from 200 MB to 220 MB gives 10.
    return (Resident() / megabytes - 1) * 100;
}

void PlayRaces(ShownGame& game, size_t count) {
    for (size_t race = 0; race < count; ++race) {
        // The places take turns, so the fifth race is in the first place again.
        ShownGame::StartRace(Places[race % Places.size()]);
        game.Drive().Frame();
        Autopilot(game.Drive()).Drive(LongestRace);
        game.LeaveRace();
    }
}

void DriveTo(Autopilot& autopilot, Driver& driver, int kilometre) {
    const Car& car = *Autopilot::RaceScene()->Services.Resolve<ICarController>().Car();
    // The frame comes after the autopilot's step, so each frame runs with fresh input. The
    // distance is in metres: kilometre 5 ends the loop at 5000.
    for (; car.Meters() < kilometre * 1000; driver.Frame()) {
        // A run that has ended gets no further, so without this the loop would not end.
        if (car.IsFinished()) throw DriveError(fmt::format("the endless run ended at {} m", car.Meters()));
        autopilot.Step();
    }
}

}  // namespace

Figures MeasurePeakMemory() {
    ShownGame game(ShownGame::Player::New);
    game.DrawEvery(30);
    game.Play("tour.drive");
    return {{"peak_memory_mb", Megabytes("VmHWM:")}};
}

Figures MeasureGrowthOverRaces() {
    ShownGame game;
    game.DrawEvery(300);
    PlayRaces(game, 10);
    // What the first ten races load and keep is already in this reading, so the next 90 show just
    // what goes on growing.
    const double early = Resident();
    PlayRaces(game, 90);
    return {{"memory_growth_races_percent", PercentSince(early)}};
}

Figures MeasureGrowthOverDistance() {
    ShownGame game;
    game.DrawEvery(60);
    RaceShortcut::Start(Places.front(), CarId::Camry);
    Autopilot autopilot(game.Drive());
    autopilot.Drive(1);
    DriveTo(autopilot, game.Drive(), 5);
    const double early = Resident();
    DriveTo(autopilot, game.Drive(), 50);
    return {{"memory_growth_endless_percent", PercentSince(early)}};
}

}  // namespace velorun

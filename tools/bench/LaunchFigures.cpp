/*
 * Launches a blank window and the game in turn, and times each until its log reports the first
 * picture. Taking turns lets both meet much the same load, and the ratio of their medians depends
 * less on the machine than the times do.
 */
#include <cstdlib>

#include <unistd.h>

#include "bench/ChildProcess.hpp"
#include "bench/Figures.hpp"
#include "drive/Saves.hpp"
#include "drive/TemporaryFolder.hpp"

namespace velorun {
namespace {

// With an odd number the median is a real sample: 0.5 * 6 gives index 3, the fourth of seven.
constexpr int Launches = 7;
constexpr std::string_view FirstPicture = "the first picture is shown";

}  // namespace

Figures MeasureLaunch() {
    // The game's log tells how far it has got.
    setenv("SPDLOG_LEVEL", "debug", 1);
    const TemporaryFolder data;
    Saves::SkipFirstRun(data.Path());

    std::vector<double> blank, game, blankMemory;
    double lobby = 0;
    for (int launch = 1; launch <= Launches; ++launch) {
        const Stopwatch sinceBlank;
        ChildProcess window("velorun-blank", {}, STDERR_FILENO);
        window.Await(FirstPicture);
        blank.push_back(sinceBlank.Milliseconds());
        // Finish waits until the blank window has closed by itself, so it takes no time from the
        // game launched next.
        blankMemory.push_back(window.Finish());

        const Stopwatch sinceGame;
        ChildProcess velorun("velorun", {"--data-dir", data.Path()}, STDERR_FILENO);
        velorun.Await(FirstPicture);
        game.push_back(sinceGame.Milliseconds());
        // Just the last launch goes on to the lobby; the earlier ones are killed as they leave the
        // scope here.
        if (launch < Launches) continue;
        velorun.Await("the scene Lobby is loaded");
        lobby = sinceGame.Milliseconds() - game.back();
    }
    return {{"first_frame_vs_blank", Median(game) / Median(blank)},
            {"first_frame_ms", Median(game)},
            {"lobby_after_first_frame_ms", lobby},
            {"blank_memory_mb", Median(blankMemory)}};
}

}  // namespace velorun

/*
 * Runs one named measurement, or all of them by starting this same program again with `--only` for
 * each. The children print their figures as JSON, one to a line, and the parent reads these lines
 * back, adds figures derived from several measurements, and prints the whole in the same form.
 * Print and MeasureApart therefore have to agree on the layout.
 */
#include <cstdlib>
#include <list>
#include <map>
#include <sstream>

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include "app/CommandLine.hpp"
#include "bench/ChildProcess.hpp"
#include "bench/Figures.hpp"
#include "bench/RelayRooms.hpp"

using namespace velorun;

namespace {

// The names serve as the values that `--only` accepts, and MeasureAll passes them to the children,
// so a name changed here must change there too.
const std::map<std::string, Figures (*)()> Measurements{
    {"race", MeasureRace},
    {"cpu", MeasureCpu},
    {"waits", MeasureWaits},
    {"launch", MeasureLaunch},
    {"relay",
     [] {
         return Figures{{"relay_rooms", double(MeasureRelayRooms())}};
     }},
    {"peak", MeasurePeakMemory},
    {"races", MeasureGrowthOverRaces},
    {"endless", MeasureGrowthOverDistance},
};

void Print(const Figures& figures) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : figures)
        lines.push_back(fmt::format("  \"{}\": {}", name, std::round(value * 100) / 100));
    fmt::print("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
}

/// Takes these measurements side by side, each in a process of its own so that none inherits another's memory.
void MeasureApart(std::initializer_list<const char*> names, Figures& figures) {
    // A ChildProcess can be neither copied nor moved, so it needs a container that builds it in
    // place and leaves it there.
    std::list<ChildProcess> children;
    for (const char* name : names)
        children.emplace_back("velorun-bench", std::vector<std::string>{"--only", name}, STDOUT_FILENO);
    for (ChildProcess& child : children) {
        // The output is read to its end before Finish, which only waits: a child blocked on a full
        // pipe would never end.
        while (const auto line = child.ReadLine()) {
            Figure figure{};
            char colon = 0;
            // The braces fail to parse and are skipped. From `"race_cpu_percent": 41.5,` come the
            // name, the colon and 41.5, and the comma is left unread.
            if (std::istringstream(*line) >> std::quoted(figure.Name) >> colon >> figure.Value)
                figures.push_back(figure);
        }
        child.Finish();
    }
}

Figures MeasureAll() {
    double load = 0;
    // Taken before any child starts, so it shows the load that was there already.
    getloadavg(&load, 1);
    Figures figures{{"load_average_before", load}};
    // One name per call makes these run one after another, so they don't disturb each other's
    // times. The three below measure memory and may overlap.
    for (const char* timed : {"race", "cpu", "waits", "launch", "relay"}) MeasureApart({timed}, figures);
    MeasureApart({"peak", "races", "endless"}, figures);

    // The names must match those that the measurements print. A child that failed has already
    // thrown in Finish, so this point is reached only when all have succeeded.
    const auto value = [&](std::string_view name) { return std::ranges::find(figures, name, &Figure::Name)->Value; };
    figures.push_back({"peak_memory_vs_blank", value("peak_memory_mb") / value("blank_memory_mb")});
    figures.push_back({"memory_growth_percent",
                       std::max(value("memory_growth_races_percent"), value("memory_growth_endless_percent"))});
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    std::string only;
    CLI::App app("Measures Velorun's speed and memory at 1280x720, and prints one JSON object.", "velorun-bench");
    app.add_option("--only", only, "Take just this measurement")->check(CLI::IsMember(Measurements));
    app.footer("Without a display it draws off screen. SPDLOG_LEVEL=info with --only lists each screen and place.");

    return RunProgram(app, argc, argv, [&] {
        // The last 0 keeps a video driver that the user has already chosen.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Has to come before SDL starts. Otherwise SDL turns Ctrl-C into a quit event, and the
        // signal would not end the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // An X server that loses its last client starts anew, and refuses the next window meanwhile.
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        Print(only.empty() ? MeasureAll() : Measurements.at(only)());
        return 0;
    });
}

/*
 * Starts the desktop game, runs it until the main loop ends and then saves the window's place. All
 * of it is built inside the body passed to `RunProgram`, so the options are parsed before use and
 * a failure becomes an exit code.
 */
#include <random>

#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "app/WindowFile.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Window.hpp"
#include "engine/window/MainLoop.hpp"
#include "platform/system/DataFolder.hpp"

using namespace velorun;

namespace {

/// The window as it was last closed, but for what the command line asks.
WindowOptions WindowFor(const GameOptions& options, const CLI::App& app, const WindowFile& file) {
    WindowOptions window{
        .Title = "Velorun", .Width = options.Width, .Height = options.Height, .Fullscreen = options.Fullscreen};
    window.Restore = file.Load();
    // A requested size overrides the saved one and leaves fullscreen: a saved 1600x900 fullscreen
    // with `--size 1280x720` opens as a 1280x720 window. The check for `--fullscreen` comes after,
    // so it wins when both are given.
    if (window.Restore && app.count("--size") > 0) {
        window.Restore->Width = options.Width;
        window.Restore->Height = options.Height;
        window.Restore->Fullscreen = false;
    }
    if (window.Restore && options.Fullscreen) window.Restore->Fullscreen = true;
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options{.Seed = std::random_device()()};
    CLI::App app("A side-view racing game: jumps, spins and nitro.", "velorun");
    AddGameOptions(app, options);

    return RunProgram(app, argc, argv, [&] {
        // `Game` fills in the default folder in its own copy of the options, so the same choice is
        // made here.
        const WindowFile windowFile(options.DataDir.empty() ? DataFolder::Default() : options.DataDir);
        Window window(WindowFor(options, app, windowFile));
        Game game(options);
        window.SetIcon(*Assets::Shared().Load<Sprite>("ui/app_icon"));
        const AudioDevice speakers(game.GetEngine().Services().Resolve<Mixer>());
        RunMainLoop(window, game.GetEngine(), [&](double seconds) { game.RunFrame(seconds); });
        // Reached only when the loop returns normally; after an exception the earlier file stays
        // as it was.
        windowFile.Save(window.Placement());
        return 0;
    });
}

#include <random>

#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Window.hpp"
#include "engine/window/MainLoop.hpp"

using namespace velorun;

int main(int argc, char** argv) {
    GameOptions options{.Seed = std::random_device()()};
    CLI::App app("A side-view racing game: jumps, spins and nitro.", "velorun");
    AddGameOptions(app, options);

    return RunProgram(app, argc, argv, [&] {
        Window window(
            {.Title = "Velorun", .Width = options.Width, .Height = options.Height, .Fullscreen = options.Fullscreen});
        Game game(options);
        window.SetIcon(*Assets::Shared().Load<Sprite>("ui/app_icon"));
        const AudioDevice speakers(game.GetEngine().Services().Resolve<Mixer>());
        RunMainLoop(window, game.GetEngine(), [&](double seconds) { game.RunFrame(seconds); });
        return 0;
    });
}

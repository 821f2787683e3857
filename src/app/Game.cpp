/*
 * Builds the game from its options and steps it frame by frame. The constructor completes the
 * options, starts the platform with a local server and relay where they are needed, binds and
 * starts the services, and then asks for the first scene. The platform and the local server share
 * one clock, which follows the engine's time when a virtual start is given.
 */
#include "app/Game.hpp"

#include "app/GlobalDiInstaller.hpp"
#include "engine/base/Files.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/time/Timers.hpp"
#include "platform/DesktopPlatform.hpp"
#include "platform/system/DataFolder.hpp"
#include "platform/system/PlatformError.hpp"
#include "server/Server.hpp"
#include "server/relay/LocalRelay.hpp"

namespace velorun {

namespace {

GameOptions WithDefaults(GameOptions options) {
    if (options.DataDir.empty()) options.DataDir = DataFolder::Default();
    if (options.ContentDir.empty()) options.ContentDir = FindContentFolder();
    return options;
}

}  // namespace

// `_options` is declared before `_engine`, so the engine's initializer reads the folders already
// filled in.
Game::Game(GameOptions options)
    : _options(WithDefaults(std::move(options))), _engine({_options.ContentDir, _options.Seed}) {
    if (_options.VirtualStart) _clock.Set(*_options.VirtualStart);
    _engine.GetDisplay().PixelSize = {float(_options.Width), float(_options.Height)};
    StartPlatform();

    Container& services = _engine.Services();
    services.BindInstance(_options);
    _platform->Bind(services);
    GlobalDiInstaller::InstallBindings(services);
    services.Start();
    _engine.Scenes().Load("Loading", SceneMode::Single);
}

// Defined here, where the types behind the `unique_ptr` members are complete. Members are
// destroyed in reverse order, so the platform goes before the relay that its callbacks use.
Game::~Game() = default;

void Game::StartPlatform() {
    PlatformOptions platform{.DataDir = _options.DataDir,
                             .ServerUrl = _options.Server,
                             .RoomsAddress = _options.Rooms,
                             .Clock = &_clock,
                             .Scripted = _options.VirtualStart.has_value()};
    if (_options.Server.empty()) {
        _server = StartLocalServer();
        platform.ServerUrl = _server->Url();
    }
    // A named server without a named relay leaves the rooms address empty: the local relay goes
    // only with the local server.
    if (_options.Server.empty() && _options.Rooms.empty()) {
        _relay = std::make_unique<LocalRelay>();
        platform.RoomsAddress = _relay->Address();
        platform.BeforeRoomSearch = [this] { _relay->HostIfFree(); };
        platform.RelayHostHasLeft = [this](DisconnectCause cause) { return _relay->HostHasLeft(cause); };
    }
    _platform = std::make_unique<DesktopPlatform>(platform);
    // `_polling` is the last member, so it is destroyed before the engine and the platform.
    Poll(
        _polling, [this] { _platform->Poll(); }, Phase::Completions, [this] { return _platform->IsBusy(); });
}

std::unique_ptr<Server> Game::StartLocalServer() {
    ServerOptions options{.Root = _options.ContentDir / "server",
                          .DataDir = _options.DataDir / "server",
                          .ConfigDir = _options.ContentDir / "config",
                          .Clock = &_clock};
    try {
        return std::make_unique<Server>(options);
    } catch (const PlatformError& error) {
        // The game must not stop for its own leaderboards: it keeps them in memory until it quits.
        Log::Error("The local leaderboards cannot be kept: {}", error.what());
        // Without a folder the second attempt keeps its data in memory. If that fails too, the
        // exception leaves the constructor.
        options.DataDir.clear();
        return std::make_unique<Server>(options);
    }
}

void Game::RunFrame(double realSeconds) {
    if (_options.VirtualStart) {
        // Set before the engine runs, so this frame's seconds are added here: ten seconds into a
        // run that starts at 12:00:00, a frame of 0.5 gives 12:00:10.5.
        _clock.Set(_options.VirtualStart->AddSeconds(_engine.GetClock().Now(TimeBase::Real) + realSeconds));
    }
    _engine.RunFrame(realSeconds);
    _platform->EndFrame();
}

}  // namespace velorun

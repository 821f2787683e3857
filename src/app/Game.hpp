#pragma once

#include <memory>

#include "core/flow/GameOptions.hpp"
#include "engine/Engine.hpp"
#include "platform/device/UtcClock.hpp"

namespace velorun {

class DesktopPlatform;
class LocalRelay;
class Server;

/// The whole game but for its window: the platform, the engine, the managers and, unless one is named, a server.
class Game {
public:
    /// Starts at the loading scene. Throws when the content or the data folder is unusable.
    explicit Game(GameOptions options);
    ~Game();

    /// Runs one frame, and commits what it saved.
    void RunFrame(double realSeconds);

    Engine& GetEngine() { return _engine; }
    DesktopPlatform& Platform() { return *_platform; }
    DateTime Now() const { return _clock.Now(); }

private:
    void StartPlatform();
    std::unique_ptr<Server> StartLocalServer();

    GameOptions _options;
    UtcClock _clock;
    std::unique_ptr<Server> _server;
    std::unique_ptr<LocalRelay> _relay;
    std::unique_ptr<DesktopPlatform> _platform;
    Engine _engine;
    Owner _polling;
};

}  // namespace velorun

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Display.hpp"
#include "engine/base/Random.hpp"
#include "engine/inject/Container.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/Scheduler.hpp"

namespace velorun {

class ComponentLoop;
class Painter;
class SceneManager;

/// Everything that runs a game, window or no window. A thread has one at a time, which timers, tweens and `Inject`
/// find by themselves. Its parts (`Assets`, `Input`, `SceneManager`, `Display` and the rest) are bound in `Services`.
class Engine {
public:
    struct Options {
        std::filesystem::path ContentFolder;
        std::uint64_t Seed = 1;
    };

    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    /// Runs one frame that comes `realSeconds` after the last. It draws nothing.
    void RunFrame(double realSeconds);

    /// Draws the present state, changing nothing that the game can see.
    void Draw(Painter& painter);

    /// How long the engine could sleep before it needs another frame, in seconds of real time: none while something
    /// moves or input is held, and forever when it waits for input alone.
    double SecondsToNextFrame() const;

    /// Time slept through, which the next frame covers.
    void Rest(double seconds) { _clock.Rest(seconds); }

    /// The project-wide container: the engine's parts, and whatever the game binds.
    Container& Services() { return _services; }

    Clock& GetClock() { return _clock; }
    Scheduler& GetScheduler() { return _scheduler; }
    Random& GetRandom() { return _random; }
    Random& GetShuffler() { return _shuffler; }
    Display& GetDisplay() { return _display; }
    ComponentLoop& GetLoop();
    SceneManager& Scenes();

    /// The pace that a window keeps to when the display does not set one.
    int TargetFrameRate = 60;

private:
    struct Parts;

    /// Makes this the thread's engine for as long as any other member lives.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
    };

    Registration _registration{*this};
    Clock _clock;
    Random _random;
    Random _shuffler{_random.Next()};
    Display _display;
    Scheduler _scheduler;
    Container _services;
    std::unique_ptr<Parts> _parts;
};

}  // namespace velorun

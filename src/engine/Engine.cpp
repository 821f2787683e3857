/*
 * Runs the frames of a game in a fixed order and ties the engine to its thread and its service
 * container. Construction registers the engine first, then builds the parts, which bind themselves
 * as services. `RunFrame` moves from the clock through input, completions, scene changes and
 * physics to the component updates, and ends with destruction. Drawing is a separate call, and
 * `SecondsToNextFrame` tells the caller how long it may wait before the next frame.
 */
#include "engine/Engine.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/world/Stage.hpp"
#include "engine/scene/ComponentLoop.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/ui/Canvas.hpp"

namespace velorun {

namespace {

thread_local Engine* current = nullptr;

}  // namespace

// Member order matters: `templates` is built from `assets`, and destruction runs in reverse, so
// `scenes` goes before the parts declared above it.
struct Engine::Parts {
    Parts(const Options& options, Container& services)
        : assets(options.ContentFolder), templates(assets), scenes(services) {
        services.BindInstance(assets);
        services.BindInstance(templates);
        services.BindInstance(input);
        services.BindInstance(canvases);
        services.BindInstance(mixer);
        services.BindInstance(physics);
        services.BindInstance(stage);
        services.BindInstance(scenes);
    }

    Assets assets;
    Templates templates;
    Input input;
    Canvases canvases;
    Mixer mixer;
    PhysicsWorld physics;
    Stage stage;
    ComponentLoop loop;
    SceneManager scenes;
};

Engine::Registration::Registration(Engine& engine) {
    // Throwing here leaves `current` alone: a registration whose constructor fails is never
    // destroyed, so the engine already running stays registered.
    if (current) throw std::logic_error("this thread already runs an engine");
    current = &engine;
}

Engine::Registration::~Registration() {
    current = nullptr;
}

// `_shuffler` is seeded with the first number from `_random`, so one seed settles both sequences.
Engine::Engine(const Options& options) : _random(options.Seed), _parts(std::make_unique<Parts>(options, _services)) {
    _services.BindInstance(*this);
    _services.BindInstance(_display);
}

Engine::~Engine() {
    // The scenes go while the services and the scheduler still work. `_registration`, declared
    // first, is destroyed last, so `Current` answers throughout.
    _parts->scenes.Clear();
    _services.End();
    _scheduler = {};
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("this thread runs no engine");
    return *current;
}

ComponentLoop& Engine::GetLoop() {
    return _parts->loop;
}
SceneManager& Engine::Scenes() {
    return _parts->scenes;
}

void Engine::RunFrame(double realSeconds) {
    ComponentLoop& loop = _parts->loop;
    _clock.Advance(realSeconds);

    _parts->input.BeginFrame();
    _scheduler.Run(Phase::Input, _clock);

    _scheduler.Run(Phase::Completions, _clock);
    _parts->scenes.ApplyChanges();

    // A frame may take no step or several, depending on the time gathered. Components and
    // scheduled jobs act before the world moves in each step.
    while (_clock.TakeStep()) {
        loop.PhysicsStep();
        _scheduler.Run(Phase::PhysicsStep, _clock);
        _parts->physics.Step(Clock::StepSeconds);
    }
    _parts->physics.Interpolate(_clock.StepShare());

    loop.Prepare();
    loop.Update();
    _scheduler.Run(Phase::Frame, _clock);

    // What this frame created is prepared before it is first drawn.
    loop.Prepare();
    loop.LateUpdate();
    _scheduler.Run(Phase::Late, _clock);

    loop.FinishDestruction();
    _scheduler.Run(Phase::FrameEnd, _clock);
}

double Engine::SecondsToNextFrame() const {
    const Parts& parts = *_parts;
    // Bodies move only while game time runs: a pause leaves them where they are.
    const bool bodiesMove = !parts.physics.IsEmpty() && _clock.Scale > 0;
    // Any of these needs a frame at once, whatever the scheduler has planned.
    if (!parts.input.IsStill() || parts.scenes.HasChanges() || bodiesMove || parts.loop.NeedsFrames()) return 0;
    // A job due at 12.5 with the clock at 12.0 gives 0.5; one already overdue gives 0, not a
    // negative wait.
    return std::max(_scheduler.DueAt(_clock) - _clock.Now(TimeBase::Real), 0.0);
}

void Engine::Draw(Painter& painter) {
    _parts->stage.Draw(painter);
    _parts->canvases.Draw(painter, _display.CanvasToPixels());
}

}  // namespace velorun

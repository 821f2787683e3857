#pragma once

#include "engine/scene/Component.hpp"

namespace velorun {

class Car;
class EngineSound;
class IRaceContext;
class ISettingsManager;

/// Feeds the engine's sound from the player's car, and keeps it silent unless the race is running.
class CarEngineSound : public Component {
public:
    /// `key` names a template whose root is an `EngineSound`.
    CarEngineSound(Car& car, std::string_view key);

    /// For a car whose race is over: from then on the engine only dies away.
    void FadeOut(float seconds);

private:
    void Setup() override;
    void PhysicsStep() override;
    void UpdateVolume();

    Car& _car;
    EngineSound& _sound;
    Inject<IRaceContext> _race;
    Inject<ISettingsManager> _settings;
    bool _fadingOut = false;
};

}  // namespace velorun

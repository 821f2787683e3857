#pragma once

#include "engine/audio/EngineSynth.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/scene/Component.hpp"

namespace velorun {

/// The voice of a car's engine. Its template gives the `EngineCharacter`; the car keeps these values up to date.
class EngineSound : public Component {
public:
    float RpmLimit = 9000;
    float Rpm = 0;
    /// In km/h. Wind and the gearbox's whine grow with the share of the top speed.
    float TopSpeed = 250;
    float Speed = 0;
    /// The engine is off its load while a gear changes.
    bool Shifting = false;
    float MasterVolume = 0;

private:
    void Read(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override { _voice.Stop(); }
    void PhysicsStep() override;
    void LateUpdate() override { _voice.SetGain(MasterVolume); }
    /// It follows the car, whose steps and frames come anyway while it moves.
    bool NeedsFrames() const override { return false; }

    Inject<Mixer> _mixer;
    EngineCharacter _character;
    std::shared_ptr<EngineSynth> _synth;
    Voice _voice;
    float _lastSpeed = 0;
};

}  // namespace velorun

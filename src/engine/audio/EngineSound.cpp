/*
 * Turns a car's speed and engine speed into the values that an `EngineSynth` glides after, and
 * keeps that synth playing on a mixer voice. `OnEnable` builds the synth from the character that
 * `Read` filled in, and must run before the first `PhysicsStep`, which writes to it.
 */
#include "engine/audio/EngineSound.hpp"

#include "engine/templates/Template.hpp"
#include "engine/time/Clock.hpp"

namespace velorun {
namespace {

const ComponentType<EngineSound> EngineSoundType;

constexpr float IdleRpm = 1100;

/// Losing this many km/h a second, the engine is taken to be coasting.
constexpr float CoastingLoss = 12;

}  // namespace

void EngineSound::Read(const Attributes& attributes) {
    _character.Cylinders = attributes.Required<std::vector<float>>("cylinders");
    // `EngineSynth::NextBang` takes a remainder by the number of cylinders.
    if (_character.Cylinders.empty()) attributes.Fail("cylinders", "needs at least one");
    attributes("boom", _character.Boom);
    attributes("bark", _character.Bark);
    attributes("rasp", _character.Rasp);
    attributes("whine", _character.Whine);
}

void EngineSound::OnEnable() {
    _synth = std::make_shared<EngineSynth>(_character);
    _voice = _mixer->Play(*this, _synth, {.Gain = MasterVolume});
}

void EngineSound::PhysicsStep() {
    const float loss = (_lastSpeed - Speed) / Clock::StepSeconds;
    _lastSpeed = Speed;
    // Blends idle in without a kink: 0 rpm sounds as 1100, 3000 as about 3195.
    _synth->Rpm = std::min(std::hypot(Rpm, IdleRpm), RpmLimit);
    _synth->Load = Shifting || Speed < 1 ? 0 : InverseLerp(CoastingLoss, 0, loss);
    _synth->Pace = InverseLerp(0, TopSpeed, Speed);
}

}  // namespace velorun

/*
 * Synthesises an engine as a train of pulses, one for each firing, sent through resonant filters
 * and joined by a sine whine and filtered noise. `Render` reads the shared targets once a call and
 * moves its own copies towards them sample by sample, while `NextBang` shapes the pulses from the
 * smoothed engine speed. Filters and phases carry over between calls, so blocks join without a
 * break.
 */
#include "engine/audio/EngineSynth.hpp"

namespace velorun {
namespace {

// Closes about two thirds of the gap to a target in 1/14 of a second.
constexpr float GlidePerSample = 14.F / SampleRate;
constexpr float Misfire = 0.14F;
constexpr float BangSharpness = 7;
constexpr float WhineHertz = 1500;
constexpr float WindGain = 0.35F;
constexpr float Peak = 0.95F;

}  // namespace

EngineSynth::EngineSynth(EngineCharacter character) : _character(std::move(character)) {
    _boom.Tune(_character.Boom, 1.6F);
    _bark.Tune(_character.Bark, 2.5F);
}

bool EngineSynth::Render(std::span<float> out, float pitch) {
    const float rpm = Rpm * pitch;
    const float load = Load;
    const float pace = Pace;
    _silencer.Tune(Lerp(500.F, 1300.F, _load) + _rpm * 0.2F, 0.8F);
    _wind.Tune(Lerp(250.F, 900.F, _pace), 0.7F);

    for (float& sample : out) {
        _rpm = Lerp(_rpm, rpm, GlidePerSample);
        _load = Lerp(_load, load, GlidePerSample);
        _pace = Lerp(_pace, pace, GlidePerSample);
        // Adding up the phase keeps the sine unbroken while its pitch changes; at half the top
        // speed it is 750 Hz.
        _whinePhase = Repeat(_whinePhase + WhineHertz * _pace / SampleRate, 1);

        const float bang = NextBang(_rpm);
        const auto boom = _boom.Process(bang);
        const float pipes = 2.2F * boom.band + 0.7F * boom.high + 1.6F * _bark.Process(bang).band;
        const float exhaust = _silencer.Process(std::tanh(pipes * Lerp(0.7F, 1.6F, _load))).low;
        const float whine = std::sin(2 * Pi * _whinePhase) * _character.Whine * _pace;
        const float wind = _wind.Process(_noise.Next()).low * WindGain * _pace * _pace;
        sample = Peak * std::tanh(exhaust + whine + wind);
    }
    return true;
}

float EngineSynth::NextBang(float rpm) {
    // Every cylinder fires once in two turns of the crank.
    _stroke += rpm / 120 * static_cast<float>(_character.Cylinders.size()) / SampleRate;
    if (_stroke >= 1) {
        // Keeps the remainder, so bangs need not last a whole number of samples: four cylinders at
        // 6000 rpm fire 200 times a second, every 220.5 samples.
        _stroke = Repeat(_stroke, 1);
        _cylinder = (_cylinder + 1) % _character.Cylinders.size();
        _strength = _character.Cylinders[_cylinder] * (1 + Misfire * _noise.Next());
    }
    const float age = _stroke * BangSharpness;
    // The pulse peaks at `_strength` when `age` is 1, a seventh of the way to the next bang, and
    // is down to about 2% when that comes.
    return _strength * age * std::exp(1 - age) * (1 + _character.Rasp * _noise.Next());
}

}  // namespace velorun

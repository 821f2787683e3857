#include "engine/audio/Instrument.hpp"

namespace velorun {
namespace {

/// Pitch, filter and loudness are worked out once in this many samples.
constexpr size_t ControlInterval = 16;
constexpr float FlatResonance = 0.707F;

/// 1 at the start, then falling to about a third in each `seconds`. With 0 seconds it never falls.
float Fall(float time, float seconds) {
    return seconds > 0 ? std::exp(-time / seconds) : 1;
}

// Quarter sines keep the power level where one note's release overlaps the next one's attack.
float Envelope(const ClipLayer& layer, float time, float held) {
    const float attack = std::sin(Pi / 2 * InverseLerp(0, layer.Attack, time));
    const float release = std::cos(Pi / 2 * InverseLerp(held, held + layer.Release, time));
    return attack * release * Fall(time, layer.Decay);
}

/// Rounds off a wave's jump at phase 0, which would otherwise alias into a whistle.
float Smoothing(float phase, float step) {
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - Smoothing(phase, step);
}

class Oscillator {
public:
    Oscillator(const ClipLayer& layer, WhiteNoise& noise, double phase) : _layer(layer), _noise(noise), _turns(phase) {}

    /// `step` is the share of a period that one sample takes; `shine` is how much of a bell's overtone is left.
    float Next(float step, float shine) {
        const auto phase = static_cast<float>(_turns - std::floor(_turns));
        const auto overtone = static_cast<float>(_turns * _layer.Overtone);
        _turns += step;
        switch (_layer.Wave) {
            case Waveform::Sine: return std::sin(2 * Pi * phase);
            case Waveform::Triangle: return 4 * std::abs(Repeat(phase - 0.25F, 1) - 0.5F) - 1;
            case Waveform::Saw: return Saw(phase, step);
            case Waveform::Square: return Saw(phase, step) - Saw(Repeat(phase + 0.5F, 1), step);
            case Waveform::Bell: return std::sin(2 * Pi * phase + shine * std::sin(2 * Pi * overtone));
            case Waveform::Noise: break;
        }
        return _noise.Next();
    }

private:
    const ClipLayer& _layer;
    WhiteNoise& _noise;
    double _turns;
};

}  // namespace

std::vector<float> PlayNote(const ClipLayer& layer, float hertz, float seconds, WhiteNoise& noise) {
    std::vector<float> samples(static_cast<size_t>((seconds + layer.Release) * SampleRate));
    Oscillator main(layer, noise, 0);
    Oscillator twin(layer, noise, 0.3);
    const float spread = std::exp2(layer.Detune / 2400);
    Resonator lowPass;
    Resonator highPass;
    highPass.Tune(layer.HighPass, FlatResonance);

    float level = 0;
    for (size_t first = 0; first < samples.size(); first += ControlInterval) {
        const size_t end = std::min(first + ControlInterval, samples.size());
        const float time = static_cast<float>(end) / SampleRate;
        const float glide = Fall(time, layer.Glide);
        const float step = hertz * std::exp2(layer.Bend * glide / 12) / SampleRate;
        const float levelStep = (Envelope(layer, time, seconds) - level) / static_cast<float>(end - first);
        lowPass.Tune(layer.LowPass * std::exp2(layer.Sweep * glide), layer.Resonance);

        for (size_t i = first; i < end; ++i) {
            float sample = main.Next(step * spread, layer.Shine * glide);
            if (layer.Detune > 0) sample = (sample + twin.Next(step / spread, layer.Shine * glide)) / 2;
            if (layer.LowPass > 0) sample = lowPass.Process(sample).low;
            if (layer.HighPass > 0) sample = highPass.Process(sample).high;
            level += levelStep;
            samples[i] = sample * level;
        }
    }
    return samples;
}

}  // namespace velorun

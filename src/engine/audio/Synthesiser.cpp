/*
 * Renders a recipe into samples. Each layer is played onto a tape of its own, which is laid onto
 * the mix once and then again for each echo, and the finished mix is scaled to the recipe's peak.
 * Every tape is as long as the clip: a loop wraps what runs over the end, and a single shot cuts
 * it off. A stop request is checked before each note and echo.
 */
#include "engine/audio/Synthesiser.hpp"

#include <numeric>

#include "engine/audio/Dsp.hpp"
#include "engine/audio/Instrument.hpp"
#include "engine/audio/Notes.hpp"

namespace velorun {
namespace {

constexpr float FadeOutSeconds = 0.02F;
constexpr int Echoes = 4;

size_t ToSamples(float seconds) {
    // Casting a negative float to `size_t` is undefined, so a layer whose `Start` is below 0
    // begins at 0.
    return static_cast<size_t>(std::max(seconds, 0.F) * SampleRate);
}

/// A clip being recorded.
class Tape {
public:
    explicit Tape(const ClipRecipe& recipe) : _samples(ToSamples(recipe.Seconds)), _loop(recipe.Loop) {}

    void Add(std::span<const float> sound, size_t at, float gain) {
        if (_loop) at %= _samples.size();
        while (!sound.empty() && at < _samples.size()) {
            const size_t count = std::min(sound.size(), _samples.size() - at);
            for (size_t i = 0; i < count; ++i) _samples[at + i] += sound[i] * gain;
            sound = sound.subspan(count);
            // With a loop of 1000 samples, 300 added at 900 fill the last 100 places and then the
            // first 200. A sound longer than the loop goes round again.
            at = _loop ? 0 : _samples.size();
        }
    }

    std::span<const float> Samples() const { return _samples; }

    /// Centres the wave on zero, lets a single shot end in silence and brings the loudest sample to `peak`.
    std::vector<float> Master(float peak) && {
        if (_loop) {
            // Summing from `0.0` makes the total a double, which keeps its precision over millions
            // of samples.
            const auto mean = static_cast<float>(std::reduce(_samples.begin(), _samples.end(), 0.0) / _samples.size());
            for (float& sample : _samples) sample -= mean;
        } else {
            const size_t fade = std::min(ToSamples(FadeOutSeconds), _samples.size());
            // Works backwards from the last sample, which is multiplied by 0.
            for (size_t i = 0; i < fade; ++i) _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / fade;
        }
        const auto [lowest, highest] = std::ranges::minmax(_samples);
        // A silent tape is left as it is, since scaling it would divide by zero.
        if (const float loudest = std::max(-lowest, highest); loudest > 0) {
            for (float& sample : _samples) sample *= peak / loudest;
        }
        return std::move(_samples);
    }

private:
    std::vector<float> _samples;
    bool _loop;
};

void Perform(const ClipLayer& layer, float step, Tape& tape, const std::stop_token& stop) {
    const Phrase phrase = ParseNotes(layer.Notes);
    // Starts from the same seed for each layer, so the result repeats and one layer's noise does
    // not depend on another's.
    WhiteNoise noise;
    for (int round = 0; round < layer.Repeat; ++round) {
        for (const Note& note : phrase.Notes) {
            if (stop.stop_requested()) return;
            // In steps: with `Start` 2 and a phrase of 8, a note at 3 falls on step 13 in the
            // second round.
            const float start = layer.Start + phrase.Length * static_cast<float>(round) + note.Start;
            const float gain = layer.Gain * note.Gain * (1 + layer.Unevenness * noise.Next());
            tape.Add(PlayNote(layer, note.Hertz, note.Length * step, noise), ToSamples(start * step), gain);
        }
    }
}

}  // namespace

std::vector<float> Synthesise(const ClipRecipe& recipe, const std::stop_token& stop) {
    Tape mix(recipe);
    for (const ClipLayer& layer : recipe.Layers) {
        Tape track(recipe);
        Perform(layer, recipe.Step, track, stop);
        float gain = 1;
        // Pass 0 is the layer itself at full gain. An `Echo` of 0.5 adds repeats at 0.5, 0.25,
        // 0.125 and 0.0625; with 0 the loop ends after the first pass.
        for (int echo = 0; echo <= Echoes && gain > 0 && !stop.stop_requested(); ++echo, gain *= layer.Echo) {
            mix.Add(track.Samples(), ToSamples(recipe.EchoSteps * recipe.Step * static_cast<float>(echo)), gain);
        }
    }
    return std::move(mix).Master(recipe.Peak);
}

}  // namespace velorun

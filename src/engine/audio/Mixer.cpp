/*
 * Sums the playing voices into the output in blocks of at most 256 samples. `Play` stores a
 * playback and publishes its raw pointer in a slot; `MixBlock` picks it up, runs it through
 * `AddVoice` and its group's filter, limits the sum and empties the slot once the playback has
 * finished. An empty slot is therefore the sign that the audio thread is done with it and `Play`
 * may use it again.
 */
#include "engine/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.hpp"

namespace velorun {
namespace {

constexpr float Ceiling = 0.9F;
constexpr float LimiterRelease = 1 - 6.F / SampleRate;
// A floor under the decaying loudness, which would otherwise sink into tiny numbers that
// processors can be slow to handle.
constexpr float Inaudible = 1e-6F;

float TargetGain(const Playback& playback) {
    return playback.Gain * (playback.Group ? playback.Group->Gain.load() : 1.F);
}

AudioFilter* FilterOf(const Playback* playback) {
    return playback && playback->Group ? playback->Group->Filter.get() : nullptr;
}

}  // namespace

Voice Mixer::Play(Owner& owner, std::shared_ptr<Sound> sound, const VoiceOptions& options) {
    const auto slot = std::ranges::find_if(_slots, [](const auto& playing) { return !playing.load(); });
    if (!_connected || slot == _slots.end()) return {};

    auto playback = std::make_shared<Playback>();
    playback->Source = std::move(sound);
    playback->Group = options.Group;
    playback->Gain = options.Gain;
    playback->Pitch = options.Pitch;
    // A clip begun partway may start in the middle of a wave, so it fades in from 0 over its first
    // block. Other sounds start at full gain and keep their attack.
    playback->MixedGain = options.Start > 0 ? 0 : TargetGain(*playback);
    // Comes before the slot is filled, so a playback turned away here never reaches the audio
    // thread.
    if (!owner.Adopt(playback).IsActive()) return {};

    // Drops the slot's previous playback on the main thread, and must come before the pointer is
    // published, so that what the audio thread sees is already owned.
    _owned[slot - _slots.begin()] = playback;
    *slot = playback.get();
    return Voice(playback);
}

Voice Mixer::Play(Owner& owner, const std::shared_ptr<const AudioClip>& clip, const VoiceOptions& options) {
    if (!_connected) return {};
    clip->Prepare();
    return Play(owner, std::make_shared<ClipPlayer>(clip, options.Loop, options.Start), options);
}

void Mixer::Mix(std::span<float> out) {
    for (size_t done = 0; done < out.size(); done += BlockSize) {
        MixBlock(out.subspan(done, std::min(BlockSize, out.size() - done)));
    }
    if (_silent) std::ranges::fill(out, 0.F);
}

void Mixer::MixBlock(std::span<float> out) {
    // A snapshot, so a voice that arrives during this block waits for the next one.
    std::array<Playback*, MaxVoices> waiting;
    std::ranges::copy(_slots, waiting.begin());
    std::ranges::fill(out, 0.F);

    // Voices that share a filter are summed first, so that it sees one stream.
    for (size_t first = 0; first < MaxVoices; ++first) {
        if (!waiting[first]) continue;
        AudioFilter* const filter = FilterOf(waiting[first]);
        std::array<float, BlockSize> buffer{};
        const std::span sum(buffer.data(), out.size());
        for (size_t i = first; i < MaxVoices; ++i) {
            // Clearing the entry makes sure that a voice is mixed once. Voices without a filter
            // share the null one and form a single stream.
            if (waiting[i] && FilterOf(waiting[i]) == filter) AddVoice(*std::exchange(waiting[i], nullptr), sum);
        }
        if (filter) filter->Process(sum);
        std::ranges::transform(out, sum, out.begin(), std::plus());
    }
    Limit(out);

    for (auto& slot : _slots) {
        if (const Playback* playback = slot; playback && playback->Finished) slot = nullptr;
    }
}

void Mixer::AddVoice(Playback& playback, std::span<float> out) {
    // Read once: if the flag were read again below and had been set meanwhile, the voice would
    // finish without its fade to 0.
    const bool stopping = playback.Stopping;
    std::array<float, BlockSize> samples{};
    const bool more = playback.Source->Render({samples.data(), out.size()}, playback.Pitch);

    const float to = stopping ? 0 : TargetGain(playback);
    const float from = std::exchange(playback.MixedGain, to);
    const float step = (to - from) / static_cast<float>(out.size());
    // The `i + 1` brings the last sample exactly to `to`, where the next block's ramp begins.
    for (size_t i = 0; i < out.size(); ++i) out[i] += samples[i] * (from + step * static_cast<float>(i + 1));
    playback.Finished = stopping || !more;
}

// Turns the whole mix down at a peak and lets it recover, which is kinder to the ear than cutting the peak off.
void Mixer::Limit(std::span<float> samples) {
    for (float& sample : samples) {
        sample *= MakeUpGain;
        // Jumps up to a peak at once and then sinks slowly. A sum of 0.45 is raised to 1.8 and
        // halved to 0.9, and the samples after it stay turned down until the loudness has decayed.
        _loudness = std::max({std::abs(sample), _loudness * LimiterRelease, Inaudible});
        if (_loudness > Ceiling) sample *= Ceiling / _loudness;
    }
}

}  // namespace velorun

#pragma once

#include <atomic>
#include <memory>

#include "engine/audio/Sound.hpp"
#include "engine/reactive/Owner.hpp"

namespace velorun {

/// Voices that share a gain and a filter.
struct AudioGroup {
    explicit AudioGroup(std::shared_ptr<AudioFilter> filter = nullptr) : Filter(std::move(filter)) {}

    std::atomic<float> Gain = 1;
    const std::shared_ptr<AudioFilter> Filter;
};

/// What the two threads share of one playing sound. Game code holds a `Voice` instead.
struct Playback : Job {
    bool HasEnded() const override { return Job::HasEnded() || Finished; }

    std::shared_ptr<Sound> Source;
    std::shared_ptr<AudioGroup> Group;
    std::atomic<float> Gain = 1;
    std::atomic<float> Pitch = 1;
    std::atomic<bool> Stopping = false;
    /// The audio thread has let go.
    std::atomic<bool> Finished = false;
    /// The gain at the end of the last block; the audio thread's own.
    float MixedGain = 0;

private:
    void OnEnd() override { Stopping = true; }
};

/// A checked handle to a playing sound. Once the sound has ended, every call does nothing.
class Voice {
public:
    Voice() = default;
    explicit Voice(std::weak_ptr<Playback> playback) : _playback(std::move(playback)) {}

    bool IsPlaying() const;

    /// Changes are spread over a few milliseconds, so they never click.
    void SetGain(float gain) const;

    /// 2 is an octave up and twice as fast.
    void SetPitch(float pitch) const;
    void Stop() const;

private:
    std::weak_ptr<Playback> _playback;
};

}  // namespace velorun

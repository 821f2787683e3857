#pragma once

#include <span>

namespace velorun {

/// Samples a second, of every clip and of the mix. All sound is mono.
inline constexpr int SampleRate = 44100;

/// Anything that a voice can play.
class Sound {
public:
    virtual ~Sound() = default;

    /// Writes the next samples into `out`, which arrives silent, and returns false once there are no more.
    /// Runs on the audio thread: it must not lock or allocate.
    virtual bool Render(std::span<float> out, float pitch) = 0;
};

/// Changes the summed sound of a group's voices.
class AudioFilter {
public:
    virtual ~AudioFilter() = default;

    /// Runs on the audio thread: it must not lock or allocate, and its settings must be atomics.
    virtual void Process(std::span<float> samples) = 0;
};

}  // namespace velorun

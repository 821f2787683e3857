#pragma once

#include <array>
#include <atomic>

#include "engine/audio/Sound.hpp"

namespace velorun {

/// Splits a sound at 880 Hz and 5 kHz and gives each of the three bands a gain of its own.
class ThreeBandEqualizer : public AudioFilter {
public:
    void Process(std::span<float> samples) override;

    /// The main thread writes these while the audio thread reads them.
    std::atomic<bool> FilterOn = true;
    std::atomic<float> LowFreq = 1;
    std::atomic<float> MidFreq = 1;
    std::atomic<float> HighFreq = 1;

private:
    /// Four one-pole low-pass filters in a row.
    struct LowPass {
        float Process(float sample);

        float Coefficient;
        std::array<float, 4> Poles{};
    };

    // 2 sin(pi f / 44100) for the two frequencies.
    LowPass _belowLow{0.12529665F};
    LowPass _belowHigh{0.6974112F};

    /// The last three samples, newest first: the dry sound must lag as the filtered one does.
    std::array<float, 3> _history{};
};

}  // namespace velorun

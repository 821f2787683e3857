#pragma once

#include <cstdint>

#include "engine/audio/Sound.hpp"
#include "engine/math/Math.hpp"

namespace velorun {

/// White noise in -1..1. It keeps a generator of its own, so that sound never disturbs the game's chance.
class WhiteNoise {
public:
    float Next() {
        _state = _state * 1664525 + 1013904223;
        return static_cast<float>(static_cast<int32_t>(_state)) / 2147483648.F;
    }

private:
    uint32_t _state = 22222;
};

/// A two-pole state-variable filter, stable however fast it is retuned.
class Resonator {
public:
    struct Bands {
        float low;
        float band;
        float high;
    };

    /// A `resonance` of 0.7 is flat; more rings at `hertz`.
    void Tune(float hertz, float resonance) {
        _slope = std::tan(Pi * std::min(hertz / SampleRate, 0.45F));
        _damping = 1 / resonance;
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }

    Bands Process(float sample) {
        const float high = (sample - (_damping + _slope) * _band - _low) * _scale;
        const float band = _band + _slope * high;
        const float low = _low + _slope * band;
        _band = band + _slope * high;
        _low = low + _slope * band;
        return {low, band * _damping, high};
    }

private:
    float _slope = 0;
    float _damping = 1;
    float _scale = 1;
    float _band = 0;
    float _low = 0;
};

}  // namespace velorun

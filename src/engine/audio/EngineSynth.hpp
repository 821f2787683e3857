#pragma once

#include <atomic>
#include <vector>

#include "engine/audio/Dsp.hpp"

namespace velorun {

/// What makes one engine sound unlike another.
struct EngineCharacter {
    /// How hard each cylinder fires, in firing order. Uneven ones burble.
    std::vector<float> Cylinders{1, 1, 1, 1};
    /// The notes at which the silencer booms and the pipes bark, in hertz.
    float Boom = 120;
    float Bark = 600;
    /// The share of hiss in each bang, 0..1.
    float Rasp = 0.3F;
    /// The loudness of the gearbox's whine, 0..1.
    float Whine = 0.03F;
};

/// A four-stroke engine, bang by bang. The pipes ring at fixed notes while the bangs speed up, which a recording
/// played faster cannot do.
class EngineSynth : public Sound {
public:
    explicit EngineSynth(EngineCharacter character);

    bool Render(std::span<float> out, float pitch) override;

    /// The main thread sets these and the sound glides after them. `Load` and `Pace` (of the top speed) are 0..1.
    std::atomic<float> Rpm = 0;
    std::atomic<float> Load = 0;
    std::atomic<float> Pace = 0;

private:
    float NextBang(float rpm);

    const EngineCharacter _character;
    WhiteNoise _noise;
    Resonator _boom;
    Resonator _bark;
    Resonator _silencer;
    Resonator _wind;
    float _rpm = 0;
    float _load = 0;
    float _pace = 0;
    float _stroke = 0;
    float _strength = 0;
    float _whinePhase = 0;
    size_t _cylinder = 0;
};

}  // namespace velorun

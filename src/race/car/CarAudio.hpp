#pragma once

#include <array>

#include "engine/audio/Mixer.hpp"
#include "engine/scene/Component.hpp"
#include "race/car/ThreeBandEqualizer.hpp"

namespace velorun {

class Car;

/// An engine made of four loops, low and high, on and off the throttle: another voice for a car than `EngineSound`.
/// It follows the car that it is on or under.
///
/// In a template: the clips `low-accel`, `low-decel`, `high-accel` and `high-decel`, and the settings below.
class CarAudio : public Component {
public:
    enum Loop { LowAccel, LowDecel, HighAccel, HighDecel, LoopCount };

    /// The loops' volumes at a share `revs` of the gear's top speed, for a throttle of 0..1.
    static std::array<float, LoopCount> Blend(float revs, float throttle);

private:
    void Read(const Attributes& attributes) override;
    void Prepare() override;
    void OnEnable() override;
    void OnDisable() override { EndJobs(); }
    void PhysicsStep() override;

    float _startOffValue = 0.35F;
    float _loadLerpSpeed = 15;
    float _lowPitchMin = 1;
    /// A setting of its own: a cap taken from the first gear's top speed would pitch the loops out of hearing.
    float _lowPitchMax = 6;
    float _highPitchMultiplier = 0.25F;
    float _pitchMultiplier = 1;

    Inject<Mixer> _mixer;
    Car* _car = nullptr;
    std::array<std::shared_ptr<const AudioClip>, LoopCount> _clips;
    std::array<Voice, LoopCount> _voices;
    std::shared_ptr<ThreeBandEqualizer> _equalizer = std::make_shared<ThreeBandEqualizer>();
    float _acceleration = 0;
    float _accFade = 0;
};

}  // namespace velorun

/*
 * Voices an engine by mixing four loops according to the throttle and the speed within the current
 * gear. OnEnable starts them silent in one group with a shared equalizer, and Prepare switches the
 * component off where there is no racing car. Each physics step then sets their pitches and gains
 * and moves the equalizer's mid and high bands.
 */
#include "race/car/CarAudio.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/base/Random.hpp"
#include "race/car/Car.hpp"

namespace velorun {
namespace {

const ComponentType<CarAudio> CarAudioType;

// In the order of the Loop enumeration, which indexes it.
constexpr std::array ClipAttributes{"low-accel", "low-decel", "high-accel", "high-decel"};
constexpr float ThrottleFadeRate = 15;
constexpr float ThrottlePerGain = 1.5F;

// Between these shares of a gear's top speed the low loops give way to the high ones.
constexpr float BlendBegins = 0.2F;
constexpr float BlendEnds = 0.8F;

}  // namespace

// Halfway through the blend, at revs of 0.5, low and high both stand at 0.75. Full throttle then
// gives {0.75, 0, 0.75, 0}, with the off-throttle loops silent.
std::array<float, CarAudio::LoopCount> CarAudio::Blend(float revs, float throttle) {
    const float highShare = InverseLerp(BlendBegins, BlendEnds, revs);
    const float low = 1 - highShare * highShare;
    const float high = 1 - (1 - highShare) * (1 - highShare);
    const float decel = 1 - throttle * throttle;
    return {low * throttle, low * decel, high * throttle, high * decel};
}

void CarAudio::Read(const Attributes& attributes) {
    for (size_t loop = 0; loop < LoopCount; ++loop) {
        _clips[loop] = Assets::Shared().Load<AudioClip>(attributes.Required<std::string>(ClipAttributes[loop]));
    }
    attributes("start-off-value", _startOffValue);
    attributes("load-lerp-speed", _loadLerpSpeed);
    attributes("low-pitch-min", _lowPitchMin);
    attributes("low-pitch-max", _lowPitchMax);
    attributes("high-pitch-multiplier", _highPitchMultiplier);
    attributes("pitch-multiplier", _pitchMultiplier);
}

void CarAudio::OnEnable() {
    const auto group = std::make_shared<AudioGroup>(_equalizer);
    for (size_t loop = 0; loop < LoopCount; ++loop) {
        const VoiceOptions options{.Gain = 0, .Loop = true, .Start = Random::Shared().Value(), .Group = group};
        _voices[loop] = _mixer->Play(*this, _clips[loop], options);
    }
}

void CarAudio::Prepare() {
    _car = GetNode().GetInParents<Car>();
    // PhysicsStep uses the car without a test, so the component must not stay enabled without one.
    if (!_car || !_car->IsGame()) SetEnabled(false);
}

void CarAudio::PhysicsStep() {
    // Fades towards the throttle of the step before, so a new press starts to count one step
    // later.
    _accFade = Lerp(_accFade, _acceleration, Clamp01(Clock::StepSeconds * ThrottleFadeRate));
    _acceleration = _car->SpeedInput ? 1 : 0;

    const float revs = _car->Speed.Value() / _car->GearMaxSpeed();
    // With the default settings, revs of 0.5 give the low loops a pitch of 3.5 and the high ones
    // 0.875.
    const float pitch = std::min(_lowPitchMax, Lerp(_lowPitchMin, _lowPitchMax, revs)) * _pitchMultiplier;
    const auto volumes = Blend(revs, _accFade);
    for (size_t loop = 0; loop < LoopCount; ++loop) {
        _voices[loop].SetPitch(loop < HighAccel ? pitch : pitch * _highPitchMultiplier);
        _voices[loop].SetGain(volumes[loop]);
    }

    // By default the bands settle at 0.35 off the throttle and near 1.02 on it, which dulls a
    // coasting engine.
    const float target = _startOffValue + _accFade / ThrottlePerGain;
    for (auto* gain : {&_equalizer->MidFreq, &_equalizer->HighFreq}) {
        *gain = Lerp(gain->load(), target, Clamp01(_loadLerpSpeed * Clock::StepSeconds));
    }
}

}  // namespace velorun

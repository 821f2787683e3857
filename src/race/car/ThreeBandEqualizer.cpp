/*
 * Filters samples in place, carrying poles and history from one call to the next so that blocks
 * join without a break. Low, mid and high add up to the dry sample of three steps ago, so gains of
 * 1 only delay the sound by three samples.
 */
#include "race/car/ThreeBandEqualizer.hpp"

namespace velorun {
namespace {

/// Keeps the poles from decaying into denormal numbers, which are slow.
constexpr float VerySmallAmount = 0x1p-32F;

}  // namespace

void ThreeBandEqualizer::Process(std::span<float> samples) {
    if (!FilterOn) return;
    // Read once, so that a new gain takes effect between blocks and not within one.
    const float lowGain = LowFreq;
    const float midGain = MidFreq;
    const float highGain = HighFreq;
    for (float& sample : samples) {
        const float dry = _history[2];
        const float low = _belowLow.Process(sample);
        const float high = dry - _belowHigh.Process(sample);
        const float mid = dry - (low + high);
        _history = {sample, _history[0], _history[1]};
        sample = highGain * high + (low * lowGain + midGain * mid);
    }
}

float ThreeBandEqualizer::LowPass::Process(float sample) {
    Poles[0] += Coefficient * (sample - Poles[0]) + VerySmallAmount;
    for (size_t i = 1; i < Poles.size(); ++i) Poles[i] += Coefficient * (Poles[i - 1] - Poles[i]);
    return Poles.back();
}

}  // namespace velorun

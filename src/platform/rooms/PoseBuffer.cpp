/*
 * Plays a queue of timed poses back as smooth motion. Add appends samples in rising order of time,
 * and Advance moves the playhead, drops the samples it has passed and blends the first two that
 * remain. Both work on the sender's clock, which is estimated from the newest sample plus the time
 * played since it came.
 */
#include "platform/rooms/PoseBuffer.hpp"

#include <algorithm>
#include <cmath>

namespace velorun {

namespace {

constexpr std::size_t MaxSamples = 64;

/// The share of the playhead's error that is made up in a second, and the most that this may change its pace.
constexpr double CatchUpRate = 1.5;
constexpr double MaxPaceChange = 0.25;

/// Seconds. Further out than this the playhead jumps.
constexpr double MaxError = 0.5;

float Blend(float from, float change, double share) {
    return static_cast<float>(std::clamp<double>(from + change * share, -MaxPoseValue, MaxPoseValue));
}

}  // namespace

void PoseBuffer::Add(double time, const Pose& pose) {
    if (_samples.empty()) {
        // Starting Delay behind holds the first pose still until the playhead reaches it.
        _playhead = time - Delay;
    } else if (time <= _samples.back().Time) {
        return;
    }
    _samples.push_back({time, pose});
    if (_samples.size() > MaxSamples) _samples.pop_front();
    _sinceNewest = 0;
}

std::optional<Pose> PoseBuffer::Advance(float deltaTime) {
    if (_samples.empty()) return std::nullopt;
    MovePlayhead(deltaTime);
    while (_samples.size() > 2 && _samples[1].Time <= _playhead) _samples.pop_front();
    if (_samples.size() == 1 || _playhead <= _samples[0].Time) return _samples[0].Pose;

    const auto& [fromTime, from] = _samples[0];
    const auto& [toTime, to] = _samples[1];
    // Add keeps times strictly rising, so this never divides by zero. Past the newest sample the
    // share exceeds 1 and extends the motion: samples at 1.00 and 1.05 with the playhead at 1.10
    // give 2.
    const double share = (_playhead - fromTime) / (toTime - fromTime);
    const Vec2 travel = to.Position - from.Position;
    // Takes the shorter way round: from 350 to 10 degrees is a turn of +20, not -340.
    const float turn = std::remainder(to.Angle - from.Angle, 360.0F);
    return Pose{{Blend(from.Position.x, travel.x, share), Blend(from.Position.y, travel.y, share)},
                Blend(from.Angle, turn, share)};
}

void PoseBuffer::MovePlayhead(double deltaTime) {
    const double newest = _samples.back().Time;
    // Positive when the playhead lags. An error of 0.1 s gives a pace change of 0.15, so playback
    // runs at 1.15 times normal speed.
    const double error = newest + _sinceNewest - Delay - _playhead;
    const double paceChange = std::clamp(error * CatchUpRate, -MaxPaceChange, MaxPaceChange);
    _playhead += deltaTime + (std::abs(error) > MaxError ? error : paceChange * deltaTime);
    _playhead = std::min(_playhead, newest + MaxExtrapolation);
    _sinceNewest += deltaTime;
}

}  // namespace velorun

/*
 * Keeps game time and real time side by side. `Advance` moves both and adds to a store of
 * unstepped time, which `TakeStep` draws down in fixed steps; the `Time` functions pass through to
 * the current engine's clock.
 */
#include "engine/time/Clock.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Engine.hpp"

namespace velorun {

namespace {

constexpr double LongestGameFrame = 0.1;

Clock& Running() {
    return Engine::Current().GetClock();
}

}  // namespace

void Clock::Advance(double realSeconds) {
    const double rested = std::exchange(_rested, 0);
    // The cap comes before the scale and spares rested time. At a scale of 0.5, a stall of 3
    // seconds adds 0.05 to game time, a rest of 3 adds 1.5.
    const double stepped = std::min(realSeconds, LongestGameFrame) * Scale;
    const double gameSeconds = stepped + rested * Scale;
    _realDelta = float(realSeconds + rested);
    _gameDelta = float(gameSeconds);
    _realTime += realSeconds + rested;
    _gameTime += gameSeconds;
    _unstepped += stepped;
    ++_frame;
}

double Clock::RealTimeOf(double time, TimeBase base) const {
    if (base == TimeBase::Real) return time;
    if (Scale <= 0) return time <= _gameTime ? _realTime : std::numeric_limits<double>::infinity();
    // At a scale of 0.5, a moment 2 game seconds ahead is 4 real seconds away; a past one counts
    // as now.
    return _realTime + std::max(time - _gameTime, 0.0) / Scale;
}

bool Clock::TakeStep() {
    if (_unstepped < StepSeconds) return false;
    _unstepped -= StepSeconds;
    return true;
}

double Time::Now() {
    return Running().Now(TimeBase::Game);
}
double Time::RealNow() {
    return Running().Now(TimeBase::Real);
}
float Time::Delta() {
    return Running().Delta(TimeBase::Game);
}
float Time::RealDelta() {
    return Running().Delta(TimeBase::Real);
}
std::int64_t Time::Frame() {
    return Running().Frame();
}
float Time::Scale() {
    return Running().Scale;
}
void Time::SetScale(float scale) {
    Running().Scale = scale;
}

}  // namespace velorun

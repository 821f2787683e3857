#include "engine/time/Clock.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace velorun {

namespace {

constexpr double LongestGameFrame = 0.1;

Clock& Running() {
    return Engine::Current().GetClock();
}

}  // namespace

void Clock::Advance(double realSeconds) {
    const double gameSeconds = std::min(realSeconds, LongestGameFrame) * Scale;
    _realDelta = float(realSeconds);
    _gameDelta = float(gameSeconds);
    _realTime += realSeconds;
    _gameTime += gameSeconds;
    _unstepped += gameSeconds;
    ++_frame;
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

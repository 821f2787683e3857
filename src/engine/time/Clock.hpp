#pragma once

#include <cstdint>

namespace velorun {

/// Game time follows the time scale and stands still in a pause. Real time never does.
enum class TimeBase { Game, Real };

/// The engine's only source of time. It moves when it is told to, so a run can be far faster than the wall clock.
class Clock {
public:
    static constexpr float StepSeconds = 0.02F;

    /// Starts a frame that comes `realSeconds` after the last. A long stall costs game time only a moment.
    void Advance(double realSeconds);

    /// Time that the engine slept through because nothing was due. The next frame covers it in full, in game time
    /// too, but makes up no physics step for it: nothing moved meanwhile.
    void Rest(double seconds) { _rested += seconds; }

    /// The moment of real time at which `time` of that base comes, as things go now: never, in a pause.
    double RealTimeOf(double time, TimeBase base) const;

    /// Whether another physics step is due in this frame; a true answer takes it.
    bool TakeStep();

    double Now(TimeBase base) const { return base == TimeBase::Game ? _gameTime : _realTime; }
    float Delta(TimeBase base) const { return base == TimeBase::Game ? _gameDelta : _realDelta; }
    std::int64_t Frame() const { return _frame; }

    /// How far this frame lies between the last physics step and the next, 0..1.
    float StepShare() const { return float(_unstepped / StepSeconds); }

    float Scale = 1;

private:
    double _gameTime = 0;
    double _realTime = 0;
    double _unstepped = 0;
    double _rested = 0;
    float _gameDelta = 0;
    float _realDelta = 0;
    std::int64_t _frame = 0;
};

/// The running engine's clock, in seconds.
namespace Time {

double Now();
double RealNow();
float Delta();
float RealDelta();
std::int64_t Frame();
float Scale();
void SetScale(float scale);

}  // namespace Time

}  // namespace velorun

#pragma once

#include <functional>

#include "engine/time/Scheduler.hpp"

namespace velorun {

using Action = std::function<void()>;

/// Calls that come later. None comes before the next frame, and each ends with its owner or its subscription.
inline namespace TimerExtensions {

/// Once, after `seconds` of game time.
Subscription SecondsTimer(Owner& owner, float seconds, Action action);
/// Once, after `seconds` of real time.
Subscription SecondsTimerNoTimeScale(Owner& owner, float seconds, Action action);

/// Every `seconds`, without drift: a long frame makes up the calls that it missed.
Subscription Interval(Owner& owner, float seconds, Action action, TimeBase base = TimeBase::Game);

Subscription EveryFrame(Owner& owner, Action action, Phase phase = Phase::Frame);
/// On every frame that runs, asking for none: for work that answers what input, answers and timers bring, which come
/// with frames of their own. While `busy` holds, it asks for every frame.
Subscription Poll(Owner& owner, Action action, Phase phase, std::function<bool()> busy = {});
Subscription EveryFrames(Owner& owner, int frames, Action action);
Subscription AfterFrames(Owner& owner, int frames, Action action);
Subscription OnNextFrame(Owner& owner, Action action, Phase phase = Phase::Frame);

/// Once, on the first frame on which `condition` holds.
Subscription OnceWhen(Owner& owner, std::function<bool()> condition, Action action);
/// As `OnceWhen`, looking only on frames that run anyway: for a condition that only input, answers, physics steps and
/// timers change, which come with frames of their own.
Subscription OnceWhenSeen(Owner& owner, std::function<bool()> condition, Action action);

}  // namespace TimerExtensions

/// Counts time up to a moment. It forgives the rounding of many small frames: 60 sixtieths do make a second.
class Deadline {
public:
    Deadline(float seconds, TimeBase base);

    bool HasPassed(const Clock& clock) const;
    /// When it passes, in real time.
    double DueAt(const Clock& clock) const;
    void Postpone(float seconds) { _due += seconds; }

private:
    TimeBase _base;
    double _due;
};

}  // namespace velorun

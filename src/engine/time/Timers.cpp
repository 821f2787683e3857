/*
 * Builds the timers out of scheduler tasks. `Schedule` wraps two functions in a task: a body to
 * run on each frame of its phase, and one that tells the engine when the next frame is needed.
 * `Once` adds a condition and ends the task when it first holds, and the public functions mostly
 * differ in the condition and due time they pass. `Deadline` supplies both for timers that count
 * seconds.
 */
#include "engine/time/Timers.hpp"

#include <algorithm>
#include <limits>

#include "engine/Engine.hpp"

namespace velorun {

namespace {

// Taken off in both `HasPassed` and `DueAt`, so that a frame requested for a deadline also finds
// it passed. A sum of 0.999995 already counts as 1 second.
constexpr double RoundingSeconds = 1e-5;
// An interval of 0 would never move its deadline forward, and the loop in `Interval` would not
// end.
constexpr float ShortestInterval = 1e-3F;

/// Asks for the next frame at once.
constexpr auto EachFrame = [](const Clock&) { return 0.0; };

/// A task made of a function that is handed the task itself, to end it, and of one that says when it is due.
template <class Body, class Due>
class FunctionTask final : public Task {
public:
    FunctionTask(Body body, Due due) : _body(std::move(body)), _due(std::move(due)) {}

    void Run(const Clock& clock) override { _body(*this, clock); }
    double DueAt(const Clock& clock) const override { return _due(clock); }

private:
    Body _body;
    Due _due;
};

template <class Body, class Due = decltype(EachFrame)>
Subscription Schedule(Owner& owner, Phase phase, Body body, Due due = EachFrame) {
    return StartTask(owner, phase, std::make_shared<FunctionTask<Body, Due>>(std::move(body), std::move(due)));
}

template <class Condition, class Due = decltype(EachFrame)>
Subscription Once(Owner& owner, Phase phase, Condition isDue, Action action, Due due = EachFrame) {
    return Schedule(
        owner, phase,
        [isDue = std::move(isDue), action = std::move(action)](Task& task, const Clock& clock) mutable {
            if (!isDue(clock)) return;
            // Ended before the action is called, so the timer already counts as over while the
            // action runs, and an exception from it cannot make it fire twice.
            task.End();
            if (action) action();
        },
        std::move(due));
}

Subscription OnceAt(Owner& owner, Deadline deadline, Action action) {
    return Once(
        owner, Phase::Frame, [deadline](const Clock& clock) { return deadline.HasPassed(clock); }, std::move(action),
        [deadline](const Clock& clock) { return deadline.DueAt(clock); });
}

}  // namespace

Deadline::Deadline(float seconds, TimeBase base)
    : _base(base), _due(Engine::Current().GetClock().Now(base) + seconds) {}

bool Deadline::HasPassed(const Clock& clock) const {
    return clock.Now(_base) >= _due - RoundingSeconds;
}

double Deadline::DueAt(const Clock& clock) const {
    // Converts the moment to real time, which is what the engine sleeps by, whatever base the
    // deadline counts in.
    return clock.RealTimeOf(_due - RoundingSeconds, _base);
}

inline namespace TimerExtensions {

Subscription SecondsTimer(Owner& owner, float seconds, Action action) {
    return OnceAt(owner, {seconds, TimeBase::Game}, std::move(action));
}

Subscription SecondsTimerNoTimeScale(Owner& owner, float seconds, Action action) {
    return OnceAt(owner, {seconds, TimeBase::Real}, std::move(action));
}

Subscription Interval(Owner& owner, float seconds, Action action, TimeBase base) {
    const float period = std::max(seconds, ShortestInterval);
    // Shared by the body, which postpones it, and the due function, which must see the new moment.
    const auto next = std::make_shared<Deadline>(period, base);
    return Schedule(
        owner, Phase::Frame,
        [period, next, action = std::move(action)](Task& task, const Clock& clock) {
            // Postponing from the old deadline, not from the present time, avoids drift. With a
            // period of 0.5, a frame at 1.2 seconds calls twice, for 0.5 and 1.0, and leaves 1.5
            // as the next. The action may end the task, which also cancels the calls still to be
            // made up.
            for (; !task.HasEnded() && next->HasPassed(clock); next->Postpone(period)) action();
        },
        [next](const Clock& clock) { return next->DueAt(clock); });
}

Subscription EveryFrame(Owner& owner, Action action, Phase phase) {
    return Schedule(owner, phase, [action = std::move(action)](Task&, const Clock&) { action(); });
}

Subscription Poll(Owner& owner, Action action, Phase phase, std::function<bool()> busy) {
    return Schedule(
        owner, phase, [action = std::move(action)](Task&, const Clock&) { action(); },
        [busy = std::move(busy)](const Clock&) {
            // Without a `busy` function this asks for no frame at all.
            return busy && busy() ? 0 : std::numeric_limits<double>::infinity();
        });
}

Subscription EveryFrames(Owner& owner, int frames, Action action) {
    return EveryFrame(owner, [frames, count = 0, action = std::move(action)]() mutable {
        // With 3 frames the count goes 1, 2, 0, so the action comes on the third run, then the
        // sixth. `frames` is a divisor and must not be 0.
        count = (count + 1) % frames;
        if (count == 0) action();
    });
}

Subscription AfterFrames(Owner& owner, int frames, Action action) {
    // The condition counts as it is asked, which works because `Once` asks it once per run. Both 0
    // and 1 fire on the first run.
    return OnceWhen(
        owner, [frames]() mutable { return --frames <= 0; }, std::move(action));
}

Subscription OnNextFrame(Owner& owner, Action action, Phase phase) {
    return Once(
        owner, phase, [](const Clock&) { return true; }, std::move(action));
}

Subscription OnceWhen(Owner& owner, std::function<bool()> condition, Action action) {
    return Once(
        owner, Phase::Frame, [condition = std::move(condition)](const Clock&) { return condition(); },
        std::move(action));
}

Subscription OnceWhenSeen(Owner& owner, std::function<bool()> condition, Action action) {
    return Once(
        owner, Phase::Frame, [condition = std::move(condition)](const Clock&) { return condition(); },
        std::move(action), [](const Clock&) { return std::numeric_limits<double>::infinity(); });
}

}  // namespace TimerExtensions

}  // namespace velorun

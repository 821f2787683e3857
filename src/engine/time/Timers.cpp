#include "engine/time/Timers.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace velorun {

namespace {

constexpr double RoundingSeconds = 1e-5;
constexpr float ShortestInterval = 1e-3F;

/// A task made of a function that is handed the task itself, to end it.
template <class Body>
class FunctionTask final : public Task {
public:
    explicit FunctionTask(Body body) : _body(std::move(body)) {}

    void Run(const Clock& clock) override { _body(*this, clock); }

private:
    Body _body;
};

template <class Body>
Subscription Schedule(Owner& owner, Phase phase, Body body) {
    return StartTask(owner, phase, std::make_shared<FunctionTask<Body>>(std::move(body)));
}

template <class Condition>
Subscription Once(Owner& owner, Phase phase, Condition isDue, Action action) {
    return Schedule(owner, phase,
                    [isDue = std::move(isDue), action = std::move(action)](Task& task, const Clock& clock) mutable {
                        if (!isDue(clock)) return;
                        task.End();
                        if (action) action();
                    });
}

Subscription OnceAt(Owner& owner, Deadline deadline, Action action) {
    return Once(
        owner, Phase::Frame, [deadline](const Clock& clock) { return deadline.HasPassed(clock); }, std::move(action));
}

}  // namespace

Deadline::Deadline(float seconds, TimeBase base)
    : _base(base), _due(Engine::Current().GetClock().Now(base) + seconds) {}

bool Deadline::HasPassed(const Clock& clock) const {
    return clock.Now(_base) >= _due - RoundingSeconds;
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
    return Schedule(
        owner, Phase::Frame,
        [period, next = Deadline(period, base), action = std::move(action)](Task& task, const Clock& clock) mutable {
            for (; !task.HasEnded() && next.HasPassed(clock); next.Postpone(period)) action();
        });
}

Subscription EveryFrame(Owner& owner, Action action, Phase phase) {
    return Schedule(owner, phase, [action = std::move(action)](Task&, const Clock&) { action(); });
}

Subscription EveryFrames(Owner& owner, int frames, Action action) {
    return EveryFrame(owner, [frames, count = 0, action = std::move(action)]() mutable {
        count = (count + 1) % frames;
        if (count == 0) action();
    });
}

Subscription AfterFrames(Owner& owner, int frames, Action action) {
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

}  // namespace TimerExtensions

}  // namespace velorun

/*
 * Runs coroutines as tasks of the `Frame` phase. Each run asks the outermost routine to advance:
 * its promise holds the test of the present wait, and the coroutine resumes only when that test
 * passes. Awaiting another routine makes the inner `Advance` that test, so a chain is checked from
 * the outside in. `Running` tells all of them whether their task has ended.
 */
#include "engine/time/Routine.hpp"

#include <limits>
#include <utility>

#include "engine/Engine.hpp"

namespace velorun {

namespace {

class RoutineTask final : public Task {
public:
    explicit RoutineTask(Routine routine) : _routine(std::move(routine)) {}

    double DueAt(const Clock& clock) const override { return _routine.DueAt(clock); }

    void Run(const Clock&) override {
        // A routine may start another, which runs at once inside this call, so the outer task is
        // put back afterwards.
        const RoutineTask* outer = std::exchange(Running, this);
        const bool finished = _routine.Advance();
        Running = outer;
        if (finished) End();
    }

    static inline thread_local const RoutineTask* Running = nullptr;

private:
    Routine _routine;
};

/// An owner may end inside its own routine. From then on no wait of that routine may be passed.
bool IsCancelled() {
    return RoutineTask::Running && RoutineTask::Running->HasEnded();
}

}  // namespace

Routine::Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

bool Routine::Advance() {
    promise_type& promise = _frame.promise();
    // No test is set before the first wait, so the first call starts the body.
    if (IsCancelled() || (promise.mayGoOn && !promise.mayGoOn())) return false;
    _frame.resume();
    if (promise.failure) {
        // The throw skips the line in `Run` that resets this.
        RoutineTask::Running = nullptr;
        std::rethrow_exception(promise.failure);
    }
    // If the owner ended during the last stretch, an awaiting caller must stay suspended too, so
    // this does not count as finished.
    return _frame.done() && !IsCancelled();
}

double Routine::DueAt(const Clock& clock) const {
    const auto& dueAt = _frame.promise().dueAt;
    return dueAt ? dueAt(clock) : 0;
}

Wait NextFrame() {
    // The test holds at once, but `false` still forces a suspension, so the routine goes on at the
    // next run.
    return {[] { return true; }, false};
}

Wait NextFrameWithin(float seconds) {
    const Deadline deadline(seconds, TimeBase::Game);
    return {[] { return true; }, false, [deadline](const Clock& clock) { return deadline.DueAt(clock); }};
}

Wait Seconds(float seconds, TimeBase base) {
    const Deadline deadline(seconds, base);
    return {[deadline] { return deadline.HasPassed(Engine::Current().GetClock()); }, false,
            [deadline](const Clock& clock) { return deadline.DueAt(clock); }};
}

Wait Until(std::function<bool()> condition) {
    return {[condition = std::move(condition)] { return !IsCancelled() && condition(); }, true};
}

Wait UntilSeen(std::function<bool()> condition) {
    return {[condition = std::move(condition)] { return !IsCancelled() && condition(); }, true,
            [](const Clock&) { return std::numeric_limits<double>::infinity(); }};
}

Subscription StartRoutine(Owner& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    const Subscription subscription = StartTask(owner, Phase::Frame, task);
    // The scheduler skips tasks started in the present frame, so the first stretch is run here.
    if (!task->HasEnded()) task->Run(Engine::Current().GetClock());
    return subscription;
}

}  // namespace velorun

#include "engine/time/Routine.hpp"

#include <utility>

#include "engine/Engine.hpp"

namespace velorun {

namespace {

class RoutineTask final : public Task {
public:
    explicit RoutineTask(Routine routine) : _routine(std::move(routine)) {}

    void Run(const Clock&) override {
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
    if (IsCancelled() || (promise.mayGoOn && !promise.mayGoOn())) return false;
    _frame.resume();
    if (promise.failure) {
        RoutineTask::Running = nullptr;
        std::rethrow_exception(promise.failure);
    }
    return _frame.done() && !IsCancelled();
}

Wait NextFrame() {
    return {[] { return true; }, false};
}

Wait Seconds(float seconds, TimeBase base) {
    return {[deadline = Deadline(seconds, base)] { return deadline.HasPassed(Engine::Current().GetClock()); }, false};
}

Wait Until(std::function<bool()> condition) {
    return {[condition = std::move(condition)] { return !IsCancelled() && condition(); }, true};
}

Subscription StartRoutine(Owner& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    const Subscription subscription = StartTask(owner, Phase::Frame, task);
    if (!task->HasEnded()) task->Run(Engine::Current().GetClock());
    return subscription;
}

}  // namespace velorun

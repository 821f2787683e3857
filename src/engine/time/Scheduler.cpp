#include "engine/time/Scheduler.hpp"

#include "engine/Engine.hpp"

namespace velorun {

Subscription Scheduler::Start(Owner& owner, Phase phase, std::shared_ptr<Task> task, const Clock& clock) {
    _phases[size_t(phase)].push_back({task, clock.Frame()});
    return owner.Adopt(std::move(task));
}

void Scheduler::Run(Phase phase, const Clock& clock) {
    auto& entries = _phases[size_t(phase)];
    // By index, because a task may start others.
    for (size_t i = 0; i < entries.size() && entries[i].startFrame < clock.Frame(); ++i) {
        if (!entries[i].task->HasEnded()) entries[i].task->Run(clock);
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.task->HasEnded(); });
}

Subscription StartTask(Owner& owner, Phase phase, std::shared_ptr<Task> task) {
    Engine& engine = Engine::Current();
    return engine.GetScheduler().Start(owner, phase, std::move(task), engine.GetClock());
}

}  // namespace velorun

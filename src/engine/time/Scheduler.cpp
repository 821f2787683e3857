/*
 * Keeps one list of tasks for each phase, in starting order, and shares each task with its owner,
 * which may end it at any time. Ended tasks are skipped, then dropped after the phase has run.
 */
#include "engine/time/Scheduler.hpp"

#include <algorithm>
#include <limits>

#include "engine/Engine.hpp"

namespace velorun {

Subscription Scheduler::Start(Owner& owner, Phase phase, std::shared_ptr<Task> task, const Clock& clock) {
    _phases[size_t(phase)].push_back({task, clock.Frame()});
    return owner.Adopt(std::move(task));
}

void Scheduler::Run(Phase phase, const Clock& clock) {
    // Entries are appended with rising frame numbers, so the first one from this frame ends the
    // loop.
    auto& entries = _phases[size_t(phase)];
    // By index, because a task may start others.
    for (size_t i = 0; i < entries.size() && entries[i].startFrame < clock.Frame(); ++i) {
        if (!entries[i].task->HasEnded()) entries[i].task->Run(clock);
    }
    // Removal waits until here because erasing inside the loop would shift the indices.
    std::erase_if(entries, [](const Entry& entry) { return entry.task->HasEnded(); });
}

double Scheduler::DueAt(const Clock& clock) const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& entries : _phases) {
        for (const Entry& entry : entries) {
            if (!entry.task->HasEnded()) due = std::min(due, entry.task->DueAt(clock));
        }
    }
    return due;
}

Subscription StartTask(Owner& owner, Phase phase, std::shared_ptr<Task> task) {
    Engine& engine = Engine::Current();
    return engine.GetScheduler().Start(owner, phase, std::move(task), engine.GetClock());
}

}  // namespace velorun

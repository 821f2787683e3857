#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reactive/Owner.hpp"
#include "engine/time/Clock.hpp"

namespace velorun {

/// The moments of a frame at which tasks run, in order.
enum class Phase {
    Input,
    Completions,  ///< Network and load results come in.
    PhysicsStep,  ///< Before each physics step.
    Frame,        ///< Timers, routines and tweens.
    Late,
    FrameEnd,  ///< After deferred destruction; saved state is committed here.
};

/// A job that is run once a frame until it ends.
class Task : public Job {
public:
    virtual void Run(const Clock& clock) = 0;

    /// The moment of real time by which it needs another frame: one already past asks for the next frame at once, and
    /// infinity for none, as it waits for what comes with frames that something else brings (input, an answer).
    /// The engine sleeps until the earliest, when nothing moves.
    virtual double DueAt(const Clock& /*clock*/) const { return 0; }
};

/// Runs tasks in the order in which they were started. A task first runs in the frame after the one that started it.
class Scheduler {
public:
    Subscription Start(Owner& owner, Phase phase, std::shared_ptr<Task> task, const Clock& clock);
    void Run(Phase phase, const Clock& clock);

    /// The earliest moment at which a task is due.
    double DueAt(const Clock& clock) const;

private:
    struct Entry {
        std::shared_ptr<Task> task;
        std::int64_t startFrame;
    };

    std::array<std::vector<Entry>, size_t(Phase::FrameEnd) + 1> _phases;
};

/// Starts a task on the running engine.
Subscription StartTask(Owner& owner, Phase phase, std::shared_ptr<Task> task);

}  // namespace velorun

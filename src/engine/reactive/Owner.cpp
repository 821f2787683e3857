/*
 * Ties jobs to an owner, which holds them strongly while subscriptions hold them weakly, so that
 * retiring the owner ends its jobs and empties its handles.
 */
#include "engine/reactive/Owner.hpp"

#include <utility>

namespace velorun {

void Job::End() {
    // The flag is set before `OnEnd`, so ending the job again from in there does nothing.
    if (!std::exchange(_ended, true)) OnEnd();
}

void Subscription::Dispose() {
    if (const auto job = _job.lock()) job->End();
}

bool Subscription::IsActive() const {
    const auto job = _job.lock();
    return job && !job->HasEnded();
}

Owner::~Owner() {
    Retire();
}

Subscription Owner::Adopt(std::shared_ptr<Job> job) {
    if (_retired) {
        job->End();
        return {};
    }
    // Sweeping only when full keeps adoption cheap, and a long-lived owner small.
    if (_jobs.size() == _jobs.capacity()) std::erase_if(_jobs, [](const auto& old) { return old->HasEnded(); });
    return Subscription(_jobs.emplace_back(std::move(job)));
}

void Owner::EndJobs() {
    // The list is moved out first, because ending a job may adopt others and change it.
    for (const auto& job : std::exchange(_jobs, {})) job->End();
}

std::weak_ptr<void> Owner::Life() const {
    if (!_life && !_retired) _life = std::make_shared<char>();
    return _life;
}

void Owner::Retire() {
    // Set first, so that jobs started while the old ones end are refused and `Life` makes no new
    // token.
    _retired = true;
    _life.reset();
    EndJobs();
}

}  // namespace velorun

#pragma once

#include <memory>
#include <vector>

namespace velorun {

/// Work that goes on after the call that started it: a subscription, a timer, a tween, a routine, a download.
class Job {
public:
    virtual ~Job() = default;

    /// Stops the work for good. Safe to call twice, and from inside the work itself.
    void End();
    virtual bool HasEnded() const { return _ended; }

private:
    virtual void OnEnd() {}

    bool _ended = false;
};

/// A way to stop a job early. Dropping it stops nothing: the job lasts as long as its owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Job> job) : _job(std::move(job)) {}

    void Dispose();
    bool IsActive() const;

private:
    std::weak_ptr<Job> _job;
};

/// Whatever callbacks capture. Every job belongs to one owner and ends with it, even in the middle of a callback.
/// Nodes, components and managers derive from it; as a member it groups jobs that end together.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Subscription Adopt(std::shared_ptr<Job> job);

    /// Ends every job started so far. The owner lives on and may start more.
    void EndJobs();

    /// Ends the jobs of one kind.
    template <class Kind>
    void EndJobsOf() {
        for (const auto& job : std::vector(_jobs)) {
            if (dynamic_cast<Kind*>(job.get())) job->End();
        }
    }

    bool IsAlive() const { return !_retired; }

    /// Expires when this owner ends. For `Handle`.
    std::weak_ptr<void> Life() const;

protected:
    /// Ends the owner ahead of its destructor: jobs end, handles turn empty and new jobs never start.
    void Retire();

private:
    std::vector<std::shared_ptr<Job>> _jobs;
    mutable std::shared_ptr<void> _life;
    bool _retired = false;
};

}  // namespace velorun

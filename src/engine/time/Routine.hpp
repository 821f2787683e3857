#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/time/Timers.hpp"

namespace velorun {

/// A function that waits frame by frame:
///
///     Routine Door::Open() { co_await Seconds(1); ...; co_await Until([this] { return _clear; }); co_await Close(); }
///     StartRoutine(*this, Open());
///
/// Write routines as member functions and pass their arguments by value: a lambda's captures and a caller's
/// temporaries are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::function<bool()> mayGoOn;
        /// When the present wait may be over, as a task's `DueAt`; unset for the next frame.
        std::function<double(const Clock&)> dueAt;
        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait if the present one is over. True once the routine has finished.
    bool Advance();
    /// When the present wait may be over, as a task's `DueAt`.
    double DueAt(const Clock& clock) const;

    // Awaiting a routine runs it to its end.
    bool await_ready() { return Advance(); }
    void await_suspend(Frame caller) {
        caller.promise().mayGoOn = [this] { return Advance(); };
        caller.promise().dueAt = [this](const Clock& clock) { return DueAt(clock); };
    }
    void await_resume() const {}

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What `NextFrame`, `Seconds` and `Until` give to `co_await`.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> isOver, bool mayPassAtOnce, std::function<double(const Clock&)> dueAt = {})
        : _isOver(std::move(isOver)), _mayPassAtOnce(mayPassAtOnce), _dueAt(std::move(dueAt)) {}

    bool await_ready() const { return _mayPassAtOnce && _isOver(); }
    void await_suspend(Routine::Frame frame) {
        frame.promise().mayGoOn = std::move(_isOver);
        frame.promise().dueAt = std::move(_dueAt);
    }
    void await_resume() const {}

private:
    std::function<bool()> _isOver;
    bool _mayPassAtOnce;
    std::function<double(const Clock&)> _dueAt;
};

Wait NextFrame();
/// The next frame, for a routine that counts the time itself: when nothing moves, the engine may sleep through up to
/// `seconds` of game time first.
Wait NextFrameWithin(float seconds);
Wait Seconds(float seconds, TimeBase base = TimeBase::Game);
/// Does not wait when the condition already holds.
Wait Until(std::function<bool()> condition);
/// As `Until`, looking only on frames that run anyway: for a condition that only input, answers and timers change.
Wait UntilSeen(std::function<bool()> condition);

/// Runs the routine now, up to its first wait, and on from there until it or its owner ends.
Subscription StartRoutine(Owner& owner, Routine routine);

}  // namespace velorun

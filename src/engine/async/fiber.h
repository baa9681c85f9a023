#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace frellow {

/// The points of a frame at which waiting coroutines go on.
enum class WakePoint { PhysicsStep, Frame, EndOfFrame, Any };

/// What a coroutine waits for. It lives in the coroutine's own frame, so waiting allocates nothing.
/// Derive from it to make something awaitable in routines and tasks.
class Wait {
public:
    explicit Wait(WakePoint point = WakePoint::Frame) : point_(point) {}

    WakePoint Point() const { return point_; }

    /// Asked at the wake point. A wait for WakePoint::Frame is never asked on the frame in which it began.
    virtual bool IsOver() const { return true; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().fiber->Suspend(waiter, *this);
    }
    void await_resume() const {}

protected:
    ~Wait() = default;

private:
    WakePoint point_;
};

/// One running routine or task, together with the routines that it has called into. Owns the coroutine.
class Fiber {
public:
    enum class Kind { Routine, Task };

    Fiber(ObjectId owner, std::coroutine_handle<> root, Kind kind);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    ~Fiber();

    void Suspend(std::coroutine_handle<> waiter, const Wait& wait);

    /// It never goes on past its next wait.
    void Stop() { stopped_ = true; }
    bool IsOver() const { return stopped_ || root_.done() || !owner_.IsAlive(); }

private:
    friend class Scheduler;

    bool IsDue(WakePoint point) const;
    void Resume();

    ObjectId owner_;
    Kind kind_;
    std::coroutine_handle<> root_;
    std::coroutine_handle<> waiter_;
    const Wait* wait_ = nullptr;
    std::int64_t waitingSinceFrame_ = 0;
    bool stopped_ = false;
};

/// Owns the run's fibers and resumes them, oldest first.
class Scheduler {
public:
    ~Scheduler() { Clear(); }

    void Add(std::shared_ptr<Fiber> fiber) { fibers_.push_back(std::move(fiber)); }
    void StopRoutinesOf(ObjectId owner);

    /// Resumes those due at this point, and then those whose tasks have completed, until none is left.
    void Run(WakePoint point);

    /// Frees the fibers that are over. No coroutine may be running.
    void Sweep();
    void Clear();

private:
    bool ResumeDue(WakePoint point);

    std::vector<std::shared_ptr<Fiber>> fibers_;
};

}  // namespace frellow

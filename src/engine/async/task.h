#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/async/waits.h"
#include "engine/core/log.h"

namespace frellow {

/// How a task fails when its owner is destroyed before it ends.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("The task was cancelled.") {}
};

/// What a task and whoever completes it share, apart from the value.
class TaskOutcome {
public:
    /// Logs a coroutine's exception that nobody looked at.
    ~TaskOutcome();

    bool IsDone() const { return done_; }
    void Succeed() { done_ = true; }
    void Fail(std::exception_ptr failure, bool mustBeSeen = false);
    const std::exception_ptr& Failure() const;

private:
    std::exception_ptr failure_;
    bool done_ = false;
    mutable bool mustBeSeen_ = false;
};

/// What a task shares with those that wait for it: how it ended, and its value.
template <class T>
struct TaskState : TaskOutcome {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskOutcome {};

template <class T>
class TaskCoroutine;

/// A result that may arrive later. Copies share it, and any number of coroutines may await it; they go on within the
/// frame in which it completes, or at once when it already has. Main thread only.
///
/// A function that returns a Task may be a coroutine. It starts at once, runs whether or not its node is active, and
/// is owned by its object: it must be a member of an Object or take one as its first parameter.
template <class T = void>
class Task {
public:
    using promise_type = TaskCoroutine<T>;

    /// An empty task, which is never done.
    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    explicit operator bool() const { return state_ != nullptr; }
    bool IsDone() const { return state_ && state_->IsDone(); }
    bool IsFailed() const { return IsDone() && state_->Failure(); }

    /// The failure's message, or nothing.
    std::string Error() const { return IsFailed() ? Log::Describe(state_->Failure()) : std::string(); }

    /// The value of a task that is done; throws its failure.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task is not done.");
        if (state_->Failure()) std::rethrow_exception(state_->Failure());
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    /// Waits for the task's end, whether good or bad, and throws nothing.
    class Completion : public Wait {
    public:
        explicit Completion(Task task) : Wait(WakePoint::Any), task_(std::move(task)) {}
        virtual ~Completion() = default;
        bool await_ready() const { return task_.IsDone(); }
        bool IsOver() const override { return task_.IsDone(); }

    protected:
        Task task_;
    };
    Completion Settled() const { return Completion(*this); }

    auto operator co_await() const {
        struct Awaiter final : Completion {
            using Completion::Completion;
            T await_resume() const { return this->task_.Result(); }
        };
        return Awaiter(*this);
    }

    /// Calls `callback` with this task once it is done, unless `owner` has gone.
    template <class Callback>
    void Then(const Object& owner, Callback callback) const {
        Follow(owner, *this, std::move(callback));
    }

private:
    template <class Callback>
    static Task<> Follow(const Object&, Task task, Callback callback) {
        co_await task.Settled();
        callback(task);
    }

    std::shared_ptr<TaskState<T>> state_;
};

/// The completing end of a task, for code that is not a coroutine. Only the first completion counts.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(state_); }

    template <class... Value>
    void Resolve(Value&&... value) const {
        if (state_->IsDone()) return;
        if constexpr (!std::is_void_v<T>) state_->value.emplace(std::forward<Value>(value)...);
        state_->Succeed();
    }
    void Reject(std::exception_ptr failure) const { state_->Fail(std::move(failure)); }
    void Reject(const std::string& message) const { Reject(std::make_exception_ptr(std::runtime_error(message))); }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

/// A task that is done already.
template <class T>
Task<T> Ready(T value) {
    const Promise<T> promise;
    promise.Resolve(std::move(value));
    return promise.GetTask();
}

/// Gives the scheduler a fiber for a task's coroutine.
Fiber& StartTaskFiber(ObjectId owner, std::coroutine_handle<> coroutine);

/// Hands what a task's coroutine returns to its promise.
template <class T>
struct TaskReturn : Promise<T> {
    void return_value(T value) { this->Resolve(std::move(value)); }
};

template <>
struct TaskReturn<void> : Promise<void> {
    void return_void() { Resolve(); }
};

/// The compiler's side of a coroutine that returns a Task.
template <class T>
class TaskCoroutine : public TaskReturn<T> {
public:
    /// The owner's type is deduced because g++ 12 does not convert a member coroutine's object to its base here.
    template <class Owner, class... Parameters>
    explicit TaskCoroutine(const Owner& owner, const Parameters&...) : owner_(owner.Id()) {}
    ~TaskCoroutine() {
        if (!this->state_->IsDone()) this->Reject(std::make_exception_ptr(TaskCancelled()));
    }

    Task<T> get_return_object() {
        fiber = &StartTaskFiber(owner_, std::coroutine_handle<TaskCoroutine>::from_promise(*this));
        return this->GetTask();
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state_->Fail(std::current_exception(), true); }

    Fiber* fiber = nullptr;

private:
    ObjectId owner_;
};

}  // namespace frellow

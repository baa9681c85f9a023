#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/async/waits.h"

namespace frellow {

/// Timed behaviour that reads top to bottom. It does nothing until Object::Start takes it or another coroutine
/// awaits it. An exception passes to the awaiting coroutine, or else is logged and ends the routine.
/// Take parameters by value: a reference would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ReturnToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Handle self) noexcept {
                    const std::coroutine_handle<> caller = self.promise().caller;
                    return caller ? caller : std::noop_coroutine();
                }
            };
            return ReturnToCaller{};
        }
        void return_void() {}
        void unhandled_exception();

        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
        handle_.promise().fiber = caller.promise().fiber;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    friend class Object;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Watches or stops a started routine. Dropping it changes nothing, and an empty one is safe to use.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<Fiber> fiber_;
};

}  // namespace frellow

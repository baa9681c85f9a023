#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"

namespace frellow {

/// A way to the main thread. Make one there; copies may then be used on any thread, even after the run has ended.
class MainThread {
public:
    explicit MainThread(const Object& owner);

    /// Runs `action` at the start of the next frame on which the owner runs, unless the owner has gone.
    void Post(std::function<void()> action) const;

    /// A callback that any thread may call: it posts `callback` with copies of its arguments.
    template <class Callable>
    auto Wrap(Callable callback) const {
        return [self = *this, callback = std::move(callback)](auto... args) {
            self.Post([callback, args...] { callback(args...); });
        };
    }

    /// Runs what was posted, in order. The engine calls this once a frame.
    static void Drain();

private:
    struct Queue;
    struct RunQueue;

    std::shared_ptr<Queue> queue_;
    ObjectId owner_;
};

}  // namespace frellow

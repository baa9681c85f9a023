/*
 * Queues calls from any thread and runs them on the main one. Post appends under the mutex; Drain
 * moves the batch to `held` and releases the mutex before it runs anything, so an action may
 * itself Post without deadlock. That new call waits for the next Drain.
 */
#include "engine/core/main_thread.h"

#include <mutex>
#include <vector>

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace frellow {

struct MainThread::Queue {
    struct Call {
        ObjectId owner;
        std::function<void()> action;
    };

    std::mutex mutex;
    std::vector<Call> posted;
};

struct MainThread::RunQueue {
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();

    /// Taken from the queue, but held while their owners are paused.
    std::vector<Queue::Call> held;
};

MainThread::MainThread(const Object& owner) : queue_(RunLocal<RunQueue>().queue), owner_(owner.Id()) {}

void MainThread::Post(std::function<void()> action) const {
    const std::scoped_lock lock(queue_->mutex);
    queue_->posted.push_back({owner_, std::move(action)});
}

void MainThread::Drain() {
    auto& [queue, held] = RunLocal<RunQueue>();
    {
        const std::scoped_lock lock(queue->mutex);
        std::ranges::move(queue->posted, std::back_inserter(held));
        queue->posted.clear();
    }
    for (Queue::Call& call : held) {
        const Object* owner = call.owner.Find();
        if (!owner || !RunLocal<Clocks>().Runs(*owner)) continue;
        // Clearing the owner marks the call as spent, so the erase below drops it along with calls
        // of dead owners, while those of paused owners stay.
        call.owner = {};
        Guarded(call.action);
    }
    std::erase_if(held, [](const Queue::Call& call) { return !call.owner.IsAlive(); });
}

}  // namespace frellow

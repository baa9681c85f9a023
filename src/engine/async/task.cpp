/*
 * Holds how a task ended and hands its coroutine to the scheduler.
 */
#include "engine/async/task.h"

#include "engine/core/run_local.h"

namespace frellow {

TaskOutcome::~TaskOutcome() {
    if (mustBeSeen_) Log::Exception(failure_);
}

void TaskOutcome::Fail(std::exception_ptr failure, bool mustBeSeen) {
    // The first outcome stands: failing a task that has succeeded changes nothing.
    if (done_) return;
    done_ = true;
    failure_ = std::move(failure);
    mustBeSeen_ = mustBeSeen;
}

const std::exception_ptr& TaskOutcome::Failure() const {
    // Asking counts as seeing, so the destructor then logs nothing.
    mustBeSeen_ = false;
    return failure_;
}

Fiber& StartTaskFiber(ObjectId owner, std::coroutine_handle<> coroutine) {
    const auto fiber = std::make_shared<Fiber>(owner, coroutine, Fiber::Kind::Task);
    RunLocal<Scheduler>().Add(fiber);
    return *fiber;
}

}  // namespace frellow

/*
 * Starts routines on fibers of their own and lets handles watch or stop them through weak
 * pointers.
 */
#include "engine/async/routine.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace frellow {

void Routine::promise_type::unhandled_exception() {
    failure = std::current_exception();
    // With a caller, await_resume rethrows the stored failure there, so only a root routine logs.
    if (!caller) Log::Exception(failure);
}

bool RoutineHandle::IsRunning() const {
    const auto fiber = fiber_.lock();
    return fiber && !fiber->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto fiber = fiber_.lock()) fiber->Stop();
}

RoutineHandle Object::Start(Routine routine) {
    if (IsDoomed() || !CanRunRoutines()) return {};

    const Routine::Handle coroutine = std::exchange(routine.handle_, {});
    const auto fiber = std::make_shared<Fiber>(id_, coroutine, Fiber::Kind::Routine);
    // Needed before the resume below, since the first wait reaches its fiber through the promise.
    coroutine.promise().fiber = fiber.get();
    RunLocal<Scheduler>().Add(fiber);
    coroutine.resume();
    return RoutineHandle(fiber);
}

void Object::StopRoutines() {
    RunLocal<Scheduler>().StopRoutinesOf(id_);
}

}  // namespace frellow

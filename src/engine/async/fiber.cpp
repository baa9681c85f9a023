#include "engine/async/fiber.h"

#include <utility>

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace frellow {

Fiber::Fiber(ObjectId owner, std::coroutine_handle<> root, Kind kind) : owner_(owner), kind_(kind), root_(root) {}

Fiber::~Fiber() {
    root_.destroy();
}

void Fiber::Suspend(std::coroutine_handle<> waiter, const Wait& wait) {
    waiter_ = waiter;
    wait_ = &wait;
    waitingSinceFrame_ = RunLocal<Clocks>().frame;
}

bool Fiber::IsDue(WakePoint point) const {
    if (!wait_ || wait_->Point() != point || IsOver()) return false;
    const Clocks& clocks = RunLocal<Clocks>();
    if (point == WakePoint::Frame && clocks.frame == waitingSinceFrame_) return false;
    return clocks.Runs(*owner_.Find()) && wait_->IsOver();
}

void Fiber::Resume() {
    wait_ = nullptr;
    waiter_.resume();
}

void Scheduler::StopRoutinesOf(ObjectId owner) {
    for (const auto& fiber : fibers_) {
        if (fiber->owner_ == owner && fiber->kind_ == Fiber::Kind::Routine) fiber->Stop();
    }
}

void Scheduler::Run(WakePoint point) {
    // Far more than any honest chain of tasks; it only keeps two that feed each other from hanging the frame.
    constexpr int kMaxRounds = 100;

    ResumeDue(point);
    for (int round = 0; round < kMaxRounds; ++round) {
        if (!ResumeDue(WakePoint::Any)) break;
    }
}

bool Scheduler::ResumeDue(WakePoint point) {
    bool resumed = false;
    for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) {
        Fiber& fiber = *fibers_[i];
        try {
            if (!fiber.IsDue(point)) continue;
            fiber.Resume();
            resumed = true;
        } catch (...) {
            // The condition of a wait threw.
            Log::Exception(std::current_exception());
            fiber.Stop();
        }
    }
    return resumed;
}

void Scheduler::Sweep() {
    // The coroutines are destroyed once the list is whole again, because their locals' destructors may start more.
    std::vector<std::shared_ptr<Fiber>> over;
    for (auto& fiber : fibers_) {
        if (fiber->IsOver()) over.push_back(std::move(fiber));
    }
    std::erase(fibers_, nullptr);
}

void Scheduler::Clear() {
    while (!fibers_.empty()) std::exchange(fibers_, {});
}

}  // namespace frellow

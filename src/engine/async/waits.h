#pragma once

#include <utility>

#include "engine/async/fiber.h"
#include "engine/core/time.h"

// What routines and tasks can co_await, besides routines, tasks and tweens.

namespace frellow {

/// At the next frame.
struct NextFrame final : Wait {};

/// After the late-frame calls of this frame.
struct EndOfFrame final : Wait {
    EndOfFrame() : Wait(WakePoint::EndOfFrame) {}
};

/// After the next step of physics.
struct NextPhysicsStep final : Wait {
    NextPhysicsStep() : Wait(WakePoint::PhysicsStep) {}
};

/// A span of time on one clock, and at least one frame.
template <double (*Clock)()>
class Span final : public Wait {
public:
    explicit Span(double seconds) : deadline_(Clock() + seconds - kTolerance) {}
    bool IsOver() const override { return Clock() >= deadline_; }

private:
    /// Sixty frames of 1/60 s must add up to a second.
    static constexpr double kTolerance = 1e-5;

    double deadline_;
};

using Seconds = Span<Time::Now>;
using RealSeconds = Span<Time::RealNow>;

/// Goes on at once when the condition holds, else on the first frame on which it does. Capture by reference.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return condition_(); }
    bool IsOver() const override { return condition_(); }

private:
    Condition condition_;
};

}  // namespace frellow

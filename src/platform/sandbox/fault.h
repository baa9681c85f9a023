#pragma once

namespace frellow {

/// How a sandbox service has been told to misbehave. As it is made, it stands for good behaviour.
struct Fault {
    static constexpr Fault Fail() { return {.fails = true}; }
    static constexpr Fault Stall() { return {.stalls = true}; }
    static constexpr Fault Late(double seconds) { return {.delaySeconds = seconds}; }

    bool fails = false;

    /// No answer comes until the fault is lifted.
    bool stalls = false;

    /// In real time.
    double delaySeconds = 0;
};

}  // namespace frellow

#pragma once

namespace frellow::Solitaire::Utils {

/// Times a deal on game time. Pausing a paused watch, or resuming a running one, changes nothing.
class CustomStopWatch {
public:
    /// Only an idle watch begins.
    void Begin(int startSeconds);
    void Pause();
    void Unpause();
    void Reset() { *this = {}; }

    double ElapsedRunningTime() const;
    int GetSeconds() const;

    /// Seconds that a tester has added.
    int timeCheat = 0;

private:
    enum class Phase { Idle, Running, Paused };

    Phase phase_ = Phase::Idle;
    double runningStartTime = 0;
    double secondsBefore_ = 0;
};

}  // namespace frellow::Solitaire::Utils

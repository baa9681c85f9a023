/*
 * Adds up the seconds of finished running stretches and the one now open, so paused time does not
 * count. Begin works from Idle alone, and Reset in the class leads back there.
 */
#include "solitaire/game/custom_stop_watch.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"

namespace frellow::Solitaire::Utils {

void CustomStopWatch::Begin(int startSeconds) {
    if (phase_ != Phase::Idle) return;
    phase_ = Phase::Running;
    secondsBefore_ = startSeconds;
    runningStartTime = Time::Now();
}

void CustomStopWatch::Pause() {
    if (phase_ != Phase::Running) return;
    phase_ = Phase::Paused;
    // Begun at 90 and run for 10 seconds, the watch banks 100 here; Unpause then measures from a
    // new start.
    secondsBefore_ += Time::Now() - runningStartTime;
}

void CustomStopWatch::Unpause() {
    if (phase_ != Phase::Paused) return;
    phase_ = Phase::Running;
    runningStartTime = Time::Now();
}

double CustomStopWatch::ElapsedRunningTime() const {
    return secondsBefore_ + (phase_ == Phase::Running ? Time::Now() - runningStartTime : 0) + timeCheat;
}

int CustomStopWatch::GetSeconds() const {
    return static_cast<int>(std::clamp<double>(ElapsedRunningTime(), 0, std::numeric_limits<int>::max()));
}

}  // namespace frellow::Solitaire::Utils

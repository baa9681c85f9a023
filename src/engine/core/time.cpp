/*
 * Reads the run's one Clocks, of which only the scale is written here; outside a run each call
 * throws, because RunLocal has no storage to look in.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/clocks.h"
#include "engine/core/run_local.h"

namespace frellow::Time {

double Now() {
    return RunLocal<Clocks>().now;
}

float Delta() {
    return RunLocal<Clocks>().delta;
}

double SinceSceneLoad() {
    return Now() - RunLocal<Clocks>().sceneLoadedAt;
}

float Scale() {
    return RunLocal<Clocks>().scale;
}

void SetScale(float scale) {
    // A negative scale is stored as 0.
    RunLocal<Clocks>().scale = std::max(scale, 0.0f);
}

double RealNow() {
    return RunLocal<Clocks>().realNow;
}

float RealDelta() {
    return RunLocal<Clocks>().realDelta;
}

std::int64_t Frame() {
    return RunLocal<Clocks>().frame;
}

std::int64_t UnixMilliseconds() {
    // Asks the clock function at each call, unlike the stored values above.
    return RunLocal<Clocks>().wallClock();
}

int UtcOffsetSeconds() {
    return RunLocal<Clocks>().utcOffsetSeconds;
}

}  // namespace frellow::Time

#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/object.h"

namespace frellow {

/// What the functions of Time read. Only the engine writes it.
struct Clocks {
    /// Whether this object's work may go on now.
    bool Runs(const Object& object) const { return !object.IsDoomed() && (!paused || object.RunsWhilePaused()); }

    double now = 0;
    double realNow = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool paused = false;
    int utcOffsetSeconds = 0;
    std::function<std::int64_t()> wallClock;
};

}  // namespace frellow

#pragma once

#include "engine/engine.h"

namespace frellow {

/// Given to Provide, it runs a fixture's frames for the rest of that run, so that they can be drawn or timed.
class FrameStepper {
public:
    virtual ~FrameStepper() = default;
    virtual void Step(Engine& engine, double seconds) = 0;
};

}  // namespace frellow

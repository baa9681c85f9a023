#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.h"

namespace frellow {

/// Runs one step of an apply under a guard of its own, and gives whether it came through. A failure is logged as the
/// message followed by its cause.
template <class Step>
bool TryStep(std::string_view failureMessage, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} {}", failureMessage, error.what());
        return false;
    }
}

}  // namespace frellow

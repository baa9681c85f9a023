#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/math.h"

namespace frellow {

/// An auction that is held before ad mediation is asked, and whose bid mediation then has to beat.
class HeaderBidding {
public:
    virtual ~HeaderBidding() = default;

    virtual void Initialize(const std::string& appId) = 0;
    /// Gives the bid in the form that mediation takes, or fails with the auction's error. The size is in points.
    virtual Task<std::string> RequestBanner(std::string slotId, Vec2 size) = 0;
};

}  // namespace frellow

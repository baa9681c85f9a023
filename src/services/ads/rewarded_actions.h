#pragma once

#include <functional>

#include "engine/core/signal.h"

namespace frellow {

/// What to do at each end of a request for a rewarded ad. Any may be empty.
struct RewardedActions {
    /// Runs before `onHidden`, or at any time after one that is told the reward is due; never for an ad closed early.
    Action onSucceeded;
    Action onNotReady;
    Action onShowFailed;
    std::function<void(bool isRewardDue)> onHidden;
};

}  // namespace frellow

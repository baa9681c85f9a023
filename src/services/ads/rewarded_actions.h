#pragma once

#include <functional>

#include "engine/core/signal.h"

namespace frellow {

/// How long an ad that has closed with its reward due may take to report the reward, in real seconds. A reward that
/// comes later is lost, and its request has failed.
inline constexpr float kRewardDueSeconds = 10;

/// What to do at each end of a request for a rewarded ad. Any may be empty.
struct RewardedActions {
    /// Runs before `onHidden`, or at any time after one that is told the reward is due; never for an ad closed early.
    Action onSucceeded;
    Action onNotReady;
    Action onShowFailed;
    std::function<void(bool isRewardDue)> onHidden;
};

}  // namespace frellow

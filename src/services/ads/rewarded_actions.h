#pragma once

#include "engine/core/signal.h"

namespace frellow {

/// What to do at each end of a request for a rewarded ad. Any may be empty.
struct RewardedActions {
    /// Runs just before `onHidden` or just after it, and not for an ad that was closed early.
    Action onSucceeded;
    Action onNotReady;
    Action onShowFailed;
    Action onHidden;
};

}  // namespace frellow

#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "foundation/records/reward_item_data.h"

namespace frellow {

/// Adds each reward to the save, in order, and announces it.
void GrantRewards(const std::vector<RewardItemData>& rewards);

/// The same, and then shows them in the reward popup.
void GrantAndShowRewards(const std::vector<RewardItemData>& rewards, Action onClose = {});

}  // namespace frellow

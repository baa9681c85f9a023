/*
 * Adds rewards to the save, on their own or followed by the popup that presents them.
 */
#include "economy/rewards/grants.h"

#include "economy/rewards/popup_receive_reward.h"
#include "foundation/save/save_controller.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void GrantRewards(const std::vector<RewardItemData>& rewards) {
    for (const RewardItemData& reward : rewards) SaveController::Instance()->AddItem(reward.itemType, reward.value);
}

void GrantAndShowRewards(const std::vector<RewardItemData>& rewards, Action onClose) {
    GrantRewards(rewards);
    // The popup grants nothing itself, so the rewards are already in the save when it opens.
    TopCanvas::Instance()->popupReceiveReward().Show(rewards, std::move(onClose));
}

}  // namespace frellow

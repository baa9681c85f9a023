/*
 * Runs the offer of a milestone set from its showing to its outcome. Show looks up the set for the
 * current level, Claim passes the chosen currency to the pay buttons, and OnRewarded unlocks and
 * equips the set before it opens the reward popup. The stored callback hears true through the
 * action handed to that popup, or false from Skip.
 */
#include "economy/skins/popup_unlock_new_ace_card.h"

#include <utility>

#include "economy/catalogue/progress_reward_data.h"
#include "economy/catalogue/resource_controller.h"
#include "economy/host.h"
#include "economy/rewards/popup_receive_reward.h"
#include "engine/core/run_local.h"
#include "foundation/core/game_constant.h"
#include "foundation/records/item_type.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/save/save_controller.h"
#include "services/ads/ad_helper.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void PopupUnlockNewAceCard::Show(std::function<void(bool)> callback) {
    constexpr float kSkipDelay = 2;
    callback_ = std::move(callback);
    Show();

    const ProgressRewardData& milestones = ResourceController::Instance()->progressRewardData;
    currentProgressReward_ = milestones.GetCurrentProgressReward(Use<EconomyHost>().CurrentLevel());
    // A milestone without a set of cards is treated like no milestone, so the code below need only
    // test for a value.
    if (currentProgressReward_ && currentProgressReward_->CardType() == AceCardType::None) {
        currentProgressReward_.reset();
    }
    aceCardPreviewUi_->GetNode().SetActive(currentProgressReward_.has_value());
    if (currentProgressReward_) aceCardPreviewUi_->Load(currentProgressReward_->CardType());

    skipButton_->SetActive(false);
    // A timer left from an earlier showing would reveal the button too soon: reopened after 1.5 s,
    // half a second in.
    skipDelay_.Kill();
    skipDelay_ = After(kSkipDelay, [this] { skipButton_->SetActive(true); });
}

void PopupUnlockNewAceCard::Claim(PriceInfo::Currency currency) {
    TrackPopupInteraction(PopupAction::kClicked);
    payButtons_->RequestReward(currency, GameConstant::TrackingKey::placement_unlock_ace_card,
                               [this] { OnRewarded(); });
}

void PopupUnlockNewAceCard::OnRewarded() {
    AdHelper::HidePopupLoading();
    if (!currentProgressReward_) return;

    const AceCardType set = currentProgressReward_->CardType();
    SaveController::Instance()->UnlockAceCard(set);
    SaveController::Instance()->SetCurrentTheme(NameOf(set), ThemeType::Ace_Card);

    const auto finish = [this] {
        // The member is emptied before the call, so one showing reports at most once.
        if (const auto callback = std::exchange(callback_, {})) callback(true);
        TrackPopupInteraction(PopupAction::kClaimed);
        Hide();
    };
    TopCanvas::Instance()->popupReceiveReward().Show(RewardItemData{ItemType::Ace_Card, 1, NameOf(set)},
                                                     Owned(*this, finish));
}

void PopupUnlockNewAceCard::Skip() {
    TrackPopupInteraction(PopupAction::kClosed);
    Hide();
    if (const auto callback = std::exchange(callback_, {})) callback(false);
}

}  // namespace frellow

/*
 * Fills the info popup from the save and the config, and shows one of its two halves: progress
 * before the unlock level, the claim after it. Refresh runs both on enabling and on each Show, so
 * the figures follow a level gained in between. Claiming leads to the partner's milestone view,
 * and the popup hides when the reward has been paid.
 */
#include "offers/game/overlay/popup_mistplay_info.h"

#include "foundation/config/game_config_controller.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "foundation/save/save_controller.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/kit/texts.h"
#include "ui/widgets/progress_bar.h"

namespace frellow {

void PopupMistplayInfo::OnCreate() {
    EventSystemServiceStatic::AddListener(*this, GameConstant::BatchEventName::OnInstallMistplaySuccess,
                                          &PopupMistplayInfo::Hide);
}

void PopupMistplayInfo::OnEnable() {
    BasePopup::OnEnable();
    Refresh();
}

void PopupMistplayInfo::Show() {
    BasePopup::Show();
    // Counted here and not in OnEnable, so that one showing is not counted twice; the claim event
    // reports the number.
    ++showTime_;
    Refresh();
}

void PopupMistplayInfo::Refresh() {
    const int unlockLevel = MistplayController::UnlockLevel();
    const int level = PlayerSave().levelSaveData.highestLevel;
    const int reward = GameConfigController::Instance()->mistplay_reward;

    Kit::SetText(*reachLevelText_, Phrase("reach_color_58ff68_level_0_color", unlockLevel));
    Kit::SetText(*rewardCoinTextBefore_, Phrase("claim_color_58ff68_size_58_0_size_color_coins", reward));
    // The range is set before the value, which is measured against it. Level 7 of 10 reads 7/10
    // here, while the win popup's bar, which starts at level 1, reads 66%.
    levelProgressSlider_->SetMaxValue(static_cast<float>(unlockLevel));
    levelProgressSlider_->SetValue(static_cast<float>(level));
    levelProgressSlider_->Text().SetText(fmt::format("{}/{}", level, unlockLevel));

    Kit::SetText(*descriptionTextAfter_, Phrase("congrats_you_ve_reached_color_58ff68_level_0_col", unlockLevel));
    Kit::SetText(*rewardCoinTextAfter_, Phrase("x_0_2", reward));

    // Both halves have been filled by now, and the same test picks exactly one. The bar is thus
    // seen only while the level is below its maximum.
    preObject_->SetActive(!MistplayController::HasReachedLevel());
    afterObject_->SetActive(MistplayController::HasReachedLevel());
}

void PopupMistplayInfo::OnClick() {
    TrackPopupInteraction(PopupAction::kClicked);
    AnalyticsManager::LogEvent("mistplay_claim_tap", "shown", std::to_string(showTime_));
    // The popup stays open behind the partner's view; OnInstallMistplaySuccess is what hides it.
    MistplayController::ForceLaunchAndShowMilestone();
}

}  // namespace frellow

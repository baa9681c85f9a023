/*
 * Times the player's stay with the partner and pays the reward. A milestone event opens a period
 * and hides the banner; the first touch brings the banner back but leaves the period open. Losing
 * focus and regaining it closes the period, and the time since the milestone event decides between
 * reward and failure toast. The saved isLinked flag keeps the reward from being paid twice.
 */
#include <algorithm>
#include <array>

#include "economy/no_ads/no_ads_controller.h"
#include "economy/rewards/popup_receive_reward.h"
#include "engine/async/waits.h"
#include "engine/input/input.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "foundation/save/save_controller.h"
#include "offers/game/links/partner_link_controller.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "platform/partners/play_to_earn.h"
#include "services/ads/ad_helper.h"
#include "services/ads/app_lovin_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using namespace PlayToEarnEvent;

constexpr std::array kTrackedEvents{kInstallClick, kUserNotEligible, kAlreadyInstalled};
constexpr std::array kMilestoneEvents{kProgressMeterClick, kShowMilestone, kMilestoneShow};

}  // namespace

void MistplayController::OnPartnerEvent(const std::string& name) {
    Log::Info("[MistplayEvent] {}", name);
    if (std::ranges::count(kTrackedEvents, name) > 0) AnalyticsManager::LogEvent(name);
    // Each such event starts the period afresh, so the stay is counted from the latest one.
    if (std::ranges::count(kMilestoneEvents, name) > 0) BeginMilestonePeriod();
}

void MistplayController::BeginMilestonePeriod() {
    startShowingMistplayPopup_ = DateTime::Now();
    hasLostFocus_ = bannerReshownOnTouch_ = false;
    // A banner due on the next frame is called off first, or it would come up over the milestone
    // view.
    bannerRoutine_.Stop();
    AppLovinManager::HideBannerAd();
    bannerSuppressedForMistplay_ = isShowingMistplayPopup_ = true;
}

// The partner does not say when its view has closed, so the first touch is taken for that.
void MistplayController::OnFrame() {
    if (!isShowingMistplayPopup_ || bannerReshownOnTouch_ || !Input::FirstTouch()) return;
    // Set before the no-ads check, so that one touch settles the matter for this period in either
    // case.
    bannerReshownOnTouch_ = true;
    if (NoAdsController::IsNoAds()) {
        Log::Info("{} Touch detected while showing milestone, but no-ads is active — skip banner reshow", kLogTag);
        return;
    }
    Log::Info("{} User touched the screen while showing milestone, re-show banner", kLogTag);
    RestoreBanner();
}

void MistplayController::OnFocus(bool focused) {
    if (!isShowingMistplayPopup_) return;
    if (!focused) {
        // A gain of focus without an earlier loss in the same period does not count as a return.
        hasLostFocus_ = true;
    } else if (hasLostFocus_) {
        EndMilestonePeriod();
    }
}

void MistplayController::EndMilestonePeriod() {
    // The period is closed before anything is paid, so further focus changes do nothing until the
    // next milestone event.
    isShowingMistplayPopup_ = hasLostFocus_ = false;
    RestoreBanner();
    if (IsInstalled()) return;

    // Counted from the milestone event, not from the loss of focus. With a required 60 seconds, 60
    // is paid and 59.9 fails.
    const double elapsed = (DateTime::Now() - startShowingMistplayPopup_).TotalSeconds();
    if (elapsed >= GameConfigController::Instance()->mistplay_check_seconds) {
        OnInstallSuccess(elapsed);
    } else {
        AnalyticsManager::LogEvent("mistplay_check_failed", "duration", fmt::format("{}", elapsed));
        ShowPartnerFailureToast();
    }
}

void MistplayController::OnInstallSuccess(double secondsAway) {
    const RewardItemData reward{ItemType::Gold, GameConfigController::Instance()->mistplay_reward};
    SaveController::Instance()->AddItem(reward.itemType, reward.value);
    // Set before the events go out: their listeners ask IsInstalled by way of IsFeatureEnable, and
    // would otherwise keep the entry buttons on screen.
    PlayerSave().mistplaySaveData.isLinked = true;
    TopCanvas::Instance()->popupReceiveReward().Show(reward);
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnInstallMistplaySuccess);
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnMistplayUpdateStatus);
    AnalyticsManager::LogEvent("mistplay_reward_claimed", {{"duration", secondsAway}, {"amount", reward.value}});
}

void MistplayController::RestoreBanner() {
    // Replaces a pending routine, so that only one banner call is waiting.
    bannerRoutine_.Stop();
    bannerRoutine_ = Start(ShowBannerNextFrame());
}

Routine MistplayController::ShowBannerNextFrame() {
    co_await NextFrame();
    // Lifted before the call, so that whoever asks IsBannerSuppressed during ShowBanner learns
    // that the hold is over.
    bannerSuppressedForMistplay_ = false;
    AdHelper::ShowBanner();
}

}  // namespace frellow

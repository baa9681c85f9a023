/*
 * Adds a native ad to the showing and hiding of the popup, and lets a payment restart the level
 * without taking a life.
 */
#include "flow/fail/popup_warning_exit.h"

#include "economy/no_ads/no_ads_controller.h"
#include "flow/levels/game_controller.h"
#include "services/native_ads/immersive_ad_controller.h"

namespace frellow {

void PopupWarningExit::Show() {
    BasePopup::Show();
    immersivePlaceHolder->ShowAd(ImmersiveAdController::Instance()->levelFailScreenId);
    // Takes back the lift that Build gave the content to make room for the ad.
    if (NoAdsController::IsNoAds()) scaleContent->SetOffset(kWithoutAd);
}

void PopupWarningExit::Hide() {
    BasePopup::Hide();
    ImmersiveAdController& nativeAds = *ImmersiveAdController::Instance();
    nativeAds.LoadAd(nativeAds.levelFailScreenId, {}, true);
}

void PopupWarningExit::OnRevive(PriceInfo::Currency currency) {
    RequestRevive(currency, "revive", [this] {
        GameController::Instance()->OnRestart(false);
        Hide();
    });
}

}  // namespace frellow

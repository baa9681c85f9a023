/*
 * Takes an interstitial from request to close. ShowInterstitialAd asks PrepareInterstitial for
 * leave, stores the caller's callback and shows the ad. The mediation then reports either a close
 * or a failure to display, and both end in EndInterstitial, which asks for the next ad and runs
 * the callback. The cooldown controller is told along the way when an ad is up and when one is
 * completed.
 */
#include <utility>

#include "services/ads/app_lovin_manager.h"
#include "services/ads/interstitial_cooldown_controller.h"
#include "services/analytics/analytics_manager.h"

namespace frellow {

namespace Cooldown = InterstitialCooldownController;

void AppLovinManager::InitializeInterstitials() {
    AdEvents& events = Use<AdMediation>().Events(AdFormat::Interstitial);
    // The retry goes through LoadInterstitial, which checks the flag each time, so a retry that
    // comes due after the forced ads were turned off loads nothing.
    RetryFailedLoads(AdFormat::Interstitial, Interstitial_RetryAttempt, LoadInterstitial);
    events.displayed.Connect(*this, &AppLovinManager::OnInterstitialDisplayed);
    events.clicked.Connect(*this, [](const AdInfo&) { Log::Info("[AppLovinManager] OnInterstitialClickedEvent"); });
    events.hidden.Connect(*this, [this](const AdInfo&) { OnInterstitialHidden(); });
    events.displayFailed.Connect(*this, [this](const AdError&) { OnInterstitialDisplayFailed(); });
    ReportRevenueOf(AdFormat::Interstitial, "OnInterstitialRevenuePaidEvent");
    hasInterstitialHandlers_ = true;
    LoadInterstitial();
}

void AppLovinManager::LoadInterstitial() {
    if (!Instance()->disableForceAds) Instance()->interstitials_.Load();
}

bool AppLovinManager::IsInterstitialReady() {
    return Instance()->interstitials_.IsReady();
}

void AppLovinManager::ShowInterstitialAd(std::function<void(bool)> onClose) {
    AppLovinManager& self = *Instance();
    if (!self.PrepareInterstitial()) {
        if (onClose) onClose(false);
        return;
    }
    // Stored before the ad is asked to show, so that an event raised during that call already
    // finds it.
    self.OnInterstitialAdClosed = std::move(onClose);
    AnalyticsManager::LogEvent("inters_attempt");
    ShowFullScreen(self.interstitials_);
}

bool AppLovinManager::PrepareInterstitial() {
    if (disableForceAds) return false;
    // Checked before readiness, so a request blocked by the cooldown does not ask for a load
    // either.
    if (!Cooldown::IsCooldownElapsed()) {
        Log::Info("[AppLovinManager] ShowInterstitialAd BLOCKED bởi cooldown. {}", Cooldown::DebugState());
        return false;
    }
    Log::Info("[AppLovinManager] ShowInterstitialAd ALLOWED bởi cooldown. {}", Cooldown::DebugState());

    // A format that was never started has no handlers to hear of the close.
    if (hasInterstitialHandlers_ && IsInterstitialReady()) return true;
    Log::Error("[AppLovinManager] Interstitial is not ready yet. Requesting for the next time.");
    LoadInterstitial();
    return false;
}

void AppLovinManager::OnInterstitialDisplayed(const AdInfo& ad) {
    Log::Info("[MistplayHex] Interstitial OnAdDisplayed fired (suppress skipped — pre-show done)");
    Log::Info("[AppLovinManager] OnInterstitialDisplayedEvent");
    Cooldown::SetFullscreenAdShowing(true);
    AnalyticsManager::LogEvent("inters_success");
    // Counted on display rather than on request, so an ad that fails to display does not add to
    // the total.
    CountShown({"TOTAL_INTERS", "total_interstitial_ads", "inters_last_placement", "inters_last_ad_network"},
               totalInterstitialAds, ad);
}

void AppLovinManager::OnInterstitialHidden() {
    RestoreOverlay("[MistplayHex] Interstitial OnAdDismissed fired -> RestoreHexAfterAd");
    Cooldown::SetFullscreenAdShowing(false);
    // The cooldown hears of the finished ad before the caller's callback runs, so a callback that
    // asks for another interstitial is judged with this one taken into account.
    Cooldown::NotifyAdCompleted();
    EndInterstitial(true);
}

// Unlike a close, a failure does not report a completed ad to the cooldown. The last line starts
// the wait for app-open ads anew from here.
void AppLovinManager::OnInterstitialDisplayFailed() {
    RestoreOverlay("[MistplayHex] Interstitial OnAdFailedToDisplay fired -> RestoreHexAfterAd");
    Log::Warning("[AppLovinManager] OnInterstitialAdFailedToDisplayEvent");
    Cooldown::SetFullscreenAdShowing(false);
    EndInterstitial(false);
    AllowAppOpenAd(true);
}

// The field is emptied before the callback runs. A callback that shows another interstitial can
// therefore store its own without losing it, and a second closing event finds nothing left to
// call.
void AppLovinManager::EndInterstitial(bool shown) {
    LoadInterstitial();
    if (const auto onClose = std::exchange(OnInterstitialAdClosed, {})) onClose(shown);
}

}  // namespace frellow

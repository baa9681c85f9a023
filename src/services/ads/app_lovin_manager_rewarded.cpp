/*
 * Joins the app-wide effects to the events of rewarded ads: counting shows, restoring the overlay,
 * restarting the interstitial cooldown and loading the next ad. Loading and readiness here concern
 * `rewarded_`, while ShowRewardedAd hands the request to RvController, which picks a unit by its
 * own readiness flags.
 */
#include <utility>

#include "services/ads/app_lovin_manager.h"
#include "services/ads/interstitial_cooldown_controller.h"
#include "services/ads/rv_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/host.h"

namespace frellow {

// These handlers hear of every rewarded ad, beside those of the waterfall, which holds the request's actions.
void AppLovinManager::InitializeRewardedAds() {
    AdEvents& events = Use<AdMediation>().Events(AdFormat::Rewarded);
    RetryFailedLoads(AdFormat::Rewarded, RewardedAd_RetryAttempt, LoadRewardedAd);
    events.loaded.Connect(*this, [this](const AdInfo&) { OnRewardedAdLoaded.Emit(); });
    events.displayed.Connect(*this, [](const AdInfo& ad) {
        Log::Info("[AppLovinManager] OnRewardedAdDisplayedEvent");
        CountShown({"TOTAL_RV", "total_rewarded_ads", "rv_last_placement", "rv_last_ad_network"},
                   Instance()->totalRewardedAds, ad);
    });
    // A failed display ends the ad just as hiding does, so both handlers restore the overlay and
    // ask for the next load.
    events.displayFailed.Connect(*this, [](const AdError&) {
        Use<ServicesHost>().RestoreOverlayAfterAd();
        Log::Error("[AppLovinManager] OnRewardedAdFailedToDisplayEvent");
        LoadRewardedAd();
    });
    events.clicked.Connect(*this, [](const AdInfo&) { Log::Info("[AppLovinManager] OnRewardedAdClickedEvent"); });
    events.hidden.Connect(*this, [](const AdInfo&) {
        Use<ServicesHost>().RestoreOverlayAfterAd();
        LoadRewardedAd();
    });
    events.rewarded.Connect(*this, [](const AdInfo&) {
        Log::Info("[AppLovinManager] OnRewardedAdReceivedRewardEvent");
        // RvController::OnRewarded makes this call for the same event. The second only resets a
        // count that has just been reset.
        InterstitialCooldownController::NotifyAdCompleted();
        AnalyticsManager::LogEvent("rewarded_success");
    });
    ReportRevenueOf(AdFormat::Rewarded, "OnRewardedAdRevenuePaidEvent");
    // Comes last, so that the handlers above are connected before the first load can report.
    LoadRewardedAd();
}

void AppLovinManager::LoadRewardedAd() {
    Instance()->rewarded_.Load();
}

bool AppLovinManager::IsRewardedAdReady() {
    return Instance()->rewarded_.IsReady();
}

bool AppLovinManager::ShowRewardedAd(RewardedActions actions) {
    return RvController::Instance()->ShowTopRevenueAd(std::move(actions));
}

}  // namespace frellow

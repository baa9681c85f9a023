/*
 * Shows an app-open ad when the player returns to the game after a long enough absence.
 * OnApplicationPauseCustom times the absence and calls ShowAppOpenAd, which checks the permission,
 * the suppressing owners and whether an ad has just been shown. When the ad closes, the overlay
 * comes back, the unit may change, the next ad is loaded and listeners are told, in that order.
 */
#include <utility>

#include "services/ads/app_lovin_manager.h"

namespace frellow {
namespace {

/// The unit changes once it has shown more ads than this.
constexpr int AdCountToChangeAdUnit = 2;
constexpr float kAllowAgainSeconds = 2;
/// A return brings an ad only after a longer absence.
constexpr double kShortAbsenceSeconds = 10;

}  // namespace

void AppLovinManager::InitializeAppOpenAds() {
    AdEvents& events = Use<AdMediation>().Events(AdFormat::AppOpen);
    events.loaded.Connect(
        *this, [](const AdInfo& ad) { Log::Info("[AppLovinManager] OnAppOpenAdLoadedEvent: {}", ad.networkName); });
    events.loadFailed.Connect(*this, [](const AdError& error) {
        Log::Info("[AppLovinManager] OnAppOpenAdLoadFailedEvent: {}", error.message);
    });
    events.displayed.Connect(*this, [](const AdInfo& ad) {
        Log::Info("[MistplayHex] AppOpen OnAdDisplayed fired (suppress skipped — pre-show done)");
        CountShown({"TOTAL_AOA", "total_app_open_ads", "aoa_last_placement", "aoa_last_ad_network"},
                   Instance()->totalAppOpenAds, ad);
    });
    events.displayFailed.Connect(*this, [](const AdError&) {
        RestoreOverlay("[MistplayHex] AppOpen OnAdDisplayFailed fired -> RestoreHexAfterAd");
    });
    events.hidden.Connect(*this, [this](const AdInfo&) { OnAppOpenAdHidden(); });
    ReportRevenueOf(AdFormat::AppOpen, "OnAppOpenAdRevenuePaidEvent");
    LoadAppOpenAd();
}

void AppLovinManager::LoadAppOpenAd() {
    if (!disableForceAds) appOpen_.Load();
}

void AppLovinManager::OnAppOpenAdHidden() {
    RestoreOverlay("[MistplayHex] AppOpen OnAdHidden fired -> RestoreHexAfterAd");
    // Has to come before the load, which asks for whichever unit is current.
    UpdateAppOpenAdId();
    LoadAppOpenAd();
    OnAppOpenAdClosed.Emit();
}

// ShowAppOpenAd raises the count. After a unit's first and second ads the count is not above 2, so
// the unit stays. After the third it is, and the count starts again at 0 with the next unit.
void AppLovinManager::UpdateAppOpenAdId() {
    if (AppOpenAdCount <= AdCountToChangeAdUnit) return;
    AppOpenAdCount = 0;
    appOpen_.Advance();
}

bool AppLovinManager::MayShowAppOpenAd() const {
    return IsAppOpenAdEnabled && IsAppOpenAdAllowedToShow && AppOpenSuppressionOwners.empty();
}

bool AppLovinManager::IsAppOpenAdReady() {
    return Instance()->MayShowAppOpenAd() && Instance()->appOpen_.IsReady();
}

void AppLovinManager::ShowAppOpenAd() {
    AppLovinManager& self = *Instance();
    if (self.disableForceAds || !self.MayShowAppOpenAd() || self.isAppOpenAdJustShown) return;
    // Without a ready ad this chance passes, and a load is asked for instead.
    if (!self.appOpen_.IsReady()) return self.LoadAppOpenAd();
    // The next resume that gets past the early checks clears this flag and shows nothing, so
    // coming back from the ad itself does not bring another.
    self.isAppOpenAdJustShown = true;
    ++self.AppOpenAdCount;
    ShowFullScreen(self.appOpen_);
}

// Ending the earlier wait first keeps it from lifting a later ban. Allowing does not change the
// flag until the wait is over, and while an owner remains it forbids instead.
void AppLovinManager::AllowAppOpenAd(bool allow) {
    AppLovinManager& self = *Instance();
    self._appOpenEnableTween.Kill();
    if (allow && self.AppOpenSuppressionOwners.empty()) {
        self._appOpenEnableTween = self.After(
            kAllowAgainSeconds, [&self] { self.IsAppOpenAdAllowedToShow = self.AppOpenSuppressionOwners.empty(); });
    } else {
        self.IsAppOpenAdAllowedToShow = false;
    }
}

void AppLovinManager::AcquireAppOpenAdSuppression(const std::string& owner) {
    if (owner.empty()) return;
    Instance()->AppOpenSuppressionOwners.insert(owner);
    AllowAppOpenAd(false);
    Log::Info("[AppLovinManager] App Open suppressed by '{}'.", owner);
}

// Owners form a set, so a name that was acquired twice is released by one call, and an unknown
// name changes nothing. With two owners, the first release leaves the ban in place and the second
// starts the wait.
void AppLovinManager::ReleaseAppOpenAdSuppression(const std::string& owner) {
    std::set<std::string>& owners = Instance()->AppOpenSuppressionOwners;
    if (owners.erase(owner) == 0) return;
    Log::Info("[AppLovinManager] App Open suppression released by '{}'. remainingOwners={}.", owner, owners.size());
    if (owners.empty()) AllowAppOpenAd(true);
}

void AppLovinManager::OnApplicationPauseCustom(bool paused) {
    AppLovinManager& self = *Instance();
    if (self.disableForceAds || !self.IsAppOpenAdEnabled || self.appOpen_.Current().empty()) return;
    if (std::exchange(self.isGameOpen, false)) return;
    if (paused) {
        self.lastPausedTime = DateTime::Now();
        return;
    }
    // Reached only on a resume, since a pause has returned above.
    if (std::exchange(self.isAppOpenAdJustShown, false)) return;
    // An absence of exactly 10 seconds is still short; one of 11 counts as long.
    const bool wasAwayLong = (DateTime::Now() - self.lastPausedTime).TotalSeconds() > kShortAbsenceSeconds;
    if (Use<AdMediation>().IsInitialized() && wasAwayLong) ShowAppOpenAd();
}

}  // namespace frellow

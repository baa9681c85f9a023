/*
 * Holds what the ad formats share: reading the settings, starting the formats, retrying loads,
 * counting ads and bracketing a full-screen ad. Build fills the unit lists and totals. Initialize
 * then starts header bidding and the mediation, and the formats connect their handlers only once
 * the mediation's task is done. From then on the mediation's events drive the work, while OnFrame
 * moves the cooldown and the banner timer.
 */
#include "services/ads/app_lovin_manager.h"

#include <algorithm>
#include <utility>

#include "engine/files/prefs.h"
#include "platform/account_settings.h"
#include "platform/ads/header_bidding.h"
#include "services/ads/interstitial_cooldown_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/attribution/adjust_manager.h"
#include "services/host.h"

namespace frellow {
namespace {

/// Retries wait at most two to this power of seconds.
constexpr int kMaxRetryExponent = 6;

}  // namespace

// An index past the end, as with an empty list, gives an empty id, for which Load and Show do
// nothing.
void AppLovinManager::Units::Select() {
    currentId = index < ids.size() ? ids[index] : "";
}

// Goes round the list: with two units the index runs 0, 1, 0, and with one it stays at 0. The
// early return keeps the remainder from dividing by zero.
void AppLovinManager::Units::Advance() {
    if (ids.empty()) return;
    index = (index + 1) % ids.size();
    Select();
}

bool AppLovinManager::Units::AreEnough(std::size_t needed) const {
    if (ids.size() >= needed) return true;
    Log::Warning("[AppLovinManager] {} ads stay off: they need {} unit(s), and the settings name {}.", NameOf(format),
                 needed, ids.size());
    return false;
}

bool AppLovinManager::Units::IsReady() const {
    return Use<AdMediation>().IsReady(format, Current());
}

void AppLovinManager::Units::Load() const {
    if (!Current().empty()) Use<AdMediation>().Load(format, Current());
}

void AppLovinManager::Units::Show() const {
    if (!Current().empty()) Use<AdMediation>().Show(format, Current());
}

void AppLovinManager::Build() {
    SDKKey = AccountSettings::Get("mediation.sdkKey");
    AndroidAppOpenAdIds = AccountSettings::GetList("mediation.appOpenUnits");
    AndroidBannerIds = AccountSettings::GetList("mediation.bannerUnits");
    AndroidInterstitialIds = AccountSettings::GetList("mediation.interstitialUnits");
    AndroidRewardedAdIds = AccountSettings::GetList("mediation.rewardedUnits");
    AmazonAds_AndroidAppID = AccountSettings::Get("bidding.appId");
    AmazonAds_AndroidBannerID = AccountSettings::GetList("bidding.bannerSlots");

    // Here rather than on the first frame, which may come after the services have been started.
    AmazonAds_AppID = AmazonAds_AndroidAppID;
    AmazonAds_BannerIds = AmazonAds_AndroidBannerID;
    AppOpenAdIds = AndroidAppOpenAdIds;
    BannerIds = AndroidBannerIds;
    InterstitialIds = AndroidInterstitialIds;
    RewardedAdIds = AndroidRewardedAdIds;
    // Each Units refers to the lists filled above, so this has to come after them. Earlier, the
    // lists would be empty and so would the current ids.
    for (Units* units : {&appOpen_, &banners_, &interstitials_, &rewarded_}) units->Select();

    totalInterstitialAds = Prefs::GetInt("TOTAL_INTERS");
    totalRewardedAds = Prefs::GetInt("TOTAL_RV");
    totalAppOpenAds = Prefs::GetInt("TOTAL_AOA");
    lastPausedTime = DateTime();
}

void AppLovinManager::OnFirstFrame() {
    InterstitialCooldownController::NotifySessionStart();
}

// With the forced ads off, neither the cooldown nor the banner timer moves on.
void AppLovinManager::OnFrame() {
    if (disableForceAds) return;
    InterstitialCooldownController::Tick(Time::RealDelta());
    TickBanner();
}

void AppLovinManager::Initialize(AdFormats formats) {
    AppLovinManager& self = *Instance();
    Use<HeaderBidding>().Initialize(self.AmazonAds_AppID);
    Use<AdMediation>().Initialize(self.SDKKey).Then(self, [&self, formats](const Task<>&) {
        self.InitializeFormats(formats);
    });
}

void AppLovinManager::InitializeFormats(AdFormats formats) {
    Log::Info("[AppLovinManager] AppLovin MAX SDK is initialized, start loading ads");
    if (!disableForceAds) {
        if (formats.appOpen && appOpen_.AreEnough(1)) InitializeAppOpenAds();
        if (formats.banner && banners_.AreEnough(kBannerUnits)) InitializeBanners();
        if (formats.interstitial && interstitials_.AreEnough(1)) InitializeInterstitials();
    }
    // Outside the check above, because rewarded ads are not forced ads and start even when those
    // are off.
    if (formats.rewarded && rewarded_.AreEnough(1)) InitializeRewardedAds();
}

// The handlers keep a reference to the counter, so it must be a field that outlives them. The
// count goes up before the wait is worked out: the first failure waits 2 seconds, the second 4,
// and the sixth and later ones 64. A successful load sets it back, so the next failure waits 2
// again.
void AppLovinManager::RetryFailedLoads(AdFormat format, int& retryAttempt, Action load) {
    AdEvents& events = Use<AdMediation>().Events(format);
    events.loaded.Connect(*this, [&retryAttempt](const AdInfo&) { retryAttempt = 0; });
    events.loadFailed.Connect(*this, [this, &retryAttempt, load = std::move(load)](const AdError&) {
        ++retryAttempt;
        After(static_cast<float>(1 << std::min(retryAttempt, kMaxRetryExponent)), load);
    });
}

void AppLovinManager::ReportRevenueOf(AdFormat format, std::string_view eventName) {
    Use<AdMediation>().Events(format).revenuePaid.Connect(*this, [eventName](const AdInfo& ad) {
        Log::Info("[AppLovinManager] {}", eventName);
        LogAdRevenue(ad);
    });
}

void AppLovinManager::LogAdRevenue(const AdInfo& ad) {
    AdjustManager::LogAdRevenue(ad);
    FirebaseManager::LogAdRevenue(ad);
}

// Build reads the app-open and interstitial totals back from these preferences, so their counts go
// on from run to run.
void AppLovinManager::CountShown(const Tally& tally, int& total, const AdInfo& ad) {
    ++total;
    Prefs::SetInt(tally.preference, total);
    Prefs::Save();
    AnalyticsManager::SetUserProperty(tally.total, std::to_string(total));
    AnalyticsManager::SetUserProperty(tally.lastPlacement, ad.placement);
    AnalyticsManager::SetUserProperty(tally.lastNetwork, ad.networkName);
}

// Forbidding first ends any wait still under way, so no app-open ad is allowed as this one comes
// up. The overlay is suppressed before the ad shows, and the handlers for closing and for failure
// give it back through RestoreOverlay.
void AppLovinManager::ShowFullScreen(const Units& units) {
    AllowAppOpenAd(false);
    Use<ServicesHost>().SuppressOverlayForAd();
    units.Show();
    // The wait that this starts is in game time, which stands still while the ad shows.
    AllowAppOpenAd(true);
}

void AppLovinManager::RestoreOverlay(std::string_view line) {
    Log::Info("{}", line);
    Use<ServicesHost>().RestoreOverlayAfterAd();
}

// Sets only the flag, which the paths that load and show forced ads check for themselves. A banner
// already on screen is not taken down.
void AppLovinManager::DisableForceAds() {
    Instance()->disableForceAds = true;
}

void AppLovinManager::EnableForceAds() {
    Instance()->disableForceAds = false;
}

void AppLovinManager::ShowMediationDebugger() {
    Use<AdMediation>().ShowDebugger();
}

}  // namespace frellow

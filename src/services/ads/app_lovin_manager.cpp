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

const std::string& AppLovinManager::Units::Current() const {
    static const std::string kNone;
    return index < ids.size() ? ids[index] : kNone;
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
    appOpen_.ids = AccountSettings::GetList("mediation.appOpenUnits");
    banners_.ids = AccountSettings::GetList("mediation.bannerUnits");
    interstitials_.ids = AccountSettings::GetList("mediation.interstitialUnits");
    rewarded_.ids = AccountSettings::GetList("mediation.rewardedUnits");
}

void AppLovinManager::OnFirstFrame() {
    InterstitialCooldownController::NotifySessionStart();
}

void AppLovinManager::OnFrame() {
    if (disableForceAds_) return;
    InterstitialCooldownController::Tick(Time::RealDelta());
    TickBanner();
}

void AppLovinManager::Initialize(AdFormats formats) {
    AppLovinManager& self = *Instance();
    Use<HeaderBidding>().Initialize(AccountSettings::Get("bidding.appId"));
    Use<AdMediation>().Initialize(AccountSettings::Get("mediation.sdkKey")).Then(self, [&self, formats](const Task<>&) {
        self.InitializeFormats(formats);
    });
}

void AppLovinManager::InitializeFormats(AdFormats formats) {
    Log::Info("[AppLovinManager] AppLovin MAX SDK is initialized, start loading ads");
    if (!disableForceAds_) {
        if (formats.appOpen && appOpen_.AreEnough(1)) InitializeAppOpenAds();
        if (formats.banner && banners_.AreEnough(kBannerUnits)) InitializeBanners();
        if (formats.interstitial && interstitials_.AreEnough(1)) InitializeInterstitials();
    }
    if (formats.rewarded && rewarded_.AreEnough(1)) InitializeRewardedAds();
}

void AppLovinManager::RetryFailedLoads(Units& units, Action load) {
    AdEvents& events = Use<AdMediation>().Events(units.format);
    events.loaded.Connect(*this, [&units](const AdInfo&) { units.retryAttempt = 0; });
    events.loadFailed.Connect(*this, [this, &units, load = std::move(load)](const AdError&) {
        units.retryAttempt = std::min(units.retryAttempt + 1, kMaxRetryExponent);
        After(static_cast<float>(1 << units.retryAttempt), load);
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

void AppLovinManager::CountShown(const Tally& tally, const AdInfo& ad) {
    const int total = Prefs::GetInt(tally.preference) + 1;
    Prefs::SetInt(tally.preference, total);
    Prefs::Save();
    AnalyticsManager::SetUserProperty(tally.total, std::to_string(total));
    AnalyticsManager::SetUserProperty(tally.lastPlacement, ad.placement);
    AnalyticsManager::SetUserProperty(tally.lastNetwork, ad.networkName);
}

void AppLovinManager::ShowFullScreen(const Units& units) {
    AllowAppOpenAd(false);
    Use<ServicesHost>().SuppressOverlayForAd();
    units.Show();
    // The wait that this starts is in game time, which stands still while the ad shows.
    AllowAppOpenAd(true);
}

void AppLovinManager::RestoreOverlay(std::string_view cause) {
    Log::Info("[MistplayHex] {} fired -> RestoreHexAfterAd", cause);
    Use<ServicesHost>().RestoreOverlayAfterAd();
}

void AppLovinManager::DisableForceAds() {
    Instance()->disableForceAds_ = true;
}

void AppLovinManager::EnableForceAds() {
    Instance()->disableForceAds_ = false;
}

void AppLovinManager::ShowMediationDebugger() {
    Use<AdMediation>().ShowDebugger();
}

}  // namespace frellow

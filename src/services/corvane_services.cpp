/*
 * Creates the platform services as children of one node, starts them, and then reports the install
 * to analytics. Build spawns them all before Initialize starts any. Initialize runs the starts in
 * order, launches a routine that waits for analytics to be ready, and then handles the first start
 * and the app open event. The routine asks the attribution service for the device id and the
 * campaign, whose answers arrive through callbacks. The ad formats have to be set before
 * Initialize, since they are handed over during the starts.
 */
#include "services/corvane_services.h"

#include "engine/core/main_thread.h"
#include "engine/files/prefs.h"
#include "foundation/locale/localization_manager.h"
#include "platform/analytics/attribution.h"
#include "platform/analytics/design_analytics.h"
#include "services/ads/app_lovin_manager.h"
#include "services/ads/on_application_pause_controller.h"
#include "services/ads/rv_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/byte_brew_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/attribution/adjust_manager.h"
#include "services/notices/internet_checker.h"

namespace frellow::Corvane::Services {
namespace {

/// Both the event and the preference whose presence says that the app has started before.
constexpr std::string_view kFirstOpen = "first_open";

// The fold over the comma operator spawns from left to right, so the children are created in the
// order of the type list.
template <class... Service>
void SpawnAll(Node& root) {
    (root.Spawn<Service>(ClassName(typeid(Service))), ...);
}

void ReportIdentity(const std::string& deviceId, const std::string& advertisingId) {
    constexpr std::string_view kEvent = "user_adid";
    const EventParams params{{"adjust_id", deviceId},
                             {"custom_firebase_id", advertisingId},
                             {"language", LocalizationManager::CurrentLocaleCode()}};
    FirebaseManager::LogEvent(kEvent, params);
    Use<DesignAnalytics>().AddDesignEvent(kEvent, std::nullopt, params);
}

// No answer counts as an empty attribution. The network is reported only when the campaign is
// known too: "Facebook" with an empty campaign gives "unknown".
void ReportCampaign(const std::optional<InstallAttribution>& answer) {
    const InstallAttribution install = answer.value_or(InstallAttribution());
    const bool isKnown = !install.Campaign.empty() && !install.Network.empty();
    FirebaseManager::SetUserProperty("UA_network", isKnown ? install.Network : "unknown");
    FirebaseManager::SetUserProperty("UA_campaign", install.Campaign);
}

}  // namespace

// A service has to be in this list for Starting to find it among the children.
// OnApplicationPauseController is spawned here but has no call in StartServices.
void CorvaneServices::Build() {
    SpawnAll<InternetChecker, AdjustManager, ByteBrewManager, GameAnalyticsManager, FirebaseManager, FacebookManager,
             AppLovinManager, RvController, OnApplicationPauseController>(GetNode());
}

void CorvaneServices::SetAdConfig(bool appOpen, bool banner, bool interstitial, bool rewarded) {
    CorvaneServices& self = *Instance();
    self.adConfigAppOpen = appOpen;
    self.adConfigBanner = banner;
    self.adConfigInterstitial = interstitial;
    self.adConfigRewarded = rewarded;
}

void CorvaneServices::Initialize() {
    CorvaneServices& self = *Instance();
    // The services start first, because TrackFirstStart logs through two of them. The routine is
    // not awaited, so its waiting does not hold up the lines after it.
    self.StartServices();
    self.Start(self.ReportAttribution());
    self.TrackFirstStart();
    AnalyticsManager::LogAppOpen();
}

bool CorvaneServices::IsFirstOpen() {
    return Instance()->isFirstOpen_;
}

template <class Service>
Service& CorvaneServices::Starting() {
    Log::Info("[CorvaneServices] Initialize {}", ClassName(typeid(Service)));
    return *Ref<Service>(GetNode().GetInChildren<Service>());
}

void CorvaneServices::StartServices() {
    Starting<InternetChecker>().Initialize();
    Starting<AdjustManager>().Initialize();
    Starting<ByteBrewManager>().Initialize();
    Starting<GameAnalyticsManager>().Initialize();
    Starting<FirebaseManager>().Initialize();
    Starting<FacebookManager>().Initialize();
    // The four flags are read here, so a later SetAdConfig changes the stored values but not what
    // was passed.
    Starting<AppLovinManager>().Initialize({adConfigAppOpen, adConfigBanner, adConfigInterstitial, adConfigRewarded});
    Starting<RvController>().Initialize();
}

void CorvaneServices::TrackFirstStart() {
    // Only the presence of the key counts, not its value. The answer is kept in the field because
    // the key is written just below, and asking the preferences again in this run would give the
    // opposite.
    isFirstOpen_ = !Prefs::HasKey(kFirstOpen);
    if (!isFirstOpen_) return;
    Prefs::SetInt(kFirstOpen, 1);
    Prefs::Save();
    ByteBrewManager::LogEvent(kFirstOpen);
    GameAnalyticsManager::LogEvent(kFirstOpen);
    AnalyticsManager::SetUserProperty("level_max", "1");
}

Routine CorvaneServices::ReportAttribution() {
    // The identity goes to both Firebase and design analytics, so both conditions have to hold
    // before the ids are requested.
    co_await Until([] { return FirebaseManager::IsFirebaseReady() && Use<DesignAnalytics>().WasInitializeCalled(); });
    const MainThread mainThread(*this);
    // The two requests are independent: neither callback relies on the other having run.
    Use<Attribution>().GetDeviceId(mainThread.Wrap([this](const std::string& id) { ReportDeviceId(id); }));
    Use<Attribution>().GetAttribution(mainThread.Wrap(ReportCampaign));
}

// Stores and reports the device id at once, then asks for the advertising id. The inner callback
// copies the device id, since the reference may be gone when the second answer comes, and only
// then are both sent together.
void CorvaneServices::ReportDeviceId(const std::string& deviceId) {
    FirebaseManager::Instance()->AdjustId = deviceId;
    FirebaseManager::SetUserProperty("adjust_id", deviceId);
    LocalizationManager::LogDeviceDetectionIfNeeded();
    Use<Attribution>().GetAdvertisingId(MainThread(*this).Wrap(
        [deviceId](const std::string& advertisingId) { ReportIdentity(deviceId, advertisingId); }));
}

}  // namespace frellow::Corvane::Services

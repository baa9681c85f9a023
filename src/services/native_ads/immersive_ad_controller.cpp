/*
 * Loads, shows and destroys native ads, with one record for each ad unit. Build reads the unit
 * ids, and Init starts the ad service, then its display, and then registers the placements; until
 * that is done, the other calls find no record and do nothing. A record holds the loader, the
 * current ad, its status and the caller's action. The loader's callbacks change the record, and
 * ShowAd uses the ad they have left there.
 */
#include "services/native_ads/immersive_ad_controller.h"

#include <utility>

#include "engine/core/main_thread.h"
#include "platform/account_settings.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/attribution/adjust_manager.h"
#include "services/host.h"

namespace frellow {
namespace {

using Status = ImmersiveAdData::Status;

constexpr float defaultRectSize = NativeAd::kWidth;

/// `what` begins with its separator.
void Report(const ImmersiveAdData& data, std::string_view what) {
    Log::Info("ImmersiveAdController: {}{}", data.placeHolder, what);
}

void DestroyAdOf(ImmersiveAdData& data) {
    // The record lets go of the ad before the node is destroyed, so a second call finds nothing to
    // do.
    if (const Ref<NativeAd> ad = std::exchange(data.immersiveAd, nullptr)) ad->GetNode().Destroy();
}

void OnLoaded(ImmersiveAdData& data, const NativeAdMaker& make) {
    // The earlier ad goes only when its successor has arrived, so it can stay on the screen during
    // the load.
    DestroyAdOf(data);
    data.status = Status::Loaded;
    // The ad is in the record before the action runs, so the action can call ShowAd at once.
    data.immersiveAd = make();
    if (data.dontDestroyOnLoad) data.immersiveAd->GetNode().KeepAcrossScenes();
    Report(data, " - Immersive Ad loaded");
    // A copy, because the action may ask for the next load.
    if (const Action onAdLoaded = data.onAdLoaded) onAdLoaded();
    // Comes after the action, which can still use the ad. If the action has destroyed it already,
    // this does nothing.
    if (data.destroyAfterLoad) DestroyAdOf(data);
}

void OnLoadFailed(ImmersiveAdData& data, const std::string& message) {
    Report(data, " - Load Immersive ad failed - " + message);
    AnalyticsManager::LogEvent(data.onLoadFailedTrackingName);
    // The caller's action is not run. An ad from an earlier load is kept, and ShowAd can still
    // show it.
    data.status = Status::Failed;
}

void OnPaid(const ImmersiveAdData& data, const AdValue& value) {
    AdjustManager::LogAdRevenue(data.placeHolder, data.adId, value);
    FirebaseManager::LogAdRevenue(data.placeHolder, value);
    Report(data, " - Immersive Ad Paid");
}

}  // namespace

void ImmersiveAdController::Build() {
    appLoaderId = AccountSettings::Get("nativeAds.appLoaderUnit");
    journeyLevelMapId = AccountSettings::Get("nativeAds.levelMapUnit");
    levelEndScreenId = AccountSettings::Get("nativeAds.levelEndUnit");
    levelFailScreenId = AccountSettings::Get("nativeAds.levelFailUnit");
    TestDeviceIds = AccountSettings::GetList("nativeAds.testDeviceIds");
}

void ImmersiveAdController::Init(Action callback) {
    const MainThread mainThread(*this);
    const auto finish = mainThread.Wrap([this, callback = std::move(callback)] {
        // The placements are registered before the callback runs, so the callback can already ask
        // for a load.
        RegisterPlacements();
        if (callback) callback();
    });
    Use<NativeAds>().Initialize(TestDeviceIds,
                                mainThread.Wrap([finish] { Use<NativeAds>().InitializeDisplay(finish); }));
}

void ImmersiveAdController::RegisterPlacements() {
    // Of these placements, only this one does not allow video.
    Register(appLoaderId, "app_loader", false, "native_immersive_game_start_ad_shown",
             "native_immersive_game_start_ad_not_shown");
    Register(journeyLevelMapId, "journey_map", true, "native_immersive_level_map_ad_shown",
             "native_immersive_level_map_ad_not_shown");
    Register(levelEndScreenId, "level_end", true, "native_immersive_level_end_ad_shown",
             "native_immersive_level_end_ad_not_shown");
    Register(levelFailScreenId, "level_fail", true, "native_immersive_level_fail_ad_shown",
             "native_immersive_level_fail_ad_not_shown");
}

void ImmersiveAdController::Register(const std::string& adId, std::string placement, bool videoEnabled,
                                     std::string shownEvent, std::string loadFailedEvent) {
    // Finds or makes the record, and the assignment then replaces all of it. If two placements had
    // the same unit id, they would share one record and the later would win. The callbacks below
    // keep a reference to it, so it must stay in its place for as long as they can be called.
    ImmersiveAdData& data = immersiveAdDatas[adId];
    data = {.adId = adId,
            .placeHolder = std::move(placement),
            .videoEnabled = videoEnabled,
            .onShownTrackingName = std::move(shownEvent),
            .onLoadFailedTrackingName = std::move(loadFailedEvent)};

    const MainThread mainThread(*this);
    // The loader is set after the record has been filled, since that assignment would otherwise
    // clear it.
    data.adLoader = Use<NativeAds>().CreateLoader(
        {.unitId = adId,
         .aspectRatio = 1,
         .allowsVideo = videoEnabled,
         .loaded = mainThread.Wrap([&data](const NativeAdMaker& make) { OnLoaded(data, make); }),
         .loadFailed = mainThread.Wrap([&data](const std::string& message) { OnLoadFailed(data, message); }),
         .clicked = mainThread.Wrap([&data] { Report(data, " - Immersive Ad clicked"); }),
         .impression = mainThread.Wrap([&data] { Report(data, " - Immersive Ad impression"); }),
         .paid = mainThread.Wrap([&data](const AdValue& value) { OnPaid(data, value); })});
}

void ImmersiveAdController::LoadAd(std::string_view adId, Action onAdLoaded, bool dontDestroyOnLoad) {
    ImmersiveAdData* data = GetAdData(adId);
    // For an unknown unit, or once ads are removed, the action is dropped without being run, so a
    // caller must not depend on it.
    if (!data || Use<ServicesHost>().AreAdsRemoved()) return;
    // The action and the flag are stored before the load starts, because OnLoaded reads them from
    // the record. A second call during a load replaces both.
    data->onAdLoaded = std::move(onAdLoaded);
    data->dontDestroyOnLoad = dontDestroyOnLoad;
    data->status = Status::Loading;
    data->adLoader->Load();
}

void ImmersiveAdController::ShowAd(std::string_view adId, Node& host, bool useRect) {
    ImmersiveAdData* data = GetAdData(adId);
    // Looks for an ad and not at the status, so an earlier ad can be shown while the next one
    // loads or after that load has failed.
    if (!data || !data->immersiveAd || Use<ServicesHost>().AreAdsRemoved()) return;
    const float width = useRect ? host.Size().x : host.SizeDelta().x;
    data->immersiveAd->GetNode()
        .SetParent(&host, Node::Keep::Local)
        .SetAnchors(Anchor::kCenter, Anchor::kCenter)
        .SetPivot(Anchor::kCenter)
        .SetOffset({0, 0})
        .SetScale(width / defaultRectSize);
    data->immersiveAd->Show();
    data->status = Status::Showed;
    AnalyticsManager::LogEvent(data->onShownTrackingName);
    Report(*data, " - Immersive Ad showed");
}

void ImmersiveAdController::DestroyAd(std::string_view adId) {
    ImmersiveAdData* data = GetAdData(adId);
    if (!data) return;
    // Only the ad goes. The record keeps its loader and its status, so LoadAd can be called again.
    DestroyAdOf(*data);
    Report(*data, " - Immersive Ad destroy");
}

ImmersiveAdData* ImmersiveAdController::GetAdData(std::string_view adId) {
    // A search, not operator[], so that asking for an unknown unit does not add an empty record
    // that has no loader.
    const auto found = immersiveAdDatas.find(adId);
    return found == immersiveAdDatas.end() ? nullptr : &found->second;
}

}  // namespace frellow

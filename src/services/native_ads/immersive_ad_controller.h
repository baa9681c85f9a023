#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "platform/ads/native_ads.h"

namespace frellow {

/// One place in the game that shows a native ad, and the ad that it holds.
struct ImmersiveAdData {
    enum class Status { None, Loading, Loaded, Showed, Failed };

    std::string adId;
    /// The placement's name.
    std::string placeHolder;
    bool videoEnabled = false;
    std::string onShownTrackingName;
    std::string onLoadFailedTrackingName;

    std::unique_ptr<NativeAdLoader> adLoader;
    Ref<NativeAd> immersiveAd;
    /// Stays as it is when the ad is destroyed.
    Status status = Status::None;
    Action onAdLoaded;
    /// Set it when the screen that wanted the ad has gone.
    bool destroyAfterLoad = false;
    bool dontDestroyOnLoad = false;
};

/// Loads, shows and reports the native ads. Nothing loads or shows while ads are removed, before Init has finished,
/// or for a unit that is none of its four.
class ImmersiveAdController final : public Singleton<ImmersiveAdController> {
public:
    /// `callback` runs once the service is up, which may be never.
    void Init(Action callback);
    void LoadAd(std::string_view adId, Action onAdLoaded = {}, bool dontDestroyOnLoad = false);
    /// Puts the loaded ad in the middle of `host`, as wide as its rectangle or else as its size delta.
    void ShowAd(std::string_view adId, Node& host, bool useRect = true);
    void DestroyAd(std::string_view adId);
    /// Null for a unit that is not registered; otherwise valid for the run.
    ImmersiveAdData* GetAdData(std::string_view adId);

    /// The units.
    std::string appLoaderId;
    std::string journeyLevelMapId;
    std::string levelEndScreenId;
    std::string levelFailScreenId;
    /// Devices that the service shows only test ads.
    std::vector<std::string> TestDeviceIds;

private:
    void Build() override;
    void RegisterPlacements();
    /// A load that fails is reported as `loadFailedEvent`, not under the name of a shown ad.
    void Register(const std::string& adId, std::string placement, bool videoEnabled, std::string shownEvent,
                  std::string loadFailedEvent);

    std::map<std::string, ImmersiveAdData, std::less<>> immersiveAdDatas;
};

}  // namespace frellow

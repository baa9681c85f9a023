#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace frellow {

FRELLOW_ENUM(AdFormat, AppOpen, Banner, Interstitial, Rewarded);

/// One ad that a unit has loaded.
struct AdInfo {
    std::string unitId;
    AdFormat format = AdFormat::Banner;
    std::string networkName;
    std::string placement;
    /// In US dollars.
    double revenue = 0;
    /// On `hidden` of a rewarded ad: whether it ran long enough to pay, so that its `rewarded` has come or is to come.
    /// An adapter sets it on every such `hidden`: left false, it says the ad was closed early, and a reward reported
    /// after the close is then lost.
    bool isRewardDue = false;
};

/// Why a unit could not load or show an ad.
struct AdError {
    std::string unitId;
    std::string message;
};

/// What happens to the ads of one format, whatever their unit. All are raised on the main thread.
struct AdEvents {
    Signal<const AdInfo&> loaded;
    Signal<const AdError&> loadFailed;
    Signal<const AdInfo&> displayed;
    Signal<const AdError&> displayFailed;
    Signal<const AdInfo&> clicked;
    Signal<const AdInfo&> revenuePaid;
    /// Comes before `hidden`, or at any time after one that says it is due. A unit reports the rewards of its ads in
    /// the order in which they were shown.
    Signal<const AdInfo&> rewarded;
    /// For a rewarded ad, `isRewardDue` must say whether its reward has come or is to come.
    Signal<const AdInfo&> hidden;
};

/// The service that fills ad units from many networks. Its requests are answered by the events of their format.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// Done once the service is up, which may be never. It does not fail, and loads asked for earlier wait for it.
    virtual Task<> Initialize(std::string sdkKey) = 0;
    virtual bool IsInitialized() const = 0;
    /// Where the player is, as in "US"; empty until the service is up.
    virtual std::string CountryCode() const = 0;
    virtual void ShowDebugger() = 0;

    virtual AdEvents& Events(AdFormat format) = 0;
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    /// A full-screen ad is used up by this, and pauses the application until it is closed.
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// Makes a hidden banner at the bottom centre and loads it. It does not refresh by itself.
    virtual void CreateBanner(const std::string& unitId, Color background) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    /// Goes with the unit's next loads.
    virtual void SetBannerExtra(const std::string& unitId, const std::string& key, const std::string& value) = 0;
    /// In points from the top left of the screen; all zero while the unit has nothing to show.
    virtual Rect BannerLayout(const std::string& unitId) const = 0;
    /// Screen pixels to a point.
    virtual float ScreenDensity() const = 0;
};

}  // namespace frellow

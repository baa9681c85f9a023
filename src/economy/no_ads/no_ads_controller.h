#pragma once

#include <string_view>

#include "engine/async/routine.h"
#include "engine/files/prefs.h"
#include "foundation/core/singleton.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Reads and writes whole numbers in the preferences.
namespace PPrefWrapper {
using Prefs::GetInt;
using Prefs::SetInt;
}  // namespace PPrefWrapper

/// Knows whether forced ads are removed, starts and ends a removal, and offers the one for a day after so many
/// interstitials. Rewarded ads are never removed.
class NoAdsController final : public Singleton<NoAdsController> {
public:
    /// The preference that holds 1 once ads are removed for ever.
    static constexpr std::string_view kSaveNoAdsKey = "SaveNoAdsKey";

    /// For ever, for a time or by a pass.
    static bool IsNoAds();
    static bool IsNoAdsForever();
    static bool IsNoAdsFromVipPass();

    /// Starts the removal that this product sells; a timed one adds to the time that is left.
    void ActiveNoAds(std::string_view productId, bool trackEvent);
    void ActiveNoAdsForever();

    /// Makes an offer that would be pointless then hide when ads are removed.
    void HideOnceRemoved(BasePopup& popup);

    Signal<> onActiveNoAds;
    /// Raised when a timed removal has run out.
    Signal<> onDeActiveNoAds;

    /// The interstitials since the last automatic offer, and the automatic offers of this run.
    int totalIntersitialWatched = 0;
    int autoPopupNoAd24hTimeCount = 0;

private:
    void OnFirstFrame() override;
    Routine WatchExpiry();
    void OnInterstitialShow();
    void StopForcedAds();
};

}  // namespace frellow

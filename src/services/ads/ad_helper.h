#pragma once

#include <string_view>

#include "engine/core/signal.h"

/// The one door through which the game asks for a rewarded ad, an interstitial or the banner.
/// Its callbacks may run long after the call: wrap one that uses a node or component in Owned.
namespace frellow::AdHelper {

/// Earns `callback` by an ad, or with `useTicket` by one ads ticket. A request that ends any other way runs
/// `onShowFailed`. Each runs at most once, and possibly before this returns.
void ShowReward(Action callback, std::string_view placement, bool useTicket = false, Action onShowFailed = {});
/// `callback` runs once: when the ad has closed, or at once when none is shown.
void ShowInterstitial(Action callback = {});
void ShowBanner();

/// Whether the player has come far enough to be offered tickets.
bool CanShowAdsTicket();
bool RVAvailable();
bool IsInterstitialReady();
void HidePopupLoading();

/// Raised when an interstitial closes after being shown.
Signal<>& OnInterstitialAdShow();
Signal<>& OnAppOpenAdClosed();

}  // namespace frellow::AdHelper

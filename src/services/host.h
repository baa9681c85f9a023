#pragma once

#include <optional>

#include "foundation/records/game_mode.h"

namespace frellow {

/// What the ads and the analytics need from the game around them.
class ServicesHost {
public:
    virtual ~ServicesHost() = default;

    // Economy

    /// Whether ads are removed now: for ever, for a time or by a pass.
    virtual bool AreAdsRemoved() const = 0;
    /// Tells the player that there is no ads ticket to spend.
    virtual void ShowTicketShortage() = 0;
    virtual void PauseOfflineReward(bool paused) = 0;

    // The play-to-earn overlay

    /// Starts it, if its own conditions hold.
    virtual void LaunchOverlay() = 0;
    virtual void SuppressOverlayForAd() = 0;
    virtual void RestoreOverlayAfterAd() = 0;
    virtual bool IsBannerHeldBack() const = 0;

    // The rest

    /// The goal of the deal on the card table, or nothing when there is no table.
    virtual std::optional<EndGameMode> TableMode() const = 0;
    /// The testers' switch that grants rewards without an ad.
    virtual bool SkipsRewardedAds() const = 0;
};

}  // namespace frellow

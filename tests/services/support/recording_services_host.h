/*
 * Stands in for the game behind the services. A test sets the public fields before the services
 * ask, and afterwards reads from the counters and the suppression flag what the services told it.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/sandbox/callback_threads.h"
#include "services/host.h"

namespace frellow {

/// Answers from its fields, and counts what it is told.
class RecordingServicesHost : public ServicesHost {
public:
    bool AreAdsRemoved() const override { return areAdsRemoved; }
    void ShowTicketShortage() override { ++ticketShortages; }
    void PauseOfflineReward(bool) override {}

    void LaunchOverlay() override {
        // EXPECT does not leave the method, so a launch on the wrong thread fails the test and is
        // still counted.
        EXPECT_FALSE(CallbackThreads::IsCallbackThread()) << "the attribution's answer has to reach the main thread";
        ++overlayLaunches;
    }
    // This is a flag and not a count: one restore ends any number of suppressions.
    void SuppressOverlayForAd() override { isOverlaySuppressed = true; }
    void RestoreOverlayAfterAd() override { isOverlaySuppressed = false; }
    bool IsBannerHeldBack() const override { return isBannerHeldBack; }

    std::optional<EndGameMode> TableMode() const override { return tableMode; }
    bool SkipsRewardedAds() const override { return skipsRewardedAds; }

    bool areAdsRemoved = false;
    bool isBannerHeldBack = false;
    bool skipsRewardedAds = false;
    std::optional<EndGameMode> tableMode;

    int ticketShortages = 0;
    int overlayLaunches = 0;
    bool isOverlaySuppressed = false;
};

}  // namespace frellow

/*
 * Plays interstitial, banner and app-open ads against a sandbox mediation, and judges them by what
 * is on the screen, what was reported or logged and which callbacks ran. Run lets engine time pass
 * with the game in front, while Away spends it in the background. Waits are mostly chosen just
 * short of a threshold and then just past it, so a changed cooldown breaks a test on one side or
 * the other. InterstitialTest and AppOpenTest start the services in SetUp; the banner tests start
 * them themselves, because some must change the sandbox's settings and relaunch first.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/files/prefs.h"
#include "engine/ui/inspect.h"
#include "services/ads/ad_helper.h"
#include "services/ads/app_lovin_manager.h"
#include "services/ads/interstitial_cooldown_controller.h"
#include "services/ads/my_banner_place_holder.h"
#include "tests/services/support/services_test.h"

namespace frellow {
namespace {

namespace Cooldown = InterstitialCooldownController;

// Starts each test with the initial cooldown still running. A test about anything else calls
// DebugForceCooldownComplete first, or a refusal would prove nothing.
class InterstitialTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Config().allow_bannerinter = 1;
        // The regular wait. The initial one is left at its default, which the tests below show to
        // be 120 seconds.
        Config().interstitialFrequency = 30;
        StartServicesWithForcedAds();
    }

    /// Asks for one and closes it. Gives whether it showed; either way the caller must have been called back once.
    bool TryInterstitial() {
        // A refused request must call back too, since the game goes on from there. For an ad that
        // shows, the count has to be 0 while it is open and 1 after the close; for a refusal it is
        // 1 without any close.
        int calls = 0;
        AdHelper::ShowInterstitial([&calls] { ++calls; });
        Frames(3);
        const bool isShowing = IsAdShowing();
        if (isShowing) {
            EXPECT_EQ(calls, 0);
            CloseAdEarly();
        }
        EXPECT_EQ(calls, 1);
        return isShowing;
    }
};

// The initial wait is 120 seconds. 119 are counted, the 600 in the background add nothing and the
// single 60 second step adds 0.5, which makes 119.5 and a refusal; one more second is enough.
// After the close the regular 30 seconds apply, so 28 are too few and 2 more suffice.
TEST_F(InterstitialTest, WaitsForTheInitialCooldownAndThenForTheRegularOne) {
    int announced = 0;
    AdHelper::OnInterstitialAdShow().Connect(owner, [&] { ++announced; });
    Run(119);
    Away(600);
    engine->Step(60);
    EXPECT_FALSE(TryInterstitial()) << "the background does not count, and a long frame counts half a second";
    Run(1);
    EXPECT_TRUE(TryInterstitial());
    Run(28);
    EXPECT_FALSE(TryInterstitial());
    Run(2);
    EXPECT_TRUE(TryInterstitial());

    EXPECT_EQ(announced, 2);
    EXPECT_EQ(CountReported("int_shown"), 2);
    EXPECT_EQ(CountAttributed("int_shown"), 2);
    // The total has to be back after Kill and Launch, so it must already be stored when the run
    // ends.
    EXPECT_EQ(UserProperty("total_interstitial_ads"), "2");
    Kill();
    Launch();
    EXPECT_EQ(Prefs::GetInt("TOTAL_INTERS"), 2);
}

// Three things are told apart: a show that fails and a rewarded ad closed early leave the elapsed
// cooldown as it is, while a rewarded ad watched to its end restarts it and so holds back the next
// interstitial.
TEST_F(InterstitialTest, OnlyAnAdThatWasCompletedRestartsTheCooldown) {
    Cooldown::DebugForceCooldownComplete();
    SetFault("mediation.Show", Fault::Fail());
    EXPECT_FALSE(TryInterstitial());
    // A failed show must also undo the suppression of the overlay, as no close will follow to do
    // it.
    EXPECT_FALSE(ServicesCalls().isOverlaySuppressed);
    SetFault("mediation.Show", {});
    AdHelper::ShowReward({}, "shop");
    CloseAdEarly();
    EXPECT_TRUE(Cooldown::IsCooldownElapsed());

    AdHelper::ShowReward({}, "shop");
    WatchAd();
    EXPECT_FALSE(TryInterstitial());
    EXPECT_EQ(CountReported("int_shown"), 0);
}

// Each gate is opened again before the next one is shut, so every refusal has a single cause. The
// ad at the end proves that nothing else was in the way.
TEST_F(InterstitialTest, EachGateKeepsItAway) {
    Cooldown::DebugForceCooldownComplete();
    Config().allow_bannerinter = 0;
    EXPECT_FALSE(TryInterstitial());
    Config().allow_bannerinter = 1;
    ServicesCalls().areAdsRemoved = true;
    EXPECT_FALSE(TryInterstitial());
    ServicesCalls().areAdsRemoved = false;
    AppLovinManager::DisableForceAds();
    EXPECT_FALSE(TryInterstitial());
    AppLovinManager::EnableForceAds();
    EXPECT_TRUE(TryInterstitial());
}

// Only the first 100 seconds count. Had either stretch of 30 been added, the total would be at
// least 130 and the first request would succeed; with both left out, 20 more seconds reach the
// 120.
TEST_F(InterstitialTest, NothingIsCountedBehindAnAdOrInTheBackground) {
    Cooldown::NotifySessionStart();
    Run(100);
    Cooldown::SetFullscreenAdShowing(true);
    Run(30);
    Cooldown::SetFullscreenAdShowing(false);
    Cooldown::SetBackground(true);
    Run(30);
    Cooldown::SetBackground(false);
    EXPECT_FALSE(TryInterstitial());
    Run(20);
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(InterstitialTest, TheStateIsLoggedEveryFiveSecondsWhileAsked) {
    const auto logged = [this](const char* phase) { return Logged(fmt::format("{} [InterstitialCooldown] ", phase)); };
    Cooldown::SetVerboseLog(true);
    Cooldown::NotifySessionStart();
    // Starting a session may log lines of its own, so the later numbers are taken relative to this
    // one.
    const int counting = logged("COUNTING");
    Run(11);
    // Eleven seconds hold two intervals of five, at 5 and at 10.
    EXPECT_EQ(logged("COUNTING"), counting + 2);
    Cooldown::SetFullscreenAdShowing(true);
    Run(5);
    EXPECT_EQ(logged("FROZEN"), 1);

    Cooldown::SetVerboseLog(false);
    Cooldown::SetFullscreenAdShowing(false);
    Run(20);
    // Two lines while counting and one while frozen make the 3. The 20 seconds since the log was
    // switched off add none.
    EXPECT_EQ(logged("COUNTING") + logged("FROZEN"), counting + 3);
}

// The second request is refused at once and called back while the first ad is still open, hence
// the order. The first callback has to survive that and run when its own ad ends.
TEST_F(InterstitialTest, ASecondRequestDoesNotTakeTheFirstOnesCallback) {
    Cooldown::DebugForceCooldownComplete();
    std::string calls;
    AdHelper::ShowInterstitial([&] { calls += "first "; });
    AdHelper::ShowInterstitial([&] { calls += "second "; });
    WatchAd();
    EXPECT_EQ(calls, "second first ");
}

TEST_F(InterstitialTest, FailedLoadsAreRetriedEverMoreSlowly) {
    std::vector<double> waits;
    double last = Time::Now();
    Mediation().Events(AdFormat::Interstitial).loadFailed.Connect(owner, [&](const AdError&) {
        // Stores the time since the previous failure and moves the mark in one step.
        waits.push_back(Time::Now() - std::exchange(last, Time::Now()));
    });
    Mediation().noFill = {"Interstitial"};
    AppLovinManager::LoadInterstitial();
    Run(200);
    // The wait doubles from 2 seconds and stops growing at 64. These waits add up to 190 seconds,
    // and the next failure would come at 254, outside the 200 that are run.
    EXPECT_THAT(waits, testing::Pointwise(testing::DoubleNear(0.1), std::vector<double>{0, 2, 4, 8, 16, 32, 64, 64}));
}

TEST_F(InterstitialTest, TheScheduleIsChosenByDayAndLevel) {
    // Each entry holds a first day and its levels, and each level holds a first level, the initial
    // and the regular cooldown. The second entry for day 0 is there to show that the earlier of
    // two equals wins: its 9s must not turn up.
    Config().inter_cooldown_schedule = {{{3, {{5, 300, 301}}}, {0, {{10, 200, 201}, {1, -1, 101}}}, {0, {{1, 9, 9}}}}};
    const struct {
        int day, level, initial, regular;
    } cases[] = {{2, 9, 120, 101}, {2, 10, 200, 201}, {3, 5, 300, 301}, {9, 4, 120, 30}, {-1, 10, 120, 30}};
    for (const auto& [day, level, initial, regular] : cases) {
        EXPECT_EQ(Cooldown::PeekResolved(day, level, true), initial) << day << " " << level;
        EXPECT_EQ(Cooldown::PeekResolved(day, level, false), regular) << day << " " << level;
    }
    // A negative frequency in the configuration hands the choice to the manager's own value.
    Config().interstitialFrequency = -1;
    AppLovinManager::Instance()->InterstitialFrequency = 17;
    EXPECT_EQ(Cooldown::PeekResolved(9, 4, false), 17);
}

// The row gives no first level and still applies at level 3. The null day is left out of the
// logged count as well.
TEST_F(InterstitialTest, NullsInTheRemoteScheduleAreSkipped) {
    ApplyRemote({{"inter_cooldown_schedule", R"([null, {"from_day": 0, "levels": [null, {"initial_cooldown": 7}]}])"}});
    EXPECT_EQ(Cooldown::PeekResolved(2, 3, true), 7);
    EXPECT_EQ(Logged("inter_cooldown_schedule=1 day entries"), 1);
}

// The 20 seconds already counted exceed the new target of 15, so the cooldown is over at the next
// check instead of starting again.
TEST_F(InterstitialTest, TheInitialTargetFollowsTheConfigurationUntilThatHasSettled) {
    Run(20);
    ApplyRemote({{"inter_first_appearance_cooldown_time", "15"}});
    Run(1.1);
    EXPECT_TRUE(Cooldown::IsCooldownElapsed()) << "the time counted so far is kept";

    ASSERT_TRUE(RunUntil(Cooldown::IsRemoteConfigReady, 90));
    Run(1.1);
    // By now far fewer than 500 seconds have been counted, so a target that still followed the
    // configuration would make the cooldown unfinished again.
    Config().inter_first_appearance_cooldown_time = 500;
    Run(2);
    EXPECT_TRUE(Cooldown::IsCooldownElapsed());
}

class BannerTest : public ServicesTest {
protected:
    /// The numbers of the units on the screen.
    std::string Visible() const {
        // Both units at once would give "12", so a check for "1" also proves that the other one is
        // hidden.
        return std::string(Shows("sandbox-banner-1") ? "1" : "") + (Shows("sandbox-banner-2") ? "2" : "");
    }
};

TEST_F(BannerTest, TheTwoUnitsTakeTurnsUntilForcedAdsAreDisabled) {
    StartServicesWithForcedAds();
    AdHelper::ShowBanner();
    EXPECT_EQ(Visible(), "");
    Config().allow_bannerinter = 1;
    ServicesCalls().isBannerHeldBack = true;
    AdHelper::ShowBanner();
    EXPECT_EQ(Visible(), "");
    ServicesCalls().isBannerHeldBack = false;
    AdHelper::ShowBanner();

    Run(5.5);
    for (const char* expected : {"1", "2", "1"}) {
        EXPECT_EQ(Visible(), expected);
        Run(6);
    }
    // The loop sees three turns, and its last Run reaches the start of the fourth.
    EXPECT_EQ(CountReported("ad_impression"), 4) << "each turn has a new ad";

    AppLovinManager::HideBannerAd();
    Frames();
    EXPECT_EQ(Visible(), "");
    Run(6);
    // Hiding lasts only until the next turn. Disabling forced ads, below, is what ends the turns
    // for good.
    EXPECT_EQ(Visible(), "1");
    AppLovinManager::HideBannerAd();
    AppLovinManager::DisableForceAds();
    Run(20);
    EXPECT_EQ(Visible(), "");
    EXPECT_EQ(AppLovinManager::GetBannerHeight(), 0);
}

TEST_F(BannerTest, ALateBidAfterTheAdsAreRemovedBringsNoBanner) {
    // The sandbox's settings take effect with the relaunch.
    services = R"({"bidding": {"delay": {"sandbox-slot-2": 8}}})";
    Relaunch();
    Config().allow_bannerinter = 1;
    StartServicesWithForcedAds();
    AdHelper::ShowBanner();
    Run(6.5);
    EXPECT_EQ(Visible(), "2");
    EXPECT_EQ(CountEvents("mediation", "banner_extra"), 1) << "the second bid is still on its way";

    // As the ads are removed.
    AppLovinManager::HideBannerAd();
    AppLovinManager::DisableForceAds();
    Run(20);
    // The late bid has arrived by now, so the empty screen is not just a bid still pending.
    EXPECT_EQ(CountEvents("mediation", "banner_extra"), 2);
    EXPECT_EQ(Visible(), "");
}

TEST_F(BannerTest, ABidThatFailsStillLeadsToABannerThatTheSpacerClears) {
    SetFault("bidding", Fault::Fail());
    // Spawned before there is any banner: the spacer has to grow when one comes and shrink again
    // when ads are removed.
    Node& spacer = Top().GetNode().Spawn<MyBannerPlaceHolder>("Spacer").GetNode();
    Frames();
    EXPECT_EQ(spacer.Size().y, 50);

    StartServicesWithForcedAds();
    EXPECT_EQ(Events("mediation", "banner_extra").at(1).at("key"), "amazon_ad_error");
    EXPECT_NEAR(AppLovinManager::GetBannerHeight(), 75, 0.01);
    EXPECT_NEAR(spacer.Size().y, 200, 0.01);

    ServicesCalls().areAdsRemoved = true;
    Run(2.1);
    EXPECT_EQ(spacer.Size().y, 50);
}

// One banner unit is too few and the other formats have none. Everything else that could refuse an
// ad is opened first, so the four log lines can only be about the units.
TEST_F(BannerTest, AFormatWithoutEnoughUnitsStaysOff) {
    services = R"({"settings": {"mediation.bannerUnits": ["only"], "mediation.appOpenUnits": [],
                                "mediation.interstitialUnits": [], "mediation.rewardedUnits": []}})";
    Relaunch();
    Config().allow_bannerinter = 1;
    AppLovinManager::Instance()->IsAppOpenAdEnabled = true;
    StartServicesWithForcedAds();
    Cooldown::DebugForceCooldownComplete();
    AdHelper::ShowBanner();
    AdHelper::ShowInterstitial();
    AdHelper::ShowReward({}, "shop");
    AppLovinManager::ShowAppOpenAd();
    Run(15);
    EXPECT_EQ(Logged("ads stay off"), 4);
    EXPECT_EQ(CountEvents("mediation", "impression"), 0);
}

class AppOpenTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Keeps banners out of the impressions that the tests read.
        Mediation().noFill = {"Banner"};
        StartServicesWithForcedAds();
        AppLovinManager::Instance()->IsAppOpenAdEnabled = true;
        // As at launch.
        AppLovinManager::ShowAppOpenAd();
        WatchAd();
        Run(3);
    }

    /// Gives whether the return brought an ad, which it closes.
    bool ReturnAfter(double seconds) {
        Away(seconds);
        const bool isShowing = RunUntil(IsAdShowing, 3);
        if (isShowing) {
            // The ad stays up for longer than the absence that earns one, so the return from it
            // would bring another if it counted as an absence.
            Run(30);
            WatchAd();
            EXPECT_FALSE(RunUntil(IsAdShowing, 3)) << "the return from the ad itself";
        }
        return isShowing;
    }
};

TEST_F(AppOpenTest, OnlyALongAbsenceBringsOneAndTheUnitChangesAfterEveryThird) {
    EXPECT_FALSE(ReturnAfter(8));
    for (int count = 0; count < 6; ++count) EXPECT_TRUE(ReturnAfter(11));

    std::string units;
    for (const auto& shown : Events("mediation", "impression")) units += shown.at("unit").get<std::string>().back();
    // Seven impressions: the one from SetUp and the six from the loop. The unit changes after the
    // third and again after the sixth.
    EXPECT_EQ(units, "1112221");
    EXPECT_EQ(UserProperty("total_app_open_ads"), "7");
}

TEST_F(AppOpenTest, NoneFollowsAnotherAdOrShowsWhileHeldBack) {
    AdHelper::ShowReward({}, "shop");
    Run(30);
    WatchAd();
    EXPECT_FALSE(RunUntil(IsAdShowing, 3));

    // Suppression is kept by name and not counted: "link" is acquired twice and released once.
    // Releasing "offer" or calling AllowAppOpenAd(true) does not lift it.
    AppLovinManager::AcquireAppOpenAdSuppression("link");
    AppLovinManager::AcquireAppOpenAdSuppression("link");
    AppLovinManager::AcquireAppOpenAdSuppression("offer");
    AppLovinManager::ReleaseAppOpenAdSuppression("offer");
    AppLovinManager::AllowAppOpenAd(true);
    Run(3);
    EXPECT_FALSE(ReturnAfter(60));

    AppLovinManager::ReleaseAppOpenAdSuppression("link");
    // The release takes effect about two seconds later: not yet after 1.9, but after 2.1.
    Run(1.9);
    EXPECT_FALSE(AppLovinManager::IsAppOpenAdReady());
    Run(0.2);
    EXPECT_TRUE(ReturnAfter(60));
}

using FirstPauseTest = ServicesTest;

// Five seconds are too short an absence, as the second return shows. The first return brings an ad
// all the same.
TEST_F(FirstPauseTest, IsIgnoredSoTheReturnFromItBringsAnAd) {
    Mediation().noFill = {"Banner"};
    StartServicesWithForcedAds();
    AppLovinManager::Instance()->IsAppOpenAdEnabled = true;
    Run(3);
    Away(5);
    ASSERT_TRUE(RunUntil(IsAdShowing, 3));
    WatchAd();
    Run(3);
    Away(5);
    EXPECT_FALSE(RunUntil(IsAdShowing, 3));
}

// The first return shows the ad loaded beforehand, and the load after it fails. Unlike an
// interstitial, it is not retried during the 100 seconds; the next return finds nothing but starts
// a load, which serves the one after.
TEST_F(AppOpenTest, AFailedLoadIsRetriedOnlyByTheNextReturn) {
    Mediation().noFill.insert("AppOpen");
    EXPECT_TRUE(ReturnAfter(60));
    Mediation().noFill.erase("AppOpen");
    Run(100);
    EXPECT_FALSE(ReturnAfter(60));
    EXPECT_TRUE(ReturnAfter(60));
}

}  // namespace
}  // namespace frellow

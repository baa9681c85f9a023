/*
 * Follows rewarded ads from the request to its single outcome, through rewards that come late,
 * twice or never, and checks which unit of the waterfall is loaded and shown. A test sets up the
 * sandbox mediation, calls Request, ends the ad with WatchAd or CloseAdEarly and reads the
 * outcomes. Each request must add exactly one "reward" or "failure", whatever the network reports
 * afterwards.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/build_info.h"
#include "services/ads/ad_helper.h"
#include "services/ads/rv_controller.h"
#include "services/corvane_services.h"
#include "tests/services/support/services_test.h"

namespace frellow {
namespace {

using nlohmann::json;
using testing::DoubleNear;
using testing::Pointwise;

class RewardedTest : public ServicesTest {
protected:
    void Request(bool useTicket = false) { RequestAs("", useTicket); }

    /// Its outcome is logged after this name.
    void RequestAs(const std::string& name, bool useTicket = false) {
        AdHelper::ShowReward([this, name] { outcomes += name + "reward "; }, "shop", useTicket,
                             [this, name] { outcomes += name + "failure "; });
    }

    // The outcomes in the order they came. Tests that check several requests in turn empty it with
    // std::exchange, so that a second callback shows up as extra text.
    std::string outcomes;
};

TEST_F(RewardedTest, AWatchedAdPaysOnceAndIsReportedWithItsRevenue) {
    StartServices();
    PlayerSave().levelSaveData.highestLevel = 7;
    // Removing ads does not take away the rewarded ones, which the player asks for.
    ServicesCalls().areAdsRemoved = true;

    Request();
    EXPECT_TRUE(IsPopupShown("PopupLoading"));
    EXPECT_TRUE(ServicesCalls().isOverlaySuppressed);
    WatchAd();

    EXPECT_EQ(outcomes, "reward ");
    EXPECT_FALSE(IsPopupShown("PopupLoading"));
    EXPECT_FALSE(ServicesCalls().isOverlaySuppressed);
    EXPECT_TRUE(AdHelper::RVAvailable());
    const std::vector<json> request{{{"level_number", "7"}, {"rv_placement", "shop"}}};
    // The whole list is compared, so a second event would fail the test as well as a wrong value.
    EXPECT_EQ(Reported("rv_clicked"), request);
    EXPECT_EQ(Reported("rv_shown"), request);
    EXPECT_EQ(CountAttributed("rv_shown"), 1);
    EXPECT_EQ(Reported("ad_impression").at(0).at("value"), 0.01);
    EXPECT_EQ(Events("attribution", "ad_revenue").at(0).at("source"), "applovin_max_sdk");
    EXPECT_EQ(CountEvents("designAnalytics", "ad_revenue"), 1);
}

TEST_F(RewardedTest, ARequestEndsOnceWhenTheRewardComesLongAfterTheClose) {
    struct Case {
        bool rewardAfterClose;
        float rewardDelay;
        bool isWatched;
        const char* outcome;
    };
    StartServices();
    for (const auto& [rewardAfterClose, rewardDelay, isWatched, outcome] :
         {Case{false, 0, true, "reward "}, Case{true, 0, true, "reward "}, Case{true, 0.2f, true, "reward "},
          Case{true, 0.6f, true, "reward "}, Case{true, 5, true, "reward "}, Case{true, 0.6f, false, "failure "}}) {
        const auto which = testing::Message() << "after the close: " << rewardAfterClose << ", delay " << rewardDelay
                                              << ", watched: " << isWatched;
        Mediation().rewardAfterClose = rewardAfterClose;
        Mediation().rewardDelay = rewardDelay;
        Request();
        isWatched ? WatchAd() : CloseAdEarly();
        // Outlasts the delayed reward by a second, so the reward emitted next is always a surplus
        // one that must change nothing. After an ad closed early it must not turn the failure into
        // a reward either.
        Run(rewardDelay + 1);
        Mediation().Events(AdFormat::Rewarded).rewarded.Emit({});
        Frames();
        EXPECT_EQ(std::exchange(outcomes, ""), outcome) << which;
        EXPECT_FALSE(IsPopupShown("PopupLoading")) << which;
    }

    // A reward that is due but never reported fails the request in the end, and one that comes after that is ignored.
    Mediation().rewardDelay = 1000;
    Request();
    WatchAd();
    // The request gives up between 9 and 11 seconds after the close. The 5 second delay above is
    // inside that time and is still paid.
    Run(9);
    EXPECT_EQ(outcomes, "");
    Run(2);
    EXPECT_EQ(std::exchange(outcomes, ""), "failure ");
    Mediation().Events(AdFormat::Rewarded).rewarded.Emit({});
    Frames();
    EXPECT_EQ(outcomes, "");
}

TEST_F(RewardedTest, EveryOtherEndRunsTheFailureActionOnce) {
    // The number of rv_shown events is a running total over the whole test. It also rises for a
    // show that fails and for a waterfall without a ready unit, so it does not count ads that were
    // really on the screen.
    const auto expectOneFailure = [this](const char* end, int shown) {
        Run(1);
        EXPECT_EQ(std::exchange(outcomes, ""), "failure ") << end;
        EXPECT_FALSE(IsPopupShown("PopupLoading")) << end;
        EXPECT_EQ(CountReported("rv_shown"), shown) << end;
    };
    // The services have not been started yet, so there is nothing to show.
    Request();
    EXPECT_THAT(Toast(), testing::HasSubstr("No ad is ready"));
    expectOneFailure("nothing loaded", 0);

    StartServices();
    Request();
    CloseAdEarly();
    expectOneFailure("closed early", 1);

    SetFault("mediation.Show", Fault::Fail());
    Request();
    expectOneFailure("not displayed", 2);

    RvController::Instance()->SetAdUnits({"another"});
    // An ad counts as available although it belongs to no unit of the new waterfall. The request
    // therefore gets past this check and fails later.
    ASSERT_TRUE(AdHelper::RVAvailable());
    Request();
    expectOneFailure("no unit of the waterfall ready", 3);

    Request(true);
    expectOneFailure("no ticket", 3);
    EXPECT_EQ(ServicesCalls().ticketShortages, 1);
    EXPECT_EQ(CountAttributed("rv_shown"), 0);
}

TEST_F(RewardedTest, ALateRewardPaysTheAdThatEarnedItAndNoOther) {
    StartServices();
    Mediation().rewardAfterClose = true;
    Mediation().rewardDelay = 1000;
    RequestAs("A ");
    WatchAd();
    Run(0.8);
    // A is still waiting for its reward. A new request must neither be blocked by it nor settle
    // it.
    RequestAs("B ");
    ASSERT_TRUE(RunUntil(IsAdShowing, 2));
    // A real network may report it while another ad shows, which the sandbox never does.
    Mediation().Events(AdFormat::Rewarded).rewarded.Emit({.unitId = "sandbox-rewarded-1"});
    EXPECT_EQ(outcomes, "A reward ");
    CloseAdEarly();
    // Longer than a request waits for its reward, so B has had its chance and failed.
    Run(15);
    EXPECT_EQ(outcomes, "A reward B failure ");

    // A reward that never came is not taken by the next ad of its unit.
    RequestAs("C ");
    WatchAd();
    Run(12);
    Mediation().rewardDelay = 0;
    RequestAs("D ");
    WatchAd();
    // C has failed before D starts, and D's reward goes to D alone.
    EXPECT_EQ(outcomes, "A reward B failure C failure D reward ");
}

TEST_F(RewardedTest, AShowThatNeverEndsFailsItsRequestAndGivesTheGameBack) {
    StartServices();
    SetFault("mediation.Show", Fault::Stall());
    RequestAs("A ");
    // An ad that neither shows nor fails is given up after about 120 seconds: not yet at 119, but
    // by 121.
    Run(119);
    EXPECT_TRUE(IsPopupShown("PopupLoading"));
    EXPECT_EQ(outcomes, "");
    Run(2);
    EXPECT_EQ(outcomes, "A failure ");
    EXPECT_FALSE(IsPopupShown("PopupLoading"));
    EXPECT_FALSE(ServicesCalls().isOverlaySuppressed);
    EXPECT_EQ(Logged("[RvController] The ad of sandbox-rewarded-1 has not ended"), 1);

    // The stalled ad that shows after all pays nobody, and the next request has its own.
    SetFault("mediation.Show", {});
    WatchAd();
    EXPECT_EQ(outcomes, "A failure ");
    Run(2);
    RequestAs("B ");
    WatchAd();
    EXPECT_EQ(outcomes, "A failure B reward ");

    // The time that an ad is on the screen does not count.
    Mediation().adSeconds = 200;
    RequestAs("C ");
    WatchAd();
    EXPECT_EQ(outcomes, "A failure B reward C reward ");
}

TEST_F(RewardedTest, ARequestThatIsReplacedIsToldSo) {
    StartServices();
    Run(11);
    SetFault("mediation.Show", Fault::Stall());
    Mediation().revenue["sandbox-rewarded-2"] = 1;
    Mediation().Load(AdFormat::Rewarded, "sandbox-rewarded-2");
    Frames(2);
    Request();
    Request();
    // The one failure belongs to the first request, which is told as soon as the second takes its
    // place. The second is still open.
    EXPECT_EQ(outcomes, "failure ");
}

TEST_F(RewardedTest, TicketsAreSpentAndTheLastOneIsReported) {
    StartServices();
    PlayerSave().adsTicket = 2;
    Request(true);
    // Two tickets remain before the first request, so one is left here. The report comes with the
    // spending of the last one and is not repeated when the third request finds none.
    EXPECT_EQ(CountReported("skipi_currency_zero"), 0);
    Request(true);
    Request(true);

    EXPECT_EQ(outcomes, "reward reward failure ");
    EXPECT_EQ(PlayerSave().adsTicket, 0);
    EXPECT_EQ(CountReported("skipi_used"), 2);
    EXPECT_EQ(CountReported("skipi_currency_zero"), 1);
    // Counts the refused tap too.
    EXPECT_EQ(CountReported("skip_tapped_from_popup"), 3);
}

TEST_F(RewardedTest, TestersGetTheRewardForNothing) {
    StartServices();
    ServicesCalls().skipsRewardedAds = true;
    Request(true);
    // Switched off again so that the test build has to earn the second reward on its own.
    ServicesCalls().skipsRewardedAds = false;
    RunLocal<BuildInfo>().isTestBuild = true;
    Request();
    EXPECT_EQ(outcomes, "reward reward ");
    EXPECT_EQ(CountReported("rv_clicked"), 0);
}

TEST_F(RewardedTest, TheWaterfallLoadsAndRetriesOnItsSchedule) {
    services = R"({"settings": {"mediation.rewardedUnits": ["a", "b", "c", "d"]}})";
    Relaunch();
    Mediation().noFill = {"a", "c", "d"};
    std::map<std::string, std::vector<double>> answers;
    // Connected before the services start, or the first answers at 0 seconds would be missed.
    AdEvents& events = Mediation().Events(AdFormat::Rewarded);
    events.loaded.Connect(owner, [&](const AdInfo& ad) { answers[ad.unitId].push_back(Time::RealNow()); });
    events.loadFailed.Connect(owner, [&](const AdError& error) { answers[error.unitId].push_back(Time::RealNow()); });
    StartServices();
    Run(15);
    Mediation().noFill.erase("a");
    Run(170);

    using Times = std::vector<double>;
    // Unit a's wait grows by two seconds each time: 2, 4, 6, 8. The try at 20 succeeds because a
    // was allowed to fill after 15 seconds.
    EXPECT_THAT(answers["a"], Pointwise(DoubleNear(0.3), Times{0, 2, 6, 12, 20}));
    EXPECT_THAT(answers["b"], Pointwise(DoubleNear(0.3), Times{10}));
    // Units c and d are tried three times, 30 seconds apart, and then left alone: a fourth try at
    // 130 or 160 would fall within the 185 seconds.
    EXPECT_THAT(answers["c"], Pointwise(DoubleNear(0.3), Times{40, 70, 100}));
    EXPECT_THAT(answers["d"], Pointwise(DoubleNear(0.3), Times{70, 100, 130}));

    // A success has reset the wait.
    Mediation().noFill = {"Rewarded"};
    answers.clear();
    Request();
    CloseAdEarly();
    Run(3);
    // The unit just shown fails its reload at once and again 2 seconds later. A wait that had gone
    // on growing would be 10 seconds, and only one answer would be here.
    const Times& retries = answers.begin()->second;
    ASSERT_EQ(retries.size(), 2u);
    EXPECT_NEAR(retries[1] - retries[0], 2, 0.1);
}

TEST_F(RewardedTest, TheReadyUnitThatPaysBestIsShown) {
    Mediation().revenue["sandbox-rewarded-2"] = 0.05;
    StartServices();
    Run(11);
    // The second unit cannot be refilled once its ad is used, which leaves the first unit for the
    // next request.
    Mediation().noFill = {"sandbox-rewarded-2"};
    for (const char* expected : {"sandbox-rewarded-2", "sandbox-rewarded-1"}) {
        Request();
        WatchAd();
        EXPECT_EQ(Events("mediation", "impression").back().at("unit"), expected);
    }

    // An ad that has gone is noticed within a second.
    Mediation().noFill.clear();
    Mediation().Load(AdFormat::Rewarded, "sandbox-rewarded-2");
    Run(2);
    Mediation().Expire("sandbox-rewarded-2");
    Run(1);
    Request();
    WatchAd();
    EXPECT_EQ(Events("mediation", "impression").back().at("unit"), "sandbox-rewarded-1");
    EXPECT_EQ(outcomes, "reward reward reward ");
}

TEST_F(RewardedTest, AnAdThatTheNetworkDropsIsNoLongerOffered) {
    // The second unit pays best, and its first ad goes five seconds after it has loaded, ten seconds in.
    services = R"({"mediation": {"revenue": {"sandbox-rewarded-2": 0.05}, "dropAfter": {"sandbox-rewarded-2": 5}}})";
    Relaunch();
    StartServices();
    // Loaded at 10 and dropped at 15 seconds, so the better paying ad is gone by 17.
    Run(17);
    Request();
    WatchAd();
    EXPECT_EQ(Events("mediation", "impression").back().at("unit"), "sandbox-rewarded-1");
    EXPECT_EQ(std::exchange(outcomes, ""), "reward ");

    services = R"({"mediation": {"dropAfter": {"Rewarded": 5}}})";
    Relaunch();
    StartServices();
    // The first unit's ad was dropped at 5 seconds, and the second unit does not load before 10.
    Run(7);
    EXPECT_FALSE(AdHelper::RVAvailable());
    Request();
    EXPECT_THAT(Toast(), testing::HasSubstr("No ad is ready"));
    EXPECT_EQ(outcomes, "failure ");
}

TEST_F(RewardedTest, TheManagersOwnFormatCountsTheAdsOfTheWaterfall) {
    // Only the last switch is on. The ad still comes through the waterfall, but the manager has to
    // count it.
    CorvaneServices::SetAdConfig(false, false, false, true);
    CorvaneServices::Initialize();
    Run(1);
    Request();
    WatchAd();
    EXPECT_EQ(outcomes, "reward ");
    EXPECT_EQ(CountReported("rewarded_success"), 1);
    EXPECT_EQ(UserProperty("total_rewarded_ads"), "1");
}

}  // namespace
}  // namespace frellow

/*
 * Runs the offers manager through simulated time and judges it by what it leaves behind: error
 * reasons, log lines, reported events and backend fetches. A test first sets configuration, faults
 * or backend data, then starts the driver, because remote values are applied during that start.
 * Popup tests next report a won level and enter the home screen, and then advance the clock.
 * Several waits are bracketed by a check just before and just after the moment something is due,
 * so changing a delay in the driver moves these numbers too.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "offers/game/driver/offers_config.h"
#include "tests/offers/game/support/offers_test.h"
#include "ui/popups/popup_update.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DriverTest : public OffersTest {
protected:
    int OffersShown() const { return CountReported("external_offer_popup_shown"); }

    // Needs a started library, and reports level 1 as won on each call. The button can be
    // pressable before the popup has finished opening, hence the second wait. A failed ASSERT here
    // leaves only this helper, and the calling test goes on.
    void ShowOffer() {
        ExternalOffersManager::NotifyLevelCompleted(1);
        EnterHome();
        ASSERT_TRUE(RunUntil([this] { return CanPress("OfferCta"); }));
        WaitForOpening();
    }
};

// Cases with two faults fix the order of the checks: an empty app id is named before an empty
// config, and a pattern of the wrong type before the off switch. An empty pattern passes, while
// one with only blank or null entries counts as all sources disabled. One source switched off is
// no fault.
TEST_F(DriverTest, TheGateNamesTheFirstFault) {
    // The brackets balance, so only the depth of 100,000 is wrong, and it must end as an error
    // reason instead of exhausting the stack. The config is passed as a string, which keeps the
    // nesting out of the parse of the patch itself.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::pair<std::string, std::string_view> cases[] = {
        {"{}", ""},
        {R"({"external_offers_app_id": "", "external_offers_config": ""})", "initialization_values_missing"},
        {R"({"external_offers_config": ""})", "external_offers_config_missing"},
        {R"({"external_offers_config": "{"})", "external_offers_config_invalid"},
        {R"({"external_offers_config": "{\"offers_pattern\": )" + deep + R"(}"})", "external_offers_config_invalid"},
        {R"({"external_offers_config": {"offers_pattern": 3, "is_enabled": false}})", "external_offers_config_invalid"},
        {R"({"external_offers_config": {"is_enabled": false}})", "external_offers_disabled"},
        {R"({"external_offers_config": {"offers_pattern": []}})", ""},
        {R"({"external_offers_config": {"offers_pattern": [" ", null]}})", "external_offers_all_sources_disabled"},
        {R"({"fluent_offer_config": ""})", "source_offer_config_missing"},
        {R"({"fluent_offer_config": {"is_enabled": "no"}})", "external_offers_config_invalid"},
        {R"({"fluent_offer_config": {"is_enabled": false}})", ""},
    };
    for (const auto& [patch, error] : cases) {
        Configure(patch);
        ActivateRemote({});
        // The cut keeps a failure of the deep case from printing some 200,000 characters.
        EXPECT_EQ(OffersConfig::TryReadRequiredRemoteConfig().error, error) << patch.substr(0, 90);
    }
}

TEST_F(DriverTest, StartsTheLibraryWithThePlayersAttribution) {
    Attributor().install = {"Paid network", "spring"};
    StartOffers();

    const nlohmann::json request = Events("offers", "GetUserData").at(0);
    EXPECT_EQ(request.at("adid"), "sandbox-device");
    EXPECT_EQ(request.at("app_id"), "frellow-sandbox");
    EXPECT_EQ(request.at("campaign"), "spring");
    EXPECT_EQ(Reported("external_offers_fetch_time").at(0).at("active_events_count"), 3);
    EXPECT_EQ(UserProperty("rewarded_for_ext_offer"), "false");
    EXPECT_THAT(Errors(), IsEmpty());
}

// The ten attempts span more than 720 seconds and end before about 735. The missing value is
// reported once, not once per attempt, and no offers are fetched without it.
TEST_F(DriverTest, GivesUpOnMissingValuesAfterTenAttempts) {
    Configure(R"({"external_offers_app_id": ""})");
    StartDriver();
    Skip(720);
    EXPECT_THAT(Errors(), ElementsAre("initialization_values_missing"));
    Skip(15);
    EXPECT_THAT(Errors(), ElementsAre("initialization_values_missing", "bootstrap_retries_exhausted"));
    EXPECT_EQ(Logged("Bootstrap gave up after 10 attempts"), 1);
    EXPECT_EQ(Logged("ADID resolved after"), 1);
    EXPECT_EQ(Fetches(), 0);
}

// Being switched off ends the bootstrap within 300 seconds, whereas missing values are still being
// retried after 720.
TEST_F(DriverTest, StopsWhenTheConfigurationSwitchesItOff) {
    Configure(R"({"external_offers_config": {"is_enabled": false}})");
    StartDriver();
    Skip(300);
    EXPECT_THAT(Errors(),
                ElementsAre("external_offers_disabled", "disabled_by_remote_config", "bootstrap_retries_exhausted"));
}

// Both faults exist from the start, yet only the sign-in is reported in the first 100 seconds: the
// driver gets to the ids after it has signed in. Once both are cleared, one fetch follows within
// 15 seconds without a restart.
TEST_F(DriverTest, WaitsOutAFailingSignInAndAMissingId) {
    SetFault("auth", Fault::Fail());
    SetFault("attribution.DeviceId", Fault::Fail());
    StartDriver();
    Skip(100);
    EXPECT_THAT(Errors(), ElementsAre("firebase_auth_failed"));
    EXPECT_EQ(Logged("Firebase Auth is still pending"), 1);

    SetFault("auth", {});
    Skip(140);
    EXPECT_THAT(Errors(), ElementsAre("firebase_auth_failed", "initialization_values_missing"));
    EXPECT_EQ(Fetches(), 0);

    SetFault("attribution.DeviceId", {});
    Skip(15);
    EXPECT_EQ(Fetches(), 1);
}

// With no active events the first poll falls between 14 and 16 seconds after the start.
TEST_F(DriverTest, PollsForTheFirstOffersWithinItsCap) {
    Backend().activeEvents.clear();
    StartOffers();
    Skip(14);
    EXPECT_EQ(Fetches(), 1);
    Skip(2);
    EXPECT_EQ(Fetches(), 2);

    // Two quick returns to the game bring one fetch between them, from 2 to 3.
    for (int returns = 0; returns < 2; ++returns) {
        Away(1);
        Run(0.5);
    }
    EXPECT_EQ(Fetches(), 3);

    // Returns 6.5 seconds apart may each poll, but only 10 of these 15 do: 3 + 10 makes the first
    // fetch plus the cap of 12 polls. The error follows when the cap is used up.
    for (int returns = 0; returns < 15; ++returns) {
        Away(6);
        Run(0.5);
    }
    EXPECT_EQ(Fetches(), 1 + 12);
    EXPECT_THAT(Errors(), ElementsAre("no_active_events_after_polling"));
}

// The win is reported while there are no offers yet and must be kept until they arrive. The fetch
// at the start and the retries 1 and 3 seconds apart give three failures in the first 5.5 seconds;
// the next retry, 7 seconds on, succeeds within the 8 allowed. Fetches() does not count the failed
// ones, and with offers at hand neither a return nor more time fetches again.
TEST_F(DriverTest, OffersThatComeLateServeAnEarlierWin) {
    SetFault("offers", Fault::Fail());
    StartOffers();
    ExternalOffersManager::NotifyLevelCompleted(1);
    EnterHome();
    Run(5);
    EXPECT_THAT(Errors(), ElementsAre("backend_unreachable", "backend_unreachable", "backend_unreachable"));

    SetFault("offers", {});
    EXPECT_TRUE(RunUntil([this] { return CanPress("OfferCta"); }, 8));
    Away(60);
    Skip(60);
    EXPECT_EQ(Fetches(), 1);
}

TEST_F(DriverTest, ABackendThatStaysDownIsRetriedSixTimesAndThenPolled) {
    const auto failures = [this] { return std::ranges::count(Errors(), "backend_unreachable"); };
    SetFault("offers", Fault::Fail());
    StartOffers();

    // After 1, 3, 7, 10 and 15 seconds; the sixth retry waits another 30.
    Skip(65);
    // The first fetch and five retries. The delays are gaps between tries and add up to 36
    // seconds, so the sixth retry is due at about 66, just after this check.
    EXPECT_EQ(failures(), 6);
    ASSERT_TRUE(RunUntil([this] { return Logged("refresh retries exhausted") > 0; }, 5));
    EXPECT_EQ(failures(), 7);
    EXPECT_EQ(Logged("External Offers refresh retries exhausted; backendPending=True, rewardPending=False."), 1);

    // The first-offers poll has waited its turn, and its failure starts the retries again.
    ASSERT_TRUE(RunUntil([&failures] { return failures() == 8; }, 1));
    EXPECT_EQ(Logged("poll refresh #1)"), 1);
    // The retries start over with the 1 second delay, so 0.9 seconds must pass without a ninth
    // failure.
    Run(0.9);
    EXPECT_EQ(failures(), 8);
}

// Being home without a win shows nothing, nor does a win while another popup covers the home
// screen. The two wins made away from home merge into one attempt for the later level, so closing
// that offer brings no second one.
TEST_F(DriverTest, AnOfferNeedsAWinAndAFreeHomeScreen) {
    StartOffers();
    EnterHome();
    Run(2);
    LeaveHome();
    ExternalOffersManager::NotifyLevelCompleted(1);
    ExternalOffersManager::NotifyLevelCompleted(2);
    Run(2);
    Top().popupUpdate().Show();
    EnterHome();
    Skip(40);
    EXPECT_EQ(OffersShown(), 0);

    Top().popupUpdate().Hide();
    Run(2);
    Press("Close");
    Skip(40);
    EXPECT_EQ(OffersShown(), 1);
    EXPECT_EQ(Logged("committed a popup for level 2"), 1);
}

// The library gets 30 seconds to take the attempt. After that the win is used up, and entering
// home again starts no new attempt for it.
TEST_F(DriverTest, AnAttemptThatTheLibraryDeclinesIsConsumed) {
    StartOffers();
    ExternalOffersManager::NotifyLevelCompleted(4);
    EnterHome();
    Skip(32);
    EXPECT_EQ(Logged("SDK declined for 30s with a READY popup asset at level 4"), 1);
    EnterHome();
    EXPECT_EQ(Logged("show attempt started"), 1);
    EXPECT_EQ(OffersShown(), 0);
}

// The null removes the assets from the config, so no popup ever becomes ready. The timeout is
// reported once on the way, and the attempt itself is dropped only between 325 and 340 seconds.
TEST_F(DriverTest, AnAttemptWithoutPopupsIsAbandonedInTheEnd) {
    Configure(R"({"external_offers_config": {"assets": null}})");
    StartOffers();
    ExternalOffersManager::NotifyLevelCompleted(4);
    EnterHome();
    Skip(325);
    EXPECT_EQ(std::ranges::count(Errors(), "popup_not_ready_timeout"), 1);
    EXPECT_EQ(std::ranges::count(Errors(), "popup_not_ready_abandoned"), 0);
    Skip(15);
    EXPECT_EQ(Errors().back(), "popup_not_ready_abandoned");
}

TEST_F(DriverTest, AppOpenAdsAreHeldBackAroundALink) {
    const auto releases = [this] { return Logged("App Open suppression released by 'external_offers_cta'"); };
    Configure(R"({"fluent_offer_config": {"cta_link": "nowhere://fluent"}})");
    StartOffers();

    ShowOffer();
    Press("OfferCta");
    Run(20);
    Press("Close");
    // The hold outlasts the 20 seconds before Close and ends about 2 seconds after it, between 1.8
    // and 2.2.
    Run(1.8);
    EXPECT_EQ(releases(), 0);
    Run(0.4);
    EXPECT_EQ(releases(), 1);

    // This link never takes the player away.
    ShowOffer();
    Press("OfferCta");
    // With no return to wait for, the hold ends by itself about 5 seconds after the tap.
    Run(4.8);
    EXPECT_EQ(releases(), 1);
    Run(0.4);
    EXPECT_EQ(releases(), 2);
    EXPECT_EQ(CountReported("external_offer_link_tapped"), 2);
}

}  // namespace
}  // namespace frellow

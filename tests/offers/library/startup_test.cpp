/*
 * Covers the start of the library and what surrounds it: the order of the first events, bad or
 * empty configuration, manual mode, rewards while the backend fails, and a second start.
 * Initialize only begins the work and later frames finish it, so a test can still act in between.
 * Start also waits for the end. Results are read from the events heard, the log and the sandbox's
 * ledger.
 */
#include <nlohmann/json.hpp>

#include "offers/library/assets/remote_asset_source.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/sandbox/offers/sandbox_offers.h"
#include "tests/offers/library/support/offers_library_test.h"

namespace frellow::Talvex::ExternalOffers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds direct access to the partners' ledger, so that a reward can be waiting before the library
// starts.
class OffersStartupTest : public OffersLibraryTest {
protected:
    static RewardLedger& Ledger() { return Use<SandboxOffers>().ledger; }
    void Earn(std::string source, std::string eventId) const { Ledger().Complete({params.Adid, source, eventId}); }
};

TEST_F(OffersStartupTest, ReportsRewardsThenEventsThenReadinessWhateverAListenerThrows) {
    Earn("vybs", "sign_up");
    Initialize();
    // Nothing has been raised yet, so this listener is in time for the first rewards. Its
    // exception is logged and must not keep the later events from being sent.
    Offers().OfferRewardsReceived.Connect(owner, [](const auto&) { throw std::runtime_error("Oops"); });
    EXPECT_EQ(Offers().RefreshAsync().Error(), "InitializeAsync must complete before RefreshAsync.");
    EXPECT_THAT(heard, IsEmpty());

    WaitFor("Initialized");

    EXPECT_THAT(heard, ElementsAre("Rewards", "Fetched", "Initialized"));
    EXPECT_EQ(Logged("Event handler threw: Oops"), 1);
}

TEST_F(OffersStartupTest, AConfigurationWithNothingToOfferEndsInSilence) {
    Configure("external_offers_config", R"({"is_enabled": false})");
    Initialize();
    Run(1);
    // A configuration that switches the offers off still counts as managed; it just opens nothing.
    EXPECT_TRUE(Offers().IsManaged());
    EXPECT_FALSE(ShowAtLevel(1));

    // One source is disabled and the other has no configuration, so none is left. Claims and
    // refreshes then end without a call to the backend and without an event; only the log tells.
    Configure("external_offers_config", R"({"is_enabled": true, "offers_pattern": ["vybs", "unknown"]})");
    Configure("vybs_offer_config", R"({"is_enabled": false})");
    Initialize();
    Offers().ClaimReward("1");
    Await(Offers().RefreshAsync());
    Run(1);

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(CountEvents("offers", "GetUserData"), 0);
    EXPECT_EQ(Logged("none are enabled"), 1);
    EXPECT_EQ(Logged("ClaimReward failed"), 1);
}

TEST_F(OffersStartupTest, BadParametersFailTheStart) {
    // Without parameters the call itself throws and leaves no instance. The failures below are
    // reported as events instead.
    EXPECT_THROW(TalvexExternalOffers::Initialize({}), std::invalid_argument);
    EXPECT_FALSE(TalvexExternalOffers::Instance());

    params.UrlOpener = nullptr;
    Initialize();
    Run(1);
    EXPECT_THAT(heard, ElementsAre("initialization_failed"));

    // Takes the cloud service away from this run, so that the setup itself fails.
    RunLocal<Provided<CloudFunctions>>() = {};
    Initialize();
    Run(1);
    EXPECT_THAT(heard, ElementsAre("initialization_failed", "initialization_failed"));
    EXPECT_EQ(Logged("[initialization_failed] Initialization setup failed: "), 1);
}

TEST_F(OffersStartupTest, ManualModeLeavesRewardsLinksAndPopupsToTheGame) {
    Configure("external_offers_config", "null");
    // The link of the event wins over the one for its source. No value for {gaid} is known, so
    // that parameter is missing from the opened address.
    params.CtaLinks = {{"vybs", "app://any"}, {"vybs.sign_up", "app://{source}?p={platform}&n={network_id}&g={gaid}"}};
    params.AssetSource = std::make_shared<Assets::LocalAssetSource>();
    params.PopupAddressOverrides = {{"vybs.sign_up", "generic"}};
    Earn("vybs", "sign_up");
    Start();

    EXPECT_FALSE(ShowAtLevel(1));
    EXPECT_EQ(Logged("TryShowOfferPopup needs the offers remote configs"), 1);
    EXPECT_TRUE(Await(Offers().OpenOfferPopupAsync("vybs", "sign_up", popupsRoot)));
    Run(0.5);
    Press("OfferCta");
    // This event is not active, so even the link for all of "vybs" stays closed. "fluent" has no
    // link at all, and the two calls report one missing link between them.
    Offers().OpenEventLink("vybs", "not_active");
    Offers().OpenEventLink("fluent", "install");

    EXPECT_THAT(OpenedUrls(), ElementsAre("app://vybs?p=android&n=sandbox"));
    EXPECT_THAT(heard, ElementsAre("UserRewarded", "Fetched", "Initialized", "Opened vybs.sign_up", "Cta vybs.sign_up",
                                   "Closed vybs.sign_up", "cta_link_missing"));
}

TEST_F(OffersStartupTest, ARewardOutlastsABackendThatIsDownSlowOrRefusing) {
    Earn("vybs", "sign_up");
    SetFault("offers", Fault::Fail());
    Start();
    // A backend that never answers must end as unreachable too, or this refresh would wait
    // forever.
    SetFault("offers", Fault::Stall());
    Await(Offers().RefreshAsync());
    EXPECT_THAT(heard, ElementsAre("backend_unreachable", "Initialized", "backend_unreachable"));

    SetFault("offers", {});
    // Fetching works again and only the claim fails, so the ledger still holds the reward and the
    // next process receives it again.
    SetFault("offers.RewardClaimed", Fault::Fail());
    Await(Offers().RefreshAsync());
    Offers().ConfirmRewardGranted(grants.at(0));
    EXPECT_TRUE(WaitFor("reward_claim_failed"));

    Kill();
    Launch();
    Start();
    EXPECT_EQ(grants.at(0).RewardId(), "vybs.sign_up");
}

TEST_F(OffersStartupTest, WhatIsNotConfiguredIsReportedOnceAndAcknowledged) {
    Use<SandboxOffers>().activeEvents = {"vybs.unknown"};
    Earn("vybs", "unknown");
    Start();
    Await(Offers().RefreshAsync());

    EXPECT_THAT(heard,
                ElementsAre("reward_config_missing", "offer_config_missing", "Fetched", "Initialized", "Fetched"));
    // A reward that nothing is configured for is acknowledged all the same, so it does not come
    // back with every fetch.
    EXPECT_THAT(Ledger().Unclaimed(params.Adid), IsEmpty());
}

TEST_F(OffersStartupTest, ClaimsLeaveOutEmptyIds) {
    // An install date in the future counts as 0 days, not as -3.
    params.InstallDate = DateTime::UtcNow().AddDays(3);
    Start();
    // With only empty ids no request is sent. In the next call the empty one is left out but the
    // repeated "a" stays.
    Offers().ClaimRewards({"", ""});
    Offers().ClaimRewards({"a", "", "a"});
    Run(1);

    const auto expected =
        R"({"adid": "player", "app_id": "app", "reward_ids": ["a", "a"], "days_since_install": 0})"_json;
    EXPECT_THAT(Events("offers", "RewardClaimed"), ElementsAre(expected));
}

TEST_F(OffersStartupTest, ASecondStartKeepsThePopupsAndDoesNotDoubleTheWidgets) {
    Start();
    ASSERT_TRUE(ShowAtLevel(1));
    Dismiss();

    Initialize();
    // No frame has run since the second start, so the popup can only be ready because it was kept.
    EXPECT_TRUE(Offers().IsOfferPopupReady("fluent", "install"));
    Run(2);

    EXPECT_EQ(std::ranges::count(heard, "Initialized"), 2);
    EXPECT_THAT(Widgets(), ElementsAre("vybs.sign_up"));
}

}  // namespace

}  // namespace frellow::Talvex::ExternalOffers

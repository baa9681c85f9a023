/*
 * Runs the library over HTTP against a loopback server that plays both the backend and the asset
 * store. SetUp points the library there and publishes a working answer and store; a test then
 * replaces single responses before it starts or refreshes. The server records its requests, so the
 * tests can check which token went to which address, besides the events and logs. Replies take
 * real time, hence the waits for a condition instead of a fixed number of frames.
 */
#include "engine/files/resources.h"
#include "offers/library/assets/remote_asset_source.h"
#include "platform/account_settings.h"
#include "platform/cloud/cloud_auth.h"
#include "tests/offers/library/support/offers_library_test.h"
#include "tests/platform/support/loopback_server.h"

namespace frellow::Talvex::ExternalOffers {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The backend and the asset store are a real server.
class RealServerTest : public OffersLibraryTest {
protected:
    void SetUp() override {
        OffersLibraryTest::SetUp();
        AccountSettings::Override("cloud.functionsUrl", server.Address());
        // The backend's name carries spaces and capitals, and the address ends in extra slashes;
        // requests must still arrive under a plain "/store/".
        Configure("external_offers_config",
                  R"({"assets": {"asset_backend": " R2 ", "r2_base_path": "/store/", "r2_base_url": ")" +
                      server.Address("//") + "\"}}");
        Answer(R"({"asset_token": "key", "active_events": [{"source": "vybs", "event_id": "sign_up"}]})");
        Publish("/store/");
    }

    void Answer(const std::string& result) { server.On("/GetUserData", {.body = R"({"result":)" + result + "}"}); }

    // Serves the files of both folders side by side under one path, as the folder is left out of
    // the address.
    void Publish(const std::string& path) {
        for (const std::string assetFolder : {"offers/", "web/"}) {
            for (const std::string& name : Resources::List(assetFolder)) {
                server.On(path + name, {.body = Resources::Read(assetFolder + name)});
            }
        }
    }

    // Replaces the whole catalog by one with a single entry, so that a test controls where the
    // "vybs.sign_up" popup is loaded from.
    void PublishCatalog(const std::string& layout) {
        server.On("/store/catalog_live.json",
                  {.body = R"({"templates": {"vybs.sign_up": {"layout": ")" + layout + "\"}}}"});
    }

    // Fails when the path was never requested, so an empty result means a request without the
    // header.
    static std::string Authorization(const LoopbackServer& host, std::string_view path) {
        return host.Requests(path).at(0).headers["Authorization"];
    }

    LoopbackServer server;
};

TEST_F(RealServerTest, TheWholeRoadCarriesTheRightTokens) {
    params.Campaign = "spring";
    // The last second of yesterday counts as one day since the install, however few hours ago it
    // was: days follow the calendar.
    params.InstallDate = DateTime::UtcNow().Date().AddSeconds(-1);
    Start();
    ASSERT_TRUE(RunUntil([] { return ShowAtLevel(1); }));
    Run(0.5);
    Press("OfferCta");
    Dismiss();
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://sandbox.invalid/offer?source=vybs&event_id=sign_up&adid=player"));
    EXPECT_TRUE(RunUntil([this] { return !Widgets().empty(); }));

    // The event has left the active list, but its reward still has to arrive.
    Answer(R"({"eligible_rewards": [{"reward_id": "r7", "source": "vybs", "event_id": "sign_up"}]})");
    Await(Offers().RefreshAsync());
    Offers().ConfirmRewardGranted(grants.at(0));
    ASSERT_TRUE(RunUntil([this] { return !server.Requests("/RewardClaimed").empty(); }));

    EXPECT_EQ(server.Requests("/GetUserData")[0].body,
              R"({"data":{"adid":"player","app_id":"app","campaign":"spring"}})");
    EXPECT_EQ(server.Requests("/RewardClaimed")[0].body,
              R"({"data":{"adid":"player","app_id":"app","reward_ids":["r7"],"days_since_install":1}})");
    // The backend gets the player's identity and the store gets the token that the backend handed
    // out; neither may see the other's.
    const std::string identity = "Bearer " + Await(Use<CloudAuth>().IdentityToken());
    for (const char* path : {"/GetUserData", "/RewardClaimed"}) EXPECT_EQ(Authorization(server, path), identity);
    for (const char* path : {"/store/catalog_live.json", "/store/popup.json", "/store/offer_chest.png"}) {
        EXPECT_EQ(Authorization(server, path), "Bearer key");
    }
    // No token may end up in the log.
    EXPECT_EQ(Logged("Bearer"), 0);
}

TEST_F(RealServerTest, ARepositoryIsReadWithItsOwnToken) {
    AccountSettings::Override("offers.gitHubRawUrl", server.Address());
    // The null undoes the choice of store made in SetUp. No branch is given, so the files are
    // looked up under "main".
    Configure(
        "external_offers_config",
        R"({"assets": {"asset_backend": null, "github_owner": "us", "github_repo": "offers", "github_token": "mine"}})");
    Publish("/us/offers/main/");
    Start();

    EXPECT_TRUE(RunUntil([] { return ShowAtLevel(1); }));
    EXPECT_EQ(Authorization(server, "/us/offers/main/popup.json"), "token mine");
}

TEST_F(RealServerTest, WhatCannotBeReadInAnAnswerIsLeftOut) {
    Answer(R"("just a text")");
    Start();
    // The events are no list, the token is no text, and no reward is usable, the last because its
    // id is a number. The fetch still counts as done, without rewards.
    Answer(R"({"active_events": {"source": "vybs"}, "asset_token": 1, "eligible_rewards":
        [7, null, {"reward_id": 17, "source": "vybs", "event_id": "sign_up"}]})");
    Await(Offers().RefreshAsync());
    // A body that is not JSON at all counts as a failed call.
    server.On("/GetUserData", {.body = "{"});
    Await(Offers().RefreshAsync());

    EXPECT_THAT(heard, ElementsAre("Fetched", "Initialized", "Fetched", "backend_unreachable"));
}

TEST_F(RealServerTest, TheAssetTokenNeverLeavesTheStore) {
    LoopbackServer other;
    server.On("/store/moved.json", {.status = 302, .headers = {{"Location", other.Address("/moved.json")}}});
    // Three ways out of the store: a direct link to another host, a redirect from the store to
    // that host, and a path that climbs above the store's folder on the same server.
    for (const std::string& link : {other.Address("/direct.json"), server.Address("/store/moved.json"),
                                    std::string(Assets::kVirtualAssetPrefix) + "../outside.json"}) {
        PublishCatalog(link);
        heard.clear();
        Initialize();
        ASSERT_TRUE(WaitFor("popup_asset_missing"));
    }
    // The requests did arrive, but without the token.
    EXPECT_EQ(Authorization(other, "/direct.json"), "");
    EXPECT_EQ(Authorization(other, "/moved.json"), "");
    EXPECT_EQ(Authorization(server, "/outside.json"), "");
}

TEST_F(RealServerTest, ACatalogCannotNameLocalFiles) {
    // The file exists, so a load that fails shows that the location was refused, not that nothing
    // was there.
    const std::string file = Resources::PathOf("offers/popup.json");
    for (const std::string& location : {"file://" + file, file, std::string("offers/popup.json")}) {
        PublishCatalog(location);
        heard.clear();
        Initialize();
        ASSERT_TRUE(WaitFor("popup_asset_missing"));
        EXPECT_GE(Logged(": " + location + " is not an http or https link."), 1);
    }
}

TEST_F(RealServerTest, ABadTemplateIsReportedAndLeavesNothingBehind) {
    PublishCatalog(server.Address("/bad.json"));
    server.On("/bad.png", {.body = "no picture"});
    const std::string layouts[] = {
        "{",
        R"({"role": "Widget"})",
        R"({"role": "Script"})",
        R"({"role": "Popup", "color": "#12345g"})",
        R"({"role": "Popup", "text": "$title"})",
        R"({"role": "Popup", "picture": "web/offer_chest.png"})",
        R"({"role": "Popup", "picture": ")" + server.Address("/bad.png") + "\"}",
        R"({"role": "Popup", "children": [)" + Strings::Join(std::vector<std::string>(500, "{}"), ",") + "]}",
    };
    for (const std::string& layout : layouts) {
        server.On("/bad.json", {.body = layout});
        // Forgets the last round's events, or the wait below would end at once on an old one.
        heard.clear();
        Initialize();
        ASSERT_TRUE(WaitFor("popup_asset_missing")) << layout;
        EXPECT_FALSE(ShowAtLevel(1));
        // A popup that fails halfway through building must not leave its nodes in the scene.
        EXPECT_THAT(popupsRoot->Children(), IsEmpty());
    }
}

TEST_F(RealServerTest, ALoadAfterAFailedCatalogTriesAgainAndTemplatesGoWithTheirLastUser) {
    server.On("/store/catalog_live.json", {.status = 500});
    Initialize();
    ASSERT_TRUE(WaitFor("popup_asset_missing"));
    // Several popups wait for the same catalog, but its failure is reported once.
    EXPECT_THAT(heard, Contains("asset_catalog_unavailable").Times(1));

    Publish("/store/");
    // The failure is not remembered: this load fetches the catalog again and finds it.
    Assets::OfferAssetHandle handle = Await(Offers().LoadOfferPopupAsync("vybs", "sign_up"));
    // A weak pointer watches the template without keeping it alive.
    const std::weak_ptr loaded = handle.Template;
    ASSERT_TRUE(Offers().InstantiatePopup(handle, popupsRoot));
    Offers().ReleaseAsset(handle);
    Frames(2);
    // The handle is released, but the popup made from the template still holds it.
    EXPECT_FALSE(loaded.expired());

    popupsRoot->DestroyChildren();
    Frames();
    EXPECT_TRUE(loaded.expired());
}

}  // namespace

}  // namespace frellow::Talvex::ExternalOffers

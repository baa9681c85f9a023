/*
 * Plays the partner offers through the running game: a win brings up an offer, completing it
 * leaves the backend owing a reward, and a later launch pays it. The PartnerOffers fixture
 * supplies the player's moves. Tests about failures are framed by EarnReward, which leaves one
 * debt and returns the gold before it, and ExpectPaidOnce, which relaunches and compares gold,
 * mark and ledger. The save, the prefs and the sandbox ledger outlive a launch, so the order of
 * launches, patches and faults inside a test matters. Link partners and the overlay pay by the
 * length of an absence instead.
 */
#include "tests/offers/game/support/offers_test.h"

#include <array>
#include <atomic>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/files/prefs.h"
#include "engine/files/resources.h"
#include "engine/ui/scroll_view.h"
#include "offers/game/links/link_partners.h"
#include "offers/game/links/partner_popups.h"
#include "offers/game/rail/external_offers_widget_rail_view.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/sandbox/offers/sandbox_offers.h"
#include "tests/platform/support/loopback_server.h"
#include "tests/scenarios/support/game_test.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr int kVybsGold = 1000;
// The ledger files the debt under this ID, and the game puts the same ID in place of {adid} in an
// offer's link.
constexpr char kPlayer[] = "sandbox-device";
constexpr char kRewardPopup[] = "PopupReceiveReward";

class PartnerOffers : public GameTest {
protected:
    PartnerOffers() { UseServices("showcase"); }

    /// Only the showcase's offers, on the default game, which interrupts less.
    void UseOffersAlone() {
        UseServices("default");
        PatchServices(ShowcaseOffers());
    }

    /// Gets past whatever else the showcase puts in the way, by the buttons that a player would press.
    void Reach(std::string_view button) {
        // 120 turns of 0.6 seconds make at most 72 seconds of running, so a button that never
        // comes fails the test instead of hanging it.
        for (int turn = 0; turn < 120; ++turn) {
            // The button must be pressable both before and after the 0.6 seconds. One glimpsed
            // just before a popup covers it does not count as reached.
            const bool wasInReach = CanPress(button);
            Run(0.6);
            if (CanPress(button)) {
                if (wasInReach) return;
                // It has only now come into reach. The next turn looks again, and nothing is
                // pressed meanwhile, since a way out such as Close could shut the very popup that
                // holds the button.
                continue;
            }
            // With several of these in reach the earliest in the list wins. There is one press a
            // turn, because a press may change what is on the screen.
            const std::array ways{"LetsPlay", "NoThanks", "Skip", "Close"};
            const auto way = std::ranges::find_if(ways, [this](const char* name) { return CanPress(name); });
            if (way != ways.end()) Press(*way);
        }
        // FAIL returns from Reach alone. The calling test goes on with the failure recorded, so
        // its next steps may fail as well; the first message is the one to read.
        FAIL() << button << " is out of reach: " << Look().at("popups");
    }

    // Quits a running game first, so a call in the middle of a test is also a relaunch, and what
    // is checked afterwards has come through the saved files.
    void OpenMap() {
        if (engine) Quit();
        Launch();
        Reach("Play");
        Press("Play");
        Run(0.6);
    }

    // Begins at the map and stops with OfferCta in reach but not pressed, so the caller can still
    // picture the offer, follow it or leave it.
    void WinAndMeetAnOffer() {
        Reach("Play");
        StartLevel();
        WinLevel();
        Reach("OfferCta");
    }

    // A reward shows its items one after another, so Collect is pressed until the popup is gone.
    // HasFailure ends the loop if a press fails, as the popup would otherwise stay up for ever; a
    // failure from earlier in the test stops it before the first press.
    void CollectRewards() {
        Reach("Collect");
        while (IsShown(kRewardPopup) && !HasFailure()) {
            Press("Collect");
            Run(0.4);
        }
    }

    static int Gold() { return PlayerSave().gold; }
    // The mark is the game's own record of a paid reward, kept apart from the ledger. Between
    // payment and acknowledgement the mark is set while the ledger still lists the reward.
    static bool IsMarked() { return Prefs::GetInt("external_offer_granted_vybs.sign_up") == 1; }
    static RewardLedger& Ledger() { return Use<SandboxOffers>().ledger; }

    /// Leaves a player whom the backend owes the Vybs reward, and gives the gold before it.
    int EarnReward() {
        UseOffersAlone();
        LaunchToTitle();
        Run(1);
        Ledger().Complete({kPlayer, "vybs", "sign_up"});
        // No time runs between entering the debt and this read, so the gold returned cannot
        // include the reward.
        return Gold();
    }

    // Needs the gold from before the reward, with nothing else earned since. The fresh launch and
    // the 8 seconds give a second payment the chance to appear: 200 gold must have become 1200,
    // and 2200 would mean paid twice. The save, the mark and the ledger are checked together
    // because an interrupted grant can leave them apart.
    void ExpectPaidOnce(int goldBefore) {
        OpenMap();
        Run(8);
        EXPECT_FALSE(IsShown(kRewardPopup));
        EXPECT_EQ(Gold(), goldBefore + kVybsGold);
        EXPECT_TRUE(IsMarked());
        EXPECT_TRUE(Ledger().Unclaimed(kPlayer).empty());
    }
};

TEST_F(PartnerOffers, TheShowcaseServesEveryRemoteKey) {
    Launch();
    Run(30);
    // Shows that a fetch was applied. Without it, the absence of "Cannot get" below could just
    // mean that no remote value was ever asked for.
    EXPECT_GT(Logged("fetchCompleted=true (applied=True)"), 0);
    EXPECT_EQ(Logged("Cannot get"), 0);
}

TEST_F(PartnerOffers, AWinLeadsToAnOfferAndItsRewardComesOnce) {
    OpenMap();
    WinAndMeetAnOffer();
    CheckScreen("offer_first");
    Press("OfferCta");
    PressWhenReady("Complete");
    CheckScreen("offer_page");
    Press("Close");
    Run(1);
    EXPECT_TRUE(CanPress("VybsWidget"));
    CheckScreen("offer_rail");
    // Read before the relaunch, because the completed offer is paid in the next launch.
    const int gold = Gold();

    OpenMap();
    Reach("Collect");
    CheckScreen("offer_reward");
    CollectRewards();
    ExpectPaidOnce(gold);
    // The claim was made in the launch before this one. The count reaches back over the relaunch,
    // so a repeated claim would make it two.
    EXPECT_EQ(CountEvents("offers", "RewardClaimed"), 1);

    Reach("VybsWidget");
    Press("VybsWidget");
    Reach("OfferCta");
    EXPECT_EQ(Reported("external_offers_widget_tap").size(), 1u);
    EXPECT_THAT(Reported("external_offers_error"), ElementsAre());
}

TEST_F(PartnerOffers, ThreeWinsFillTheRail) {
    UseOffersAlone();
    OpenMap();
    for (const std::string source : {"vybs", "fluent", "almedia"}) {
        // From the second round on, the previous offer is still open. The helper starts with
        // Reach("Play"), which gets past it.
        WinAndMeetAnOffer();
        CheckScreen("offer_" + source);
        EXPECT_EQ(Reported("external_offer_popup_shown").back().at("source"), source);
    }
    Reach("VybsWidget");
    CheckScreen("offer_rail_full");
    // The rail stands beside the road and shows one widget at a time; a swipe brings on the next.
    auto& rail = *Scenes::Root().GetInChildren<ExternalOffersWidgetRailView>()->GetNode().Get<ScrollView>();
    std::vector<std::string> reached;
    // Start, middle and end of the scroll give one stop for each of the three widgets. A widget
    // pressable at two stops would be listed twice and an unreachable one not at all, and
    // ElementsAre rejects both.
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        rail.SetScrollFraction(share);
        Run(0.1);
        for (const char* widget : {"VybsWidget", "FluentWidget", "AlmediaWidget"}) {
            if (CanPress(widget)) reached.emplace_back(widget);
        }
    }
    EXPECT_THAT(reached, ElementsAre("VybsWidget", "FluentWidget", "AlmediaWidget"));
}

TEST_F(PartnerOffers, TheSameRoadHoldsAgainstARealServer) {
    // The whole memory of this backend: /postback sets it, /RewardClaimed clears it and
    // /GetUserData reports it. It is declared before the server so that it is destroyed after the
    // handlers that refer to it.
    std::atomic<bool> isOwed = false;
    LoopbackServer server;
    server.On("/GetUserData", [&isOwed](const HttpRequest&) {
        json result =
            json::parse(R"({"asset_token": "key", "active_events": [{"source": "vybs", "event_id": "sign_up"}]})");
        if (isOwed) result["eligible_rewards"] = {{{"reward_id", "r7"}, {"source", "vybs"}, {"event_id", "sign_up"}}};
        return LoopbackServer::Reply{.body = json{{"result", result}}.dump()};
    });
    server.On("/postback", [&isOwed](const HttpRequest&) {
        isOwed = true;
        return LoopbackServer::Reply{};
    });
    server.On("/RewardClaimed", [&isOwed](const HttpRequest&) {
        isOwed = false;
        return LoopbackServer::Reply{.body = R"({"result": {}})"};
    });
    UseOffersAlone();
    Launch();
    // Both folders are served from the root of the server. The folder is needed to read a file but
    // left out of its path, which is why the paths checked at the end have none.
    for (const std::string assets : {"offers/", "web/"}) {
        for (const std::string& name : Resources::List(assets))
            server.On("/" + name, {.body = Resources::Read(assets + name)});
    }
    // The game launched above started without these values. OpenMap below quits it and launches
    // again with the server's address in place.
    PatchServices(json{{"settings", {{"cloud.functionsUrl", server.Address()}}}}.dump());
    // Doubled braces come out of fmt as single ones. {adid} is passed in as part of an argument,
    // so fmt leaves it alone and the game receives it to fill in.
    SetRemote(fmt::format(R"("external_offers_config": {{"assets": {{"r2_base_url": "{}"}}}},
                             "vybs_offer_config": {{"cta_link": "{}"}})",
                          server.Address(), server.Address("/postback?adid={adid}")));

    OpenMap();
    WinAndMeetAnOffer();
    Press("OfferCta");
    // The test is the browser here.
    EXPECT_THAT(OpenedUrls(), ElementsAre(server.Address("/postback?adid=") + kPlayer));
    // Waiting for the answer makes sure that isOwed is set before the next launch asks for the
    // user's data.
    Await(Use<Http>().Send({.url = OpenedUrls().at(0)}));
    Reach("VybsWidget");
    const int gold = Gold();

    OpenMap();
    CollectRewards();
    ExpectPaidOnce(gold);

    const std::vector<HttpRequest> claims = server.Requests("/RewardClaimed");
    // ASSERT rather than EXPECT, because the next line reads the first claim.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(json::parse(claims[0].body).at("data").at("reward_ids"), json::array({"r7"}));
    const std::string identity = "Bearer " + Await(Use<CloudAuth>().IdentityToken());
    // Function calls carry the player's identity token. Asset files carry the asset_token that
    // /GetUserData handed out, which is "key" here.
    const std::pair<const char*, std::string> expected[] = {{"/GetUserData", identity},
                                                            {"/RewardClaimed", identity},
                                                            {"/catalog_live.json", "Bearer key"},
                                                            {"/offer_chest.png", "Bearer key"}};
    for (const auto& [path, authorization] : expected) {
        // A path that was never requested would otherwise pass, since the loop below would have
        // nothing to check.
        EXPECT_FALSE(server.Requests(path).empty()) << path;
        for (const HttpRequest& request : server.Requests(path))
            EXPECT_EQ(request.headers.at("Authorization"), authorization);
    }
}

TEST_F(PartnerOffers, ABackendThatIsDownOrSlowOnlyDelaysTheReward) {
    const int gold = EarnReward();
    // Patched before the launch, so the backend is already down when the game starts. SetFault in
    // the loop then changes the fault under the running game.
    PatchServices(R"({"faults": {"offers": "fail"}})");
    OpenMap();
    for (const Fault fault : {Fault::Fail(), Fault::Stall()}) {
        SetFault("offers", fault);
        Run(10);
        EXPECT_FALSE(IsShown(kRewardPopup));
    }
    // Late answers do arrive, and the 72 seconds that Reach allows leave room for calls that take
    // 8 seconds.
    SetFault("offers", Fault::Late(8));
    CollectRewards();
    // Long enough for delayed answers to come in after the payment; none of them may bring the
    // popup back.
    Run(30);
    EXPECT_FALSE(IsShown(kRewardPopup));

    PatchServices(R"({"faults": null})");
    ExpectPaidOnce(gold);
}

TEST_F(PartnerOffers, MalformedAnswersOnlyDelayTheReward) {
    const int gold = EarnReward();
    LoopbackServer server;
    PatchServices(json{{"settings", {{"cloud.functionsUrl", server.Address()}}}}.dump());
    // Broken from the outside in: no JSON at all, JSON without a result object, and a result whose
    // rewards are a bare number and an object with a number for its source.
    for (const char* body :
         {"<html>", R"({"result": null})", R"({"result": {"eligible_rewards": [7, {"source": 1}]}})"}) {
        server.On("/GetUserData", {.body = body});
        // Requests add up over the launches. Comparing with the count before shows that the game
        // did ask for this body, so the missing popup is its answer to it.
        const std::size_t before = server.Requests("/GetUserData").size();
        OpenMap();
        Run(2);
        EXPECT_GT(server.Requests("/GetUserData").size(), before);
        EXPECT_FALSE(IsShown(kRewardPopup)) << body;
    }

    // Null takes the patched settings out again, so the game is back with the sandbox ledger,
    // which still holds the debt.
    PatchServices(R"({"settings": null})");
    OpenMap();
    CollectRewards();
    ExpectPaidOnce(gold);
}

TEST_F(PartnerOffers, RefusedAcknowledgementsNeverPayTwice) {
    const int gold = EarnReward();
    // The fault names a single call: rewards still arrive and are paid, but their acknowledgement
    // is refused.
    PatchServices(R"({"faults": {"offers.RewardClaimed": "fail"}})");
    OpenMap();
    CollectRewards();
    Run(15);
    OpenMap();
    Run(5);
    EXPECT_FALSE(IsShown(kRewardPopup));
    // The backend still lists the reward here, so it is the game's own record that keeps the popup
    // away.
    EXPECT_EQ(Ledger().Unclaimed(kPlayer).size(), 1u);

    SetFault("offers.RewardClaimed", {});
    // There is no relaunch in between, so the running game has to repeat the acknowledgement by
    // itself.
    EXPECT_TRUE(RunUntil([] { return Ledger().Unclaimed(kPlayer).empty(); }));
    ExpectPaidOnce(gold);
}

TEST_F(PartnerOffers, AnEndAtAnyStepOfAGrantLosesNothingAndRepeatsNothing) {
    const int gold = EarnReward();
    // Ends the run and looks straight after the next launch. Gold and mark must have moved
    // together, both or neither. The ledger keeps its one entry either way, because no
    // acknowledgement has got through at any of these steps.
    const auto endAndExpect = [&](bool isPaid) {
        Kill();
        Launch();
        EXPECT_EQ(Gold(), gold + (isPaid ? kVybsGold : 0));
        EXPECT_EQ(IsMarked(), isPaid);
        EXPECT_EQ(Ledger().Unclaimed(kPlayer).size(), 1u);
    };

    // Queued behind the title.
    LaunchToTitle();
    Run(2);
    endAndExpect(false);

    // On the screen, at its first item and at its last. The last of these ends is a quit.
    for (const int taps : {0, 2}) {
        OpenMap();
        Reach("Collect");
        for (int tap = 0; tap < taps; ++tap) {
            Press("Collect");
            Run(0.4);
        }
        if (taps > 0) Relaunch();
        endAndExpect(false);
    }

    // Collected, and not yet saved.
    OpenMap();
    // Writes to the save file fail while other files can still be written. A mark that went to the
    // prefs ahead of the save would therefore be caught by IsMarked.
    Files::InjectFaults([](Files::WriteStep, const Files::Path& path) { return path == SaveController::SavePath(); });
    CollectRewards();
    endAndExpect(false);

    // Saved and marked, and not yet acknowledged.
    OpenMap();
    // The payment goes through, but its claim is never answered, so the reward is paid and still
    // listed as owed.
    SetFault("offers.RewardClaimed", Fault::Stall());
    CollectRewards();
    endAndExpect(true);

    // A later run has to get the held-up claim through without adding the gold again.
    ExpectPaidOnce(gold);
}

TEST_F(PartnerOffers, EachLinkPartnerPaysOnlyForALongAbsence) {
    OpenMap();
    Reach("Play");
    TopCanvas& popups = *TopCanvas::Instance();
    const std::tuple<std::string, PartnerLinkController*, PartnerPopup*, const char*> partners[] = {
        {"almedia", AlmediaController::Instance(), &popups.popupAlmedia(), "almedia_reward_claimed"},
        {"fluent", FluentController::Instance(), &popups.popupFluent(), "ext_reward_granted"},
        {"vybs", VybsController::Instance(), &popups.popupVybs(), "vybs_reward_claimed"},
    };
    for (const auto& [name, partner, popup, event] : partners) {
        // Read afresh for each partner, because the one before has raised it.
        const int gold = Gold();
        const PartnerTerms terms = partner->Terms();
        partner->Initialize();
        popup->Show("test");
        Reach("OpenUrl");
        CheckScreen("partner_" + name);
        EXPECT_TRUE(partner->IsFeatureEnable()) << name;

        // The limit itself counts as long enough. With checkSeconds at 10, an absence of 9 pays
        // nothing and one of 10 pays. The gold check at the head of the second turn is what shows
        // that the short absence was not paid.
        for (const int seconds : {terms.checkSeconds - 1, terms.checkSeconds}) {
            Reach("OpenUrl");
            EXPECT_EQ(Gold(), gold) << name;
            Press("OpenUrl");
            Run(seconds);
            Press("Close");
            Run(0.5);
        }
        CollectRewards();
        EXPECT_EQ(Gold(), gold + terms.reward) << name;
        EXPECT_FALSE(popup->IsShown() || partner->IsFeatureEnable()) << name;
        EXPECT_EQ(Reported(event).at(0).at("amount"), terms.reward);
    }
}

TEST_F(PartnerOffers, TheOverlayUnlocksWithAWinAndPaysOnceForALongAbsence) {
    UseServices("default");
    // The overlay unlocks at level 4, which is also the level set up below, so it starts locked
    // and a single win opens it.
    SetRemote(R"("mistplay_enable": 1, "Show_mistplay_level": 4, "mistplay_check_seconds": 10)");
    SetShortLevel(4);
    LaunchToTitle();
    WaitFor("PopupMistplayInfo");
    CheckScreen("overlay_locked");
    Press("KeepPlaying");
    PressWhenReady("Play");
    Reach("Mistplay");
    CheckScreen("overlay_home");

    StartLevel();
    WinLevel();
    CheckScreen("overlay_bar");
    WaitFor("PopupUnlockMistplay");
    CheckScreen("overlay_unlock");
    Press("Continue");
    WaitFor("PopupMistplayInfo");
    CheckScreen("overlay_unlocked");

    const int gold = Gold();
    // One round trip: opens the milestone by the given button, follows Install, stays away for the
    // given seconds and comes back with Close.
    const auto visit = [this](std::string_view button, double seconds) {
        PressWhenReady(button);
        Reach("Install");
        CheckScreen("overlay_milestone");
        Press("Install");
        Run(seconds);
        Press("Close");
        Run(0.5);
    };
    // 5 seconds fall short of the 10 configured above, so nothing is paid and one failed check is
    // reported.
    visit("Claim", 5);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Reported("mistplay_check_failed").size(), 1u);
    visit("Claim", 10);
    CollectRewards();
    EXPECT_FALSE(IsShown("PopupMistplayInfo"));
    // 20 seconds would be long enough to pay, but the reward has been given already, so the total
    // stays at 500 more.
    visit("PartnerSticker", 20);
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(Reported("INSTALL_MISTPLAY_CLICK").size(), 3u);

    LeaveWithoutBonus();
    Reach("Play");
    // Once the reward is paid the home button is gone and the sticker remains, at home but not at
    // the table.
    EXPECT_FALSE(CanPress("Mistplay"));
    EXPECT_TRUE(CanPress("PartnerSticker"));
    StartLevel();
    EXPECT_FALSE(CanPress("PartnerSticker"));
}

TEST_F(PartnerOffers, TheSampleSceneShowsAnOfferAndItsReward) {
    scene = "OffersExample";
    Launch();
    Run(2);
    Press("LevelCompleted");
    Reach("OfferCta");
    Press("OfferCta");
    PressWhenReady("Complete");
    Reach("VybsWidget");
    CheckScreen("offers_example");

    Relaunch();
    Reach("Claim");
    EXPECT_TRUE(Shows("You earned:\ngold x1000\nundo x5\nhint x3"));
    CheckScreen("offers_example_reward");
    Press("Claim");
    Run(1);
    // The sample scene plays under a device ID of its own, not under kPlayer.
    EXPECT_TRUE(Ledger().Unclaimed("example-device").empty());
    EXPECT_EQ(Logged("[Example] TryShowOfferPopup(level 2) → shown"), 1);
}

}  // namespace
}  // namespace frellow

/*
 * Logs events, levels, milestones and popups through the static analytics functions and checks
 * what each service ends up with. The fixture starts the services first, and the tests then read
 * back the recorded payloads, so an assertion is about what arrives and not about the call. One
 * logged event takes a different shape per service: a JSON object, a joined string, or ids divided
 * by colons. Milestones and popup counts also depend on saved state, which is why some tests
 * relaunch the game and start the services again. The two tests on parsing and naming need no
 * services.
 */
#include <nlohmann/json.hpp>

#include "foundation/core/event_bus.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/popup_analytics_service.h"
#include "services/attribution/adjust_manager.h"
#include "services/attribution/tracking_manager.h"
#include "tests/services/support/services_test.h"

namespace frellow {
namespace {

using nlohmann::json;
namespace Popups = PopupAnalyticsService;

// The popups are empty, so their type is all that can set apart the screen and the redirect
// placement reported for them.
class PopupWinner final : public BasePopup {};
class PopupOutOfLuck final : public BasePopup {};

class AnalyticsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        StartServices();
    }

    // An event that was not reported gives null, on which at() throws, so the test fails there
    // instead of going on with a wrong value.
    json Last(std::string_view event) const {
        const std::vector<json> events = Reported(event);
        return events.empty() ? json() : events.back();
    }

    // Returns the number carried by the display event itself, so the count is checked as it was
    // sent.
    int Display(std::string_view name) {
        Popups::TrackDisplayed(name, "");
        return Last("popup_displayed").at("pop_up_display_num");
    }
};

TEST_F(AnalyticsTest, ParametersKeepTheirOrderAndTakeEachServicesForm) {
    // The keys are out of alphabetical order on purpose of the check: a sorted container would
    // give a=1 first. A bool becomes 1 in the reported event but True in the joined text, and 0.1f
    // must print as 0.1, not as its longer value as a double.
    AnalyticsManager::LogEvent("e", {{"c", "x"}, {"b", true}, {"a", 1}, {"f", 0.1f}});
    EXPECT_EQ(Last("e").at("b").dump(), "1");
    EXPECT_EQ(Events("customAnalytics", "e").at(0).at("value"), "c=x;b=True;a=1;f=0.1;");
    for (const char* id : {"e", "e:c:x", "e:b:True", "e:a:1"}) EXPECT_EQ(CountEvents("designAnalytics", id), 1) << id;

    AnalyticsManager::LogEvent("one", "k", "v");
    EXPECT_EQ(Last("one"), (json{{"k", "v"}}));
    // A single parameter gives one combined id and no bare one, unlike the event with four
    // parameters above, which also sends its plain name.
    EXPECT_EQ(CountEvents("designAnalytics", "one"), 0);
    EXPECT_EQ(CountEvents("designAnalytics", "one:k:v"), 1);
    EXPECT_EQ(Events("customAnalytics", "one").at(0).at("value"), "k=v;");

    // A parameter without a value keeps the whole event from being reported, while the design id
    // is still sent with nothing after its last colon.
    AnalyticsManager::LogEvent("gap", {{"k", std::monostate()}});
    EXPECT_EQ(CountReported("gap"), 0);
    EXPECT_EQ(CountEvents("designAnalytics", "gap:k:"), 1);
}

TEST_F(AnalyticsTest, LevelsAreReportedByModeAndGoal) {
    // Level 12 has a goal entry and is reported as gold; level 11 has none and is normal.
    Config().level_goal_config = {{.levelId = 12, .goal = {.type = 1}}};
    // Both modes make the same three calls. Starts and wins are reported once, losses twice, and
    // progression takes all 2 x 3 = 6.
    for (const GameMode mode : {GameMode::None, GameMode::Classic}) {
        AnalyticsManager::LogLevelStart(11, mode, "Level 4");
        AnalyticsManager::LogLevelFail(11, mode, 3, "Level 4");
        AnalyticsManager::LogLevelComplete(12, mode);
    }
    EXPECT_EQ(json(Reported("level_started")),
              json::parse(R"([{"level_number": "11", "map": "Level 4", "level_type": "normal"}])"));
    EXPECT_EQ(CountReported("level_lost"), 2);
    EXPECT_EQ(json(Reported("level_win")), json::parse(R"([{"level_number": "12", "level_type": "gold"}])"));
    // Completing level 12 moves the property to the next level, 13.
    EXPECT_EQ(UserProperty("level_max"), "13");
    EXPECT_EQ(json(Events("attribution", "mure4t")), json::parse(R"([{"level_id": "12"}])"));
    EXPECT_EQ(CountEvents("designAnalytics", "progression"), 6);
    EXPECT_EQ(Events("customAnalytics", "progression").at(5),
              json::parse(R"({"status": "Completed", "environment": "Classic", "stage": "level_12"})"));
}

TEST_F(AnalyticsTest, AKeyWithoutATokenAndAKeyWithoutAValueAreLeftOut) {
    // A key without a token stops before AdjustManager: the warning is logged and its LogEvent
    // line is not.
    TrackingManager::LogAdjustEvent("halloween_bundle_IAP");
    EXPECT_EQ(Logged("Missing Adjust token for event key: halloween_bundle_IAP"), 1);
    EXPECT_EQ(Logged("[AdjustManager] LogEvent"), 0);
    // The list is read in pairs, so a takes 1 and the last b, with nothing after it, is dropped.
    AdjustManager::LogEvent("token", {"a", "1", "b"});
    EXPECT_EQ(Events("attribution", "token").at(0), (json{{"a", "1"}}));
}

TEST_F(AnalyticsTest, EachMilestoneIsSentOnceForEachPlayer) {
    // One coin short of the first milestone.
    Saves().AddItem(ItemType::Gold, 999);
    EXPECT_EQ(CountReported("collect_coin_1k"), 0);
    // The first round brings the coins to 999 + 5000 = 5999 and so passes 1k and 5k in one step.
    // The second round does the same after a relaunch, so the record of what was sent has to
    // outlive the run.
    for (int run = 0; run < 2; ++run) {
        Saves().AddItem(ItemType::Gold, 5000);
        PlayerSave().levelSaveData.highestLevel = 5;
        EventSystemServiceStatic::DispatchAll("OnNewLevel", 4);
        Relaunch();
        StartServices();
    }
    for (const char* name : {"collect_coin_1k", "collect_coin_5k", "reach_level_5"}) EXPECT_EQ(CountReported(name), 1);
    EXPECT_EQ(CountReported("reach_level_10"), 0);
    EXPECT_EQ(CountEvents("attribution", "co005k"), 1);
}

TEST(MilestoneAuthoring, ReadsRequirementsAndPairsTokens) {
    // The list starts with one entry, so the two milestones land at 1 and 2, and eventId follows
    // that position.
    std::vector<AnalyticRequireData> list(1);
    MilestoneAuthoring::AddMilestones(list, "coin_20k coin_3m", "aa bb", &AnalyticRequireData::collectCoins);
    // Tokens are paired by their place in the two texts and then looked up by value: the second
    // milestone has bb, which comes first here and gives BB.
    MilestoneAuthoring::PairPlatformTokens(list, "bb aa", "BB AA");
    EXPECT_EQ(list.at(1).collectCoins, 20'000);
    EXPECT_EQ(list.at(2).collectCoins, 3'000'000);
    EXPECT_EQ(list.at(2).eventId, 2);
    EXPECT_EQ(list.at(2).adjustTokenIos, "BB");
    EXPECT_ANY_THROW(MilestoneAuthoring::AddMilestones(list, "coin_x", "", &AnalyticRequireData::collectCoins));
}

TEST(PopupNames, AreNormalized) {
    // A capital after a small letter or a digit starts a new word, but a run of capitals is not
    // split, hence iapcontroller. Other characters become one underscore and are trimmed at the
    // ends, a name with nothing left is unknown, and letters beyond ASCII follow the same rules.
    const std::pair<const char*, const char*> cases[] = {{"PopupMainMenu", "popup_main_menu"},
                                                         {"IAPController", "iapcontroller"},
                                                         {"Level2Win", "level2_win"},
                                                         {"Popup No-Ads 24h!", "popup_no_ads_24h"},
                                                         {"___", "unknown"},
                                                         {"", "unknown"},
                                                         {"ÉtéДом", "été_дом"}};
    for (const auto& [text, name] : cases) EXPECT_EQ(Popups::NormalizeName(text), name);
}

TEST_F(AnalyticsTest, APopupSaysWhereThePlayerIsAndWhatThePlayerHas) {
    Scenes::Register("PlayScene", [] {});
    Scenes::Load("PlayScene");
    Frames();
    ServicesCalls().tableMode = EndGameMode::TravelCoin;
    PlayerSave().gold = 40;
    PlayerSave().adsTicket = 2;
    PlayerSave().classicModeStaminaInfo.stamina = 3;
    PlayerSave().boughFirstIap = true;

    const BasePopup& popup = Top().Place<PopupWinner>();
    // The given name wins over the type for pop_up_name, while the type still makes the screen
    // level_end.
    Popups::TrackDisplayed(popup, "grandel.no.ads.24h", "");
    EXPECT_EQ(Last("popup_displayed"), json::parse(R"({
        "mode": "collect_coin", "screen": "level_end", "popup_type": "iap", "pop_up_name": "grandel_no_ads_24h",
        "level": 1, "day_x": 0, "currency_balance": "coins=40;gems=0;life=3;travel_coin=0",
        "booster_balance": "undo=0;hint=0;shuffle=0;restart=0;skip_tickets=2", "pop_up_display_num": 1})"));
    EXPECT_EQ(UserProperty("purchaser"), "1");

    // A purchase in the shop is no popup interaction, so just the second call is reported. With no
    // popup object the name comes from the text and the screen from the scene.
    Popups::TrackPurchaseInteraction(IAPPurchaseContext::Shop(), "gold");
    Popups::TrackPurchaseInteraction(IAPPurchaseContext::FromPopup(nullptr, "SummerSale"), "gold");
    EXPECT_EQ(json(Reported("popup_interaction")), json::parse(R"([{
        "mode": "collect_coin", "screen": "gameplay", "popup_type": "iap", "pop_up_name": "summer_sale",
        "level": 1, "day_x": 0, "pop_up_action": "purchased"}])"));

    // The four calls cover the choice of placement in order: the given text, a name special to the
    // type, the name made from the type, and the fallback for a null popup.
    Popups::LogShopRedirectByScreen("home", "level");
    Popups::LogShopRedirectFromPopup(&Top().Place<PopupOutOfLuck>(), "fallback");
    Popups::LogShopRedirectFromPopup(&popup, "fallback");
    Popups::LogShopRedirectFromPopup(nullptr, "fallback");
    std::string placements;
    for (const json& redirect : Reported("shop_redirect")) placements += redirect.value("tap_placement", "") + " ";
    EXPECT_EQ(placements, "level revive_popup popup_winner fallback ");
}

TEST_F(AnalyticsTest, DisplaysAreCountedUntilHalfAnHourPassesWithoutOne) {
    EXPECT_EQ(Display("a"), 1);
    Away(29 * 60);
    EXPECT_EQ(Display("b"), 1);
    // The two absences add up to 58 minutes, but the display of b lies between them. No gap
    // reaches 30 minutes, so a goes on to 2, even across a relaunch.
    Away(29 * 60);
    Relaunch();
    StartServices();
    EXPECT_EQ(Display("a"), 2);

    // An interaction does not restart the wait: 16 + 15 = 31 minutes have passed since the last
    // display, and the count begins again at 1.
    Away(16 * 60);
    Popups::TrackInteraction("a", "", "closed");
    Away(15 * 60);
    EXPECT_EQ(Display("a"), 1);
}

TEST_F(AnalyticsTest, NoPopupEventIsSentWithoutTheCloudManager) {
    // Popup events depend on this manager as a whole, so even customAnalytics, a different
    // service, gets nothing once it is gone.
    FirebaseManager::Instance()->Destroy();
    Frames();
    Popups::LogShopButtonTap();
    EXPECT_EQ(CountEvents("customAnalytics", "shop_button_tap"), 0);
}

}  // namespace
}  // namespace frellow

/*
 * Plays the home screen through its buttons: lives and their countdown, the level map, the shop
 * counters, and the offers that open when the player comes home. Tests prepare the save, the
 * remote values or the services first, launch, and then let game time pass with Run or Away.
 * Results are read from labels, from reported analytics events and from the list of open popups,
 * whose order shows what lies on top. Two parameterized tests repeat the double-tap checks on
 * several screen sizes.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/inspect.h"
#include "flow/home/popup_main_menu.h"
#include "tests/scenarios/support/game_test.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

class HomeTest : public GameTest {
protected:
    /// Comes home with this highest level, and gives whether an offer was made.
    bool IsOfferedAt(int level) {
        // Writes the level straight into the save and shows the menu again, which is what triggers
        // an offer. An offer is closed before returning, so calls can follow one another; some
        // tests ignore the result and use this only to move the map to a level.
        PlayerSave().levelSaveData.highestLevel = level;
        TopCanvas::Instance()->popupPopupMainMenu().Show();
        Run(0.6);
        const bool isOffered = IsShown("PopupOfferPack");
        if (isOffered) Press("Close");
        return isOffered;
    }
};

TEST_F(HomeTest, LivesComeBackWithTimeAwayOrByAnAd) {
    SetSave(R"("classicModeStaminaInfo": {"stamina": 0, "gameMode": 0})");
    LaunchToMap();
    // One life returns every 30 minutes: 65 minutes give two lives and 5 minutes towards the
    // third. That leaves 25 minutes, and after the 4 seconds below the clock reads 24:5x.
    Away(65 * 60);
    Run(4);
    EXPECT_TRUE(Shows("2/5"));
    EXPECT_TRUE(Shows("24:5"));
    CheckScreen("home_lives");

    Press("Lives");
    WaitFor("PopupBuyStamina");
    Press("Ad");
    WatchAd();
    // The ad fills the lives to the maximum of 5; it doesn't add just one to the two regained.
    EXPECT_EQ(Lives(), 5);
    EXPECT_TRUE(IsShown("PopupReceiveReward"));
}

TEST_F(HomeTest, EveryLivesCountdownReadsTheWholeTimeLeft) {
    SetLevel(14, EndGameMode::Basic, "");
    // 7200 seconds per life put the countdown above an hour, where a clock of minutes and seconds
    // could lose the hour.
    SetRemote(R"("free_restart": 0,
                 "staminaClassicModeConfig": {"maxStamina": 5, "recoveryTime": 7200, "goldRecoveryFull": 400})");
    SetSave(R"("classicModeStaminaInfo": {"stamina": 3, "gameMode": 0})");
    LaunchToMap();
    Run(3);
    // Nearly two hours are 119 minutes, and no clock may read as the minutes of the last hour alone.
    const auto expectTwoHours = [this](std::string_view where) {
        // Matches 119:50 to 119:59, so it holds only in the first ten seconds of the countdown.
        // Longer waits between the three places checked would make the later ones fail.
        EXPECT_TRUE(Shows("119:5")) << where;
        const auto isWithinTheHour = [](const Inspect::LabelInfo& label) { return label.text.starts_with("59:"); };
        EXPECT_FALSE(std::ranges::any_of(Inspect::Labels(), isWithinTheHour)) << where;
    };
    expectTwoHours("home");
    CheckScreen("home_lives_hours");

    Press("Lives");
    WaitFor("PopupBuyStamina");
    expectTwoHours("refill");
    CheckScreen("refill_hours");
    Press("Close");

    StartLevel();
    Press("Restart");
    WaitFor("PopupWarningExit");
    expectTwoHours("restart");
    CheckScreen("restart_warning_hours");
}

TEST_F(HomeTest, ACampaignsAdThatNeverEndsGivesTheGameBackWithNothingGranted) {
    UseServices("showcase");
    // Edits the showcase services as JSON: keeps only the first message, so no other popup gets in
    // the way, and makes showing an ad stall. The text must be written back before Launch.
    nlohmann::json file = nlohmann::json::parse(services);
    nlohmann::json& messages = file["messaging"]["messages"];
    messages.erase(messages.begin() + 1, messages.end());
    file["faults"] = {{"mediation.Show", "stall"}};
    services = file.dump();
    Launch();
    PressWhenReady("Ok");
    Run(2);
    EXPECT_TRUE(IsShown("PopupLoading"));
    // Together with the 2 seconds above this makes 180, by which time the game must have given up
    // on the ad and removed the loading popup.
    Run(178);
    EXPECT_FALSE(IsShown("PopupLoading"));
    EXPECT_EQ(PlayerSave().gold, 500);
    EXPECT_EQ(PlayerSave().hintBoosterRemain, 5);
    PressWhenReady("Close");
    EXPECT_TRUE(CanPress("Play"));
}

TEST_F(HomeTest, EachCounterNamesItsOwnScreenWhenItLeadsToTheShop) {
    SetRemote(R"("ads_ticket_level_start": 1)");
    LaunchToMap();
    // Opens the shop from a counter and closes it again. The second at the end lets the shop go
    // before the next press.
    const auto tap = [this](const char* counter) {
        PressWhenReady(counter);
        WaitFor("PopupShop");
        Press("Close");
        Run(1);
    };
    tap("GoldBar");
    tap("TicketBar");
    StartLevel();
    tap("GoldBar");
    // Opens the shop and leaves it open, so that the next tap presses the counter over the shop
    // itself. That one must still name the level beneath, which gives three level entries in a
    // row.
    PressWhenReady("GoldBar");
    WaitFor("PopupShop");
    tap("GoldBar");
    WinLevel();
    LeaveWithoutBonus();
    if (IsShown("PopupOfferPack")) Press("Close");
    tap("GoldBar");
    tap("TicketBar");
    // The pages that open over the home screen name it too, though the table is kept beneath.
    PressWhenReady("Shop");
    Run(1);
    tap("GoldBar");
    PressWhenReady("Theme");
    Run(1);
    tap("GoldBar");
    Press("Close");

    // Joins the placements in the order reported, each followed by a space, which is why the
    // expected text ends with one. Nine counter presses give nine names.
    std::string placements;
    for (const nlohmann::json& redirect : Reported("shop_redirect"))
        placements += redirect.at("tap_placement").get<std::string>() + " ";
    EXPECT_EQ(
        placements,
        "coins_counter_home_screen skip_tickets_counter_home_screen coins_counter_level coins_counter_level "
        "coins_counter_level coins_counter_home_screen skip_tickets_counter_home_screen coins_counter_home_screen "
        "coins_counter_home_screen ");
}

TEST_F(HomeTest, LivesShowNoClockWhileNoneIsComing) {
    // Without the remote configuration no life is on its way. The count must stay at 2/5 with no
    // clock at all, not with one stuck at zero.
    PatchServices(R"({"faults": {"remoteConfig": "fail"}})");
    SetSave(R"("classicModeStaminaInfo": {"stamina": 2, "gameMode": 0})");
    LaunchToMap();
    Run(3);
    EXPECT_TRUE(Shows("2/5"));
    EXPECT_FALSE(Shows("0:00"));
    EXPECT_EQ(Lives(), 2);
}

TEST_F(HomeTest, TheMapShowsTheHighestLevelAndStartsOnlyThat) {
    LaunchToMap();
    for (const int level : {1, 7, 8, 9, 500, 10'000}) {
        // Called for the move to the level and for closing any offer, which would otherwise cover
        // the map button.
        IsOfferedAt(level);
        EXPECT_TRUE(CanPress(fmt::format("Level{}", level))) << level;
    }
    CheckScreen("map_last_level");
    IsOfferedAt(12);
    // Neither the level before the highest nor the one after it may start. Had one done so, the
    // count of started levels below would be more than one.
    Press("Level11");
    Press("Level13");
    Frames(5);
    EXPECT_TRUE(Shows("Complete the previous level"));
    CheckScreen("toast_locked_level");
    // The position is taken once, since the button may be gone by the second tap. The double tap
    // must start the level a single time.
    const Vec2 dot = Inspect::FindButton("Level12").value();
    Tap(dot);
    Tap(dot);
    WaitForDeal();
    ASSERT_EQ(Reported("level_started").size(), 1u);
    EXPECT_TRUE(Shows("Level 12"));
}

TEST_F(HomeTest, OffersComeAtLevelTwoAndThenAtTheirInterval) {
    SetRemote(R"("IAP_offer_interval": 3)");
    LaunchToMap();
    std::vector<int> offeredAt;
    // The first offer comes at level 2 and the next ones 3 levels after the last: 2, 5, 8. Coming
    // home again at 2 or 5 brings no second offer, and level 6 is only one past the last.
    for (const int level : {1, 2, 2, 3, 4, 5, 5, 6, 8}) {
        if (IsOfferedAt(level)) offeredAt.push_back(level);
    }
    EXPECT_EQ(offeredAt, (std::vector{2, 5, 8}));
}

TEST_F(HomeTest, CountedOffersComeEverySoManyTurns) {
    SetRemote(R"("countRestartToShowOffer": 1, "IAP_offer_interval_v2": 2)");
    LaunchToMap();
    std::vector<bool> offers;
    // Returns at level 1 don't count. The four at level 5 count 1, 2, 1, 2 against the interval of
    // 2, so the second and the fourth bring an offer although the level stays the same.
    for (const int level : {1, 5, 5, 5, 5}) offers.push_back(IsOfferedAt(level));
    EXPECT_EQ(offers, (std::vector{false, false, true, false, true}));
}

TEST_F(HomeTest, TheSeasonalBundleWaitsForTheNoAdsOfferWhichComesOnceARun) {
    SetRemote(R"("enableHalloweenBundle": 1, "firstShowNoAd24hDay": 2)");
    LaunchToTitle();
    EXPECT_FALSE(IsShown("PopupNoAds24Hours"));
    // Three days away pass the configured day 2, so the no-ads offer is due at the next launch but
    // not at the first.
    Away(3 * 24 * 3600);

    LaunchToTitle();
    EXPECT_FALSE(IsShown("PopupHalloweenBundle"));
    ASSERT_TRUE(IsShown("PopupNoAds24Hours"));
    Press("Close");
    WaitFor("PopupHalloweenBundle");
    Press("Close");
    // Comes home once more in the same run: neither the no-ads offer nor the bundle may return.
    // The braces build a JSON array with one name, to match the list of popups.
    IsOfferedAt(1);
    EXPECT_EQ(Look().at("popups"), nlohmann::json{"PopupMainMenu"});
}

class StackTappingTest : public HomeTest, public testing::WithParamInterface<glm::ivec2> {};

// The showcase greets the player with its daily message over the seasonal pack. An impatient finger taps the message's
// close twice: the pack that it uncovers takes the second tap only once it could have been seen.
TEST_P(StackTappingTest, ADoubleTapClosesOnlyTheTopmostPopup) {
    // The size must be set before the launch. The same holds for the test below.
    settings.screenSize = GetParam();
    UseServices("showcase");
    LaunchToTitle();
    ASSERT_TRUE(IsShown("FIAMPopupUI") && IsShown("PopupHalloweenBundle"));
    const Vec2 close = Inspect::FindButton("Close").value();
    Tap(close);
    // Puts the second tap just inside 0.3 seconds after the first, while the uncovered popup must
    // still ignore taps. The later Press shows that it does accept them afterwards.
    Run(0.3 - 2 * kFrameSeconds);
    Tap(close);
    EXPECT_FALSE(IsShown("FIAMPopupUI"));
    EXPECT_TRUE(IsShown("PopupHalloweenBundle"));
    Press("Close");
    EXPECT_EQ(Look().at("popups"), nlohmann::json{"PopupMainMenu"});
}

// After the first win the showcase stacks the pack, the partner's page and the daily message; the partner's own offer,
// which the registry does not hold, comes last. Each double tap on the close of the one on top closes only that one.
TEST_P(StackTappingTest, ADoubleTapAfterAWinClosesOnePopupOfTheStack) {
    settings.screenSize = GetParam();
    UseServices("showcase");
    LaunchToTitle();
    while (CanPress("Close")) PressWhenReady("Close");
    PressWhenReady("Play");
    Run(1);
    StartLevel();
    WinLevel();
    LeaveWithoutBonus();
    // Waits until the home screen and the three popups over it are all listed, since they don't
    // open in the same frame.
    ASSERT_TRUE(RunUntil([this] { return Look().at("popups").size() >= 4; })) << Look().at("popups");
    // Starts with the full stack and gains one entry per double tap, so a tap that closed two
    // popups would show as a missing step.
    std::vector<nlohmann::json> stacks{Look().at("popups")};
    while (CanPress("Close")) {
        const Vec2 close = Inspect::FindButton("Close").value();
        Tap(close);
        Run(0.3 - 2 * kFrameSeconds);
        Tap(close);
        Run(0.3);
        stacks.push_back(Look().at("popups"));
        // Gives the next popup time to accept taps, or to open, before the loop looks for another
        // close button.
        Run(1.5);
    }
    const nlohmann::json home{"PopupMainMenu"};
    // Four double taps give five entries. The home screen stands there twice because the last tap
    // closes the partner's own offer, which isn't in the list; the check after this confirms that
    // it is gone.
    EXPECT_EQ(stacks,
              (std::vector<nlohmann::json>{{"PopupMainMenu", "PopupOfferPack", "PopupMistplayInfo", "FIAMPopupUI"},
                                           {"PopupMainMenu", "PopupOfferPack", "PopupMistplayInfo"},
                                           {"PopupMainMenu", "PopupOfferPack"},
                                           home,
                                           home}));
    EXPECT_FALSE(CanPress("OfferCta"));
}

// Names each case after its size, such as 540x960, instead of a bare index. The sizes cover
// upright screens of different proportions and one that is wider than high.
INSTANTIATE_TEST_SUITE_P(Screens, StackTappingTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(768, 1024),
                                         glm::ivec2(1280, 720)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

}  // namespace

}  // namespace frellow

/*
 * Walks the main road of the game from the splash over the title and the map to the table and
 * back, first undisturbed and then with services failing, files missing, odd remote values and
 * different screens. RoadTest adds PlayLevels to the shared game fixture. Saves, levels, remote
 * values and faults are mostly set up before a launch, because the launch takes them up, and a
 * second launch inside a test shows what was kept. EveryServiceFaulted builds the patch behind the
 * outage tests.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "economy/no_ads/no_ads_controller.h"
#include "engine/application.h"
#include "engine/files/files.h"
#include "engine/files/prefs.h"
#include "engine/files/resources.h"
#include "engine/graphics/screen.h"
#include "engine/ui/inspect.h"
#include "flow/levels/level_controller.h"
#include "flow/levels/level_manager.h"
#include "services/native_ads/immersive_ad_controller.h"
#include "solitaire/game/score_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "tests/scenarios/support/game_test.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

// The names under which faults are set. A service left out of this list would go on working in the
// outage tests.
constexpr std::array kServices{
    "attribution", "auth",         "bidding",   "cloud",     "cloudAnalytics", "customAnalytics", "designAnalytics",
    "device",      "http",         "mediation", "messaging", "nativeAds",      "network",         "offers",
    "playToEarn",  "remoteConfig", "review",    "share",     "social",         "store",           "testLevel"};

// Gives the same fault to every name in kServices: "fail" yields {"faults": {"attribution":
// "fail", "auth": "fail", ...}}.
nlohmann::json EveryServiceFaulted(const char* fault) {
    nlohmann::json faults;
    for (const char* service : kServices) faults[service] = fault;
    return nlohmann::json{{"faults", faults}};
}

/// From the splash to the table and back.
class RoadTest : public GameTest {
protected:
    void PlayLevels(int count) {
        for (int level = 1; level <= count; ++level) {
            // A fatal failure returns only from the helper in which it happens. The macro passes
            // it on, so the loop stops instead of playing further from a broken state.
            ASSERT_NO_FATAL_FAILURE(StartLevel());
            ASSERT_NO_FATAL_FAILURE(WinLevel());
            EXPECT_TRUE(Shows(fmt::format("Level {}", level)));
            ASSERT_NO_FATAL_FAILURE(LeaveWithoutBonus());
            // A win may be followed by an offer, which would cover the home screen in the picture.
            if (IsShown("PopupOfferPack")) Press("Close");
            CheckScreen("home_after_win");
        }
    }
};

TEST_F(RoadTest, ANewPlayerWinsThreeLevelsWithoutAnError) {
    int errors = 0;
    Launch();
    // Counts warnings as well as errors, from the end of Launch onwards.
    Log::Listen(owner, [&](Log::Level level, std::string_view) { errors += level != Log::Level::Info; });
    Run(2);
    CheckScreen("splash");
    RunUntil([this] { return Shows("Version"); });
    CheckScreen("loading");
    WaitFor("PopupMainMenu");
    CheckScreen("title");
    EXPECT_EQ(PlayerSave().gold, 500);
    EXPECT_FALSE(CanPress("Shop"));
    Press("Play");
    Run(0.5);
    CheckScreen("map_new_player");

    PlayLevels(3);
    EXPECT_EQ(PlayerSave().levelSaveData.highestLevel, 4);
    // A lower bound, 500 + 3 * 40 = 620, since a win may give more than 40.
    EXPECT_GE(PlayerSave().gold, 500 + 3 * 40);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Reported("level_started").size(), 3u);
    EXPECT_EQ(Reported("level_win").size(), 3u);
    EXPECT_EQ(errors, 0);
}

TEST_F(RoadTest, OffersThatNameTheUnlimitedLivesPassOverThem) {
    // The first name in the order is passed over, so gold_bundle comes first. After that the order
    // is used up and the draw decides, with hint_bundle as the one choice left despite its share
    // of 50 percent.
    SetRemote(R"("IAP_offer_interval": 1, "First_time_offer_order": ["unlimited_stamina_classic", "gold_bundle"],
        "Random_seed_offer": [{"offerId": "unlimited_stamina_classic", "percent": 50},
                              {"offerId": "hint_bundle", "percent": 50}])");
    LaunchToMap();
    std::vector<std::string> offers;
    for (int level = 1; level <= 3; ++level) {
        ASSERT_NO_FATAL_FAILURE(StartLevel());
        ASSERT_NO_FATAL_FAILURE(WinLevel());
        ASSERT_NO_FATAL_FAILURE(LeaveWithoutBonus());
        Run(1);
        // A missing offer is not reported here; it makes the list shorter, and the comparison at
        // the end fails.
        if (!IsShown("PopupOfferPack")) continue;
        offers.push_back(Reported("popup_displayed").back().at("pop_up_name"));
        Press("Close");
    }
    EXPECT_EQ(offers, (std::vector<std::string>{"gold_bundle", "hint_bundle", "hint_bundle"}));
}

TEST_F(RoadTest, RemoteValuesThatWouldCostThePlayerAreSetAside) {
    SetRemote(R"("win_coins_range": [-500, -400], "First_time_offer_order": ["bogus", "bogus2"])");
    LaunchToMap();
    const int gold = PlayerSave().gold;
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    // Taken as sent, the range would have cost the player 400 to 500 gold.
    EXPECT_GE(PlayerSave().gold, gold + 40);
    ASSERT_NO_FATAL_FAILURE(LeaveWithoutBonus());
    EXPECT_GE(PlayerSave().gold, gold + 40);

    Run(1);
    ASSERT_TRUE(IsShown("PopupOfferPack")) << "the built-in draw stands in for the order";
    Press("Buy");
    Run(2);
    const std::vector<nlohmann::json> purchases = Events("store", "purchase");
    ASSERT_EQ(purchases.size(), 1u);
    // An empty product, or the None in the event below, would mean that an unknown offer ID had
    // got as far as the shop.
    EXPECT_NE(purchases[0].at("product"), "");
    EXPECT_TRUE(Reported("buy_iap_pack_None").empty());
}

TEST_F(RoadTest, ANewPlayerWinsThreeLevelsWithEveryOutsideServiceFailing) {
    PatchServices(EveryServiceFaulted("fail").dump());
    Launch();
    WaitFor("PopupMainMenu");
    CheckScreen("title_without_services");
    EXPECT_EQ(PlayerSave().gold, 500);
    Press("Play");
    Run(0.5);
    PlayLevels(3);
    EXPECT_EQ(PlayerSave().levelSaveData.highestLevel, 4);
    EXPECT_GE(PlayerSave().gold, 500 + 3 * 40);
    // A failing service may well be logged, so unlike the undisturbed run this one does not count
    // messages, only exceptions.
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST_F(RoadTest, TheRoadHoldsWithEveryOutsideServiceFailingOrStalled) {
    for (const char* fault : {"fail", "stall"}) {
        SCOPED_TRACE(fault);
        PatchServices(EveryServiceFaulted(fault).dump());
        // There is no game yet in the first round. In the second the old one is quit before
        // SetSave, so nothing that it saves on closing can land on top of the new save.
        if (engine) Quit();
        SetSave(R"("levelSaveData": {"highestLevel": 1})");
        LaunchToMap();
        StartLevel();
        WinLevel();
        Press("Ad");
        // The ad cannot come, and the player must be told so within the time that RunUntil allows
        // instead of being left waiting.
        EXPECT_TRUE(RunUntil([] { return TopCanvas::Instance()->toastText->GetNode().IsActiveInTree(); }));
        LeaveWithoutBonus();
        EXPECT_EQ(PlayerSave().levelSaveData.highestLevel, 2);
    }
}

TEST_F(RoadTest, WithoutLevelFilesTheGameRefusesToStart) {
    const TemporaryFolder assets;
    for (const auto& asset : std::filesystem::directory_iterator(Resources::DefaultFolder())) {
        const std::filesystem::path name = asset.path().filename();
        // Links everything except the level files, so their absence is the one thing that can stop
        // the launch.
        if (name != "LevelTextDesign") std::filesystem::create_symlink(asset, assets.Path() / name);
    }
    settings.assetFolder = assets.Path();
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("level files")));
}

TEST_F(RoadTest, ARunThatBeginsAtTheTableGoesOnFromThere) {
    scene = kPlayScene;
    SetShortLevel(5);
    Launch();
    WaitFor("PopupHowToPlay");
    Press("LetsPlay");
    WinLevel();
    LeaveWithoutBonus();
    EXPECT_TRUE(CanPress("Level6"));
}

TEST_F(RoadTest, LoadingWaitsForTheConfigurationOnlyUpToItsLimit) {
    SetRemote(R"("free_hints": 7)");
    // The fetch is held up for 3 seconds but does answer, so its 7 hints must reach the player.
    PatchServices(R"({"faults": {"remoteConfig.Fetch": 3}})");
    LaunchToTitle();
    EXPECT_EQ(PlayerSave().hintBoosterRemain, 7);
    EXPECT_LT(Time::RealNow(), 9);

    PatchServices(R"({"faults": {"remoteConfig.Fetch": "stall"}})");
    LaunchToTitle();
    // A stalled fetch never answers. The launch has to wait out its limit, beyond 3.5 + 8 = 11.5
    // seconds, and then go on without the configuration.
    EXPECT_GT(Time::RealNow(), 3.5 + 8);
    EXPECT_LT(Time::RealNow(), 15);
}

TEST_F(RoadTest, AnAppOpenAdComesOnLaterLaunchesOnly) {
    AllowForcedAds();
    SetRemote(R"("enableAppOpenAd": true)");
    LaunchToTitle();
    Relaunch();
    // The first launch reached the title without an ad. In this one the ad keeps the game paused,
    // so the menu can come only after it has been watched.
    RunUntil([] { return Application::IsPaused(); });
    EXPECT_FALSE(IsShown("PopupMainMenu"));
    WatchAd();
    WaitFor("PopupMainMenu");
}

TEST_F(RoadTest, APlayerWithoutAdsForEverStartsWithoutAny) {
    AllowForcedAds();
    SetRemote(R"("enableAppOpenAd": true)");
    LaunchToTitle();
    PPrefWrapper::SetInt(NoAdsController::kSaveNoAdsKey, 1);
    // Events add up over launches, so the count is taken before the relaunch and must not have
    // grown after it.
    const int impressions = CountEvents("mediation", "impression");
    Relaunch();
    WaitFor("PopupMainMenu");
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(CountEvents("mediation", "impression"), impressions);
    ImmersiveAdController& nativeAds = *ImmersiveAdController::Instance();
    // Not just unseen: no native ad is held for the app start either.
    EXPECT_EQ(nativeAds.GetAdData(nativeAds.appLoaderId), nullptr);
}

TEST_F(RoadTest, ClosingInMidDealResumesTheSameBoard) {
    LaunchToMap();
    StartLevel();
    DrawCard();
    const nlohmann::json columns = Look().at("piles").at("tableau");

    // The game ends at the table without going home first, so the board has to be kept on this way
    // out too.
    LaunchToTitle();
    EXPECT_TRUE(Shows("PLAY"));
    Press("Play");
    Run(0.5);
    EXPECT_TRUE(Shows("RESUME"));
    Press("Level1");
    WaitForDeal();
    EXPECT_EQ(Look().at("piles").at("tableau"), columns);
    EXPECT_TRUE(Shows("Move all cards to the foundations"));
}

TEST_F(RoadTest, ADrawUndoneAndRedoneScoresNothing) {
    // Two redos, one for each round below.
    SetSave(R"("redoBoosterRemain": 2)");
    LaunchToMap();
    StartLevel();
    for (int round = 1; round <= 2; ++round) {
        DrawCard();
        Press("Undo");
        Run(1);
        Press("Redo");
        Run(1);
        EXPECT_EQ(Solitaire::ScoreManager::Instance()->CurrentScore(), 0) << "round " << round;
        // A draw, its undo and its redo come to one move together, so the total equals the number
        // of the round.
        EXPECT_EQ(Solitaire::StatsManager::Instance()->CurrentMoves(), round);
    }
}

TEST_F(RoadTest, TheSettingsSwitchAndLeadHomeWithTheBoardKept) {
    // Music starts switched off, so that the comparison below can show that the other switch
    // leaves it alone.
    SetSave(R"("settingData": {"isBgmOn": false})");
    LaunchToMap();
    Press("Settings");
    WaitFor("PopupSettings");
    CheckScreen("settings_home");
    EXPECT_FALSE(CanPress("Home"));
    Press("Language");
    Run(0.3);
    CheckScreen("language_picker");
    // Anywhere outside the list closes it.
    Tap({Screen::Size().x / 2, 10});
    Press("Vibration");
    // The whole setting is compared, so a press that changed a neighbouring switch would be
    // noticed.
    EXPECT_EQ(PlayerSave().settingData, (SettingData{.isBgmOn = false, .isSfxOn = true, .isVibrateOn = false}));
    Press("Close");

    StartLevel();
    Press("Settings");
    WaitFor("PopupSettings");
    CheckScreen("settings_table");
    EXPECT_TRUE(Table().IsPaused());
    Press("TableSettings");
    Run(0.6);
    EXPECT_FALSE(CanPress("Home"));
    CheckScreen("settings_pages");
    for (const char* page : {"Gameplay", "Audio", "Statistics"}) {
        Press(page);
        Run(0.6);
        CheckScreen(fmt::format("settings_{}", page));
        Press("Close");
        Run(0.6);
    }
    Press("Close");
    Press("HowToPlay");
    WaitFor("PopupHowToPlay");
    EXPECT_TRUE(Table().IsPaused());
    Press("LetsPlay");
    // The table is freed shortly after the popup closes, not within the press itself.
    Frames(2);
    EXPECT_TRUE(Table().IsFree());
    GoHome();
    EXPECT_TRUE(Shows("RESUME"));
}

TEST_F(RoadTest, ALevelThatCannotBeDealtLeadsBackHome) {
    LaunchToMap();
    StartLevel();
    GoHome();
    // Without the kept board, Level 1 has to be dealt from its text again.
    Prefs::DeleteKey("SAVE_DATA");
    // Taken before the attempts, so the comparison at the end shows that a failed deal costs the
    // player nothing.
    const SaveData before = PlayerSave();

    // Well-formed JSON with the full 52 cards, but the first has the value 14 and the other 51 are
    // one and the same card. Counting the cards is not enough to reject it.
    std::string stranger = R"({"deck": [{"value": 14, "suit": 0})";
    for (int card = 1; card < 52; ++card) stranger += R"(, {"value": 2, "suit": 0})";
    const std::vector<std::optional<std::string>> files{"{", "null", R"({"deck": [{"value": 1, "suit": 0}]})",
                                                        stranger + "]}", std::nullopt};
    // errors lives through all the rounds, so each bad file must add exactly one log line with its
    // name.
    for (int errors = 0; const std::optional<std::string>& file : files) {
        SCOPED_TRACE(file.value_or("no file"));
        auto& texts = LevelController::Instance()->levelFromResourceFolderDict;
        // Erased first, so that the last case, which has no text, leaves no entry at all.
        texts.erase("Level 1");
        if (file) texts["Level 1"] = *file;
        Run(2);
        Press("Play");
        Run(1);
        EXPECT_TRUE(Shows("This level cannot be loaded."));
        // An overlay left active would keep the player from getting back to the map.
        EXPECT_FALSE(TopCanvas::Instance()->overlay->GetNode().IsActiveInTree());
        EXPECT_TRUE(RunUntil([this] { return CanPress("Play"); }, 1));
        EXPECT_EQ(Logged("Classic/Level 1.json"), ++errors);
    }
    EXPECT_EQ(PlayerSave(), before);
}

TEST_F(RoadTest, OnlyATravelCoinDealShowsItsTravelBar) {
    const std::vector<std::pair<EndGameMode, std::string_view>> deals{
        {EndGameMode::Basic, ""},
        {EndGameMode::MoveCardToTarget, R"("cards": {"cardSuit": 4, "cardValue": 1, "count": 1}, "targetZone": 1)"},
        {EndGameMode::TravelCoin,
         R"("coinPlacements": [{"column": 6, "position": [2]}, {"column": 7, "position": [5]}])"}};
    for (const auto& [mode, params] : deals) {
        SCOPED_TRACE(static_cast<int>(mode));
        SetLevel(4, mode, params);
        LaunchToMap();
        StartLevel();
        const Node* bar = Scenes::Root().Find("Travel bar");
        ASSERT_NE(bar, nullptr);
        // The label is there in every deal. Whether it is running is what tells a travel coin deal
        // from the others.
        const Label& count = *bar->GetInChildren<Label>();
        EXPECT_EQ(count.IsRunning(), mode == EndGameMode::TravelCoin);
        if (mode != EndGameMode::TravelCoin) continue;
        // The two placements hold one coin each, hence a total of 2.
        EXPECT_EQ(count.Text(), "0/2");
        Run(3);
        CheckScreen("table_travel_coins");
        WinLevel();
        EXPECT_EQ(count.Text(), "2/2");
    }
}

TEST_F(RoadTest, TheTableAndTheHomeScreenFitEveryScreen) {
    SetLevel(14, EndGameMode::TravelCoin, R"("moveLimit": 37, "coinPlacements": [{"column": 5, "position": [2, 4]}])");
    for (const bool hasBanner : {false, true}) {
        if (hasBanner) AllowForcedAds();
        LaunchToMap();
        for (const glm::ivec2 size : {glm::ivec2(540, 960), {1080, 2400}, {768, 1024}, {1280, 720}}) {
            const std::string name = fmt::format("{}x{}_{}", size.x, size.y, hasBanner ? "banner" : "plain");
            SCOPED_TRACE(name);
            StartLevel();
            // Resized with the cards already on the table, so an existing layout has to adapt. The
            // home screen is then checked at the same size.
            Screen::Resize(size);
            Run(4);
            CheckScreen("table_" + name);
            const Rect screen{{}, size};
            // y grows downwards: the top of a node is min.y and its foot max.y.
            const float barTop = Screen::RectOf(*Table().bottomBar).min.y;
            const float bannerFoot = Screen::RectOf(*Scenes::Root().Find("Level banner")).max.y;
            const Rect cards = Screen::RectOf(*Scenes::Root().Find("Card area"));
            // The cards must lie wholly between the banner and the bottom bar, with one unit of
            // slack for rounding.
            EXPECT_EQ(cards.Intersection({{0, bannerFoot}, {size.x, barTop + 1}}), cards);
            // A coin deal keeps the travel bar beneath the cards.
            const float roomFoot = Screen::RectOf(*Table().mainSceneHolder->Find("Travel bar")->Find("Coins")).min.y;
            EXPECT_LT(cards.max.y, roomFoot);
            // One direction is enough, because the cards keep their proportions and the tighter
            // side sets their size. In a room 540 wide, cards 480 wide fill 0.89 of it and pass,
            // however much height is left.
            const Vec2 shareOfRoom = cards.Size() / Vec2(size.x, roomFoot - bannerFoot);
            EXPECT_GT(std::max(shareOfRoom.x, shareOfRoom.y), 0.85f);
            // The bar is lifted off the foot of the screen exactly when the ad banner needs that
            // room.
            EXPECT_EQ(Screen::RectOf(*Table().bottomBar).max.y < screen.max.y - 1, hasBanner);

            GoHome();
            Run(2.5);
            CheckScreen("home_" + name);
            for (const char* button : {"Play", "Shop", "Theme", "Settings", "Level14", "Lives"}) {
                EXPECT_TRUE(CanPress(button)) << button;
            }
        }
    }
}

}  // namespace

}  // namespace frellow

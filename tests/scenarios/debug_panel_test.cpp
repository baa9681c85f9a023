/*
 * Drives the debug panel as a tester would: launches the game to the map, opens the panel with
 * taps, runs options by name through Act and Set, then reads the effect back from the save, the
 * log, the labels on screen or the live singletons. Settings, saves and service patches go in
 * before the launch that is to read them. The early tests take one group of options in depth. The
 * parameterized test at the end walks the whole option table twice, from the home screen and from
 * a deal, and relaunches when an action has led elsewhere.
 */
#include <functional>
#include <map>
#include <set>

#include "debug/cheats/popup_cheat.h"
#include "debug/options/debug_options.h"
#include "economy/no_ads/no_ads_controller.h"
#include "engine/files/prefs.h"
#include "engine/graphics/screen.h"
#include "engine/ui/inspect.h"
#include "flow/levels/level_controller.h"
#include "flow/levels/level_manager.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/fb_utils.h"
#include "foundation/locale/localization_manager.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "offers/library/flow/offer_source_state_store.h"
#include "platform/build_info.h"
#include "platform/device/device.h"
#include "platform/device/time_source.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/firebase_manager.h"
#include "solitaire/cards/card.h"
#include "solitaire/settings/stats_manager.h"
#include "tests/offers/game/support/offers_test.h"
#include "tests/scenarios/support/debug_test.h"

namespace frellow {
namespace {

using DebugPanelTest = DebugTest;

TEST_F(DebugPanelTest, OpensOnFiveQuickTapsAndTheEntryCode) {
    LaunchToMap();
    // The switch comes from the remote configuration. While it is 0, five quick taps must do
    // nothing, nor may they be carried over to the taps made after it turns 1.
    GameConfigController::Instance()->Cheat_button = 0;
    TapDebugButton(5);
    EXPECT_FALSE(IsPanelOpen()) << "before the remote configuration";

    GameConfigController::Instance()->Cheat_button = 1;
    TapDebugButton(4);
    // The pause outlasts the window for quick taps, so the first four are forgotten. Eight taps
    // have been made by the next check, yet only four count; the single tap after it makes five
    // and opens the panel.
    Run(2.1);
    TapDebugButton(4);
    EXPECT_FALSE(IsPanelOpen()) << "too slow";
    TapDebugButton(1);
    ASSERT_TRUE(IsPanelOpen());
    // The open panel must block the game beneath it, so the home screen's button can't be pressed
    // through it.
    EXPECT_FALSE(CanPress("Play"));
    Press("Close");
    // Opening uses up the count. If the five earlier taps still counted, this one would open the
    // panel again at once.
    TapDebugButton(1);
    EXPECT_FALSE(IsPanelOpen()) << "a sixth tap";

    // Lets the stray sixth tap expire, so that the next five are counted from zero.
    Run(2.1);
    TapDebugButton(5);
    Do("type 1234");
    Press("Unlock");
    Frames(4);
    // A wrong code leaves the options locked but the entry field usable: the right code is typed
    // next without reopening the panel.
    EXPECT_FALSE(CanPress("Cheat"));
    KeepPicture("debug_entry_code");
    Do("type 5907");
    Press("Unlock");
    Frames(2);
    EXPECT_TRUE(CanPress("Cheat"));
}

TEST_F(DebugPanelTest, ListsEveryOptionInAnyWindowAndADragPressesNothing) {
    LaunchToMap();
    OpenPanel();
    // A copy, not a reference: the save is compared with it after all the scrolling to prove that
    // no option was triggered on the way.
    const SaveData before = PlayerSave();
    // The exact size of the option table. Adding or removing an option means changing this number;
    // the assertion stops the test before it walks a table of another size.
    ASSERT_EQ(DebugOptions::Current().Options().size(), 72u);
    // A portrait, a wide and a very small window. The widths differ, which keeps the picture names
    // apart, since only the width and the category go into them.
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1280, 600), glm::ivec2(240, 420)}) {
        Screen::Resize(size);
        Frames(3);
        for (const Option& option : DebugOptions::Current().Options()) {
            Reveal(option);
            EXPECT_TRUE(Shows(option.Title())) << option.name << " at width " << size.x;
            for (const Inspect::LabelInfo& label : Inspect::Labels()) {
                EXPECT_FALSE(label.hasMissingGlyphs) << label.text;
            }
            KeepPicture(fmt::format("debug_{}_{}", size.x, option.category));
        }
    }
    EXPECT_EQ(PlayerSave(), before);
    // Cheat actions log with this prefix, so a count of zero shows that dragging over their
    // buttons ran none that logs.
    EXPECT_EQ(Logged("[QA]"), 0);
}

TEST_F(DebugPanelTest, GrantsAndSwitches) {
    LaunchToMap();
    const SaveData before = PlayerSave();
    Act("AddGold");
    Act("AddBooster");
    EXPECT_EQ(PlayerSave().gold, before.gold + 2000);
    EXPECT_EQ(PlayerSave().restartBoosterRemain, before.restartBoosterRemain + 3);
    // Set fills in the value and SetGold applies it as an absolute amount: the result is 77, not
    // the earlier gold plus 77.
    Set("Gold", 77);
    Act("SetGold");
    EXPECT_EQ(PlayerSave().gold, 77);

    // Ads are switched off in two places, a stored flag and a list of bought packs. ReAddAds must
    // clear both, yet keep purchases that have nothing to do with ads, here "other".
    PPrefWrapper::SetInt(NoAdsController::kSaveNoAdsKey, 1);
    PlayerSave().purchasedPackId = {"grandel.no.ads", "other"};
    Act("ReAddAds");
    EXPECT_FALSE(NoAdsController::IsNoAds());
    EXPECT_EQ(PlayerSave().purchasedPackId, std::vector<std::string>{"other"});

    Act("UseLocalTime");
    OpenPanel();
    EXPECT_TRUE(Shows("Using Local Time"));
    Reveal("NoAdRemainTime");
    // The remaining time is expected as minus the present time in seconds, the value that an end
    // time of zero gives. The clock counts in milliseconds, hence the division by 1000.
    EXPECT_TRUE(Shows(fmt::format("-{}", DateTimeHelper::Instance()->GetTimeNowAsTimeStamp() / 1000)));
    Act("LogFid");
    // The identifier arrives some frames after the request, so the test waits for the log line
    // instead of checking at once.
    EXPECT_TRUE(RunUntil([this] { return Logged("Analytics App Instance ID: sandbox") == 1; }));
}

TEST_F(DebugPanelTest, DrivesTheInterstitialCooldown) {
    SetRemote(R"("inter_cooldown_schedule": [{"from_day": 2, "levels":
                     [{"from_level": 30, "initial_cooldown": 11, "regular_cooldown": 22}]}])");
    LaunchToMap();
    // Each pair is the day asked for and the day expected. A day of 2 is taken as it is, while -3
    // is held at 0. The log line repeats the day as the game computes it afterwards, which checks
    // the round trip.
    for (const auto& [asked, day] : {std::pair(2, 2), std::pair(-3, 0)}) {
        Set("InterCooldownDay", asked);
        Act("ApplyInterCooldownDay");
        EXPECT_EQ(Logged(fmt::format("day={0}, thực tế GetLifetimeDay()={0} OK", day)), 1);
    }
    // The first day is stored as a moment at noon, not at the present hour.
    EXPECT_EQ(DateTimeHelper::Instance()->TimeStampToReferenceTime(PlayerSave().day0).Format("HH:mm"), "12:00");
    // Negative levels are held at 0 in the same way as negative days.
    Set("InterCooldownLevel", -1);
    Act("ApplyInterCooldownLevel");
    EXPECT_EQ(FBUtils::GetClassicLevel(), 0);

    Act("DumpInterCooldownMatrix");
    EXPECT_EQ(Logged("[QA] MATRIX schedule = [day>=2: (lv>=30 init=11 reg=22)] "), 1);
    // The rule begins at day 2 and level 30, so the level 30 cell reads 11/22 only for the days
    // from 2 on; the dump holds four such cells.
    EXPECT_EQ(Logged("| lv30: 11/22"), 4);
    Act("SimulateAdOnScreen15s");
    // Checks either side of the 15 seconds: no end after 14, exactly one after 16.
    Run(14);
    EXPECT_EQ(Logged("SimulateAdOnScreen15s END"), 0);
    Run(2);
    EXPECT_EQ(Logged("SimulateAdOnScreen15s END"), 1);

    OpenPanel();
    Press("Log");
    Frames(4);
    EXPECT_TRUE(Shows("SimulateAdOnScreen15s END"));
    KeepPicture("debug_log");
}

TEST_F(DebugPanelTest, JumpsToAnyLevelAndSkipsOneWithANewDeal) {
    LaunchToMap();
    // Neither a negative level nor a very high one is clamped or refused. Level 12 comes last
    // because the steps below build on it: the skip must lead to 13, and TargetLevel still holds
    // 12 at the end.
    for (const int level : {-5, 20'000, 12}) {
        Set("TargetLevel", level);
        Act("GoToLevel");
        WaitForDeal();
        EXPECT_EQ(LevelController::Instance()->currentLevel, level);
        EXPECT_FALSE(IsShown("PopupMainMenu"));
    }
    // Makes a move and saves the deal, so that there is progress which the skip could wrongly
    // resume. The zero move count below shows that level 13 starts afresh.
    DrawCard();
    Table().CheckAndSave();
    Act("SkipLevel");
    WaitForDeal();
    EXPECT_TRUE(Shows("Level 13"));
    EXPECT_EQ(Solitaire::StatsManager::Instance()->CurrentMoves(), 0);

    // In test mode GoToLevel looks for a scene named after the level instead of dealing. None
    // exists for level 12, so the action must report it on screen and in the log.
    GameConfigController::SetTestMode(true);
    // Holds on to the table as it is before the failed jump. The reference is tested again a
    // second later, when it would read as empty had the table been destroyed.
    const Ref<Solitaire::GameManager> table = Table();
    Act("GoToLevel");
    EXPECT_TRUE(Shows("There is no scene \"Level 12\"."));
    EXPECT_EQ(Logged("There is no scene 'Level 12'."), 1);
    Run(1);
    EXPECT_TRUE(table);
}

TEST_F(DebugPanelTest, RunsALimitDownHoweverOftenItIsAsked) {
    SetLevel(5, EndGameMode::Basic, R"("timeLimit": 300)");
    LaunchToMap();
    StartLevel();
    // Asked twice on purpose. The clock is set to ten seconds before the limit, 300 - 10 = 290,
    // and not moved on by an amount, so the second call gives 290 again.
    for (int time = 0; time < 2; ++time) {
        Act("TimeOut");
        EXPECT_EQ(Table().GetCurrentTime(), 290);
    }
    // Swaps the time limit for a move limit on the running deal, so that MoveOut has something to
    // work on. It leaves one move: 40 - 1 = 39, however often it is asked.
    Table().Goal().goal.params.timeLimit = 0;
    Table().Goal().goal.params.moveLimit = 40;
    for (int time = 0; time < 2; ++time) {
        Act("MoveOut");
        EXPECT_EQ(Solitaire::StatsManager::Instance()->CurrentMoves(), 39);
    }
    Table().Goal().goal.params.moveLimit = 0;
    Act("LoadNearWin2");
    // The near-win deal is built over several frames, so its stock can be examined only once the
    // table is initialized.
    ASSERT_TRUE(RunUntil([] { return Table().IsInit(); }));
    EXPECT_TRUE(Table().CheckCompleteAllStock());
}

TEST_F(DebugPanelTest, DealsADownloadedLevelOnlyWhenItIsADeck) {
    // Two ways to fail. First the request itself fails; then the fault is lifted with null and the
    // download succeeds, but its text is no deck. Both must end with the same message, back on the
    // home screen.
    for (const char* patch : {R"({"faults": {"testLevel": "fail"}})",
                              R"({"faults": {"testLevel": null}, "testLevel": {"text": "a\tb"}})"}) {
        PatchServices(patch);
        LaunchToMap();
        Act("FetchNewTestLevelJson");
        EXPECT_TRUE(RunUntil([this] { return Shows("Fetch failed!"); })) << patch;
        // A failed fetch may leave neither the test level switched on, which would affect the next
        // deal, nor the loading popup on screen.
        EXPECT_FALSE(LevelManager::Instance()->useTestLevelJson || IsShown("PopupLoading"));
        EXPECT_TRUE(IsShown("PopupMainMenu"));
    }
    PatchServices(R"({"testLevel": null})");
    LaunchToMap();
    StartLevel();
    // Identifies a deal by the top cards of the columns, joined in order. It reads a top card from
    // each column, so it is meant for a fresh deal, where none is empty.
    const auto topCards = [] {
        std::string faces;
        for (const auto& column : Table().GetTableauSnapManagers()) faces += column->GetTopCard()->ToString();
        return faces;
    };
    const std::string ownDeal = topCards();
    Act("FetchNewTestLevelJson");
    WaitForDeal();
    EXPECT_NE(topCards(), ownDeal);
}

TEST_F(DebugPanelTest, RestartGameComesBackToAHomeScreenThatWorks) {
    AllowForcedAds();
    SetShortLevel(1);
    LaunchToMap();
    Act("RemoveRvAds");
    Act("AddGold");
    // Read after the grant, so the later comparison shows that the added gold survives both
    // restarts.
    const int gold = PlayerSave().gold;
    // Restarts from the home screen first, then from a deal that is begun on the home screen the
    // first restart led to.
    for (const bool isAtTable : {false, true}) {
        if (isAtTable) StartLevel();
        Act("RestartGame");
        // The menu must be gone right after the action. Otherwise the wait below could be
        // satisfied by the old menu, before any restart.
        EXPECT_FALSE(IsShown("PopupMainMenu"));
        WaitFor("PopupMainMenu");
        PressWhenReady("Play");
        Run(1);
        CheckScreen("restarted");
    }
    EXPECT_TRUE(GameConfigController::Instance()->fetchCompleted);
    EXPECT_TRUE(PopupCheat::IsSkipRv() && AdHelper::RVAvailable());
    EXPECT_EQ(PlayerSave().gold, gold);
    StartLevel();
    EXPECT_TRUE(CanPress("BannerAd"));
    WinLevel();
}

TEST_F(DebugPanelTest, AQaBuildFiresEachPartnersRewardAndResetsTheOffers) {
    namespace SourceState = Talvex::ExternalOffers::Flow::OfferSourceStateStore;
    constexpr int kGoldOfAllThree = 1000 + 500 + 800;
    // Opens the panel, waits for the text beside the option and closes the panel again whatever
    // the outcome, so that the next action starts from the uncovered game.
    const auto panelShows = [this](std::string_view option, std::string_view text) {
        OpenPanel();
        Reveal(option);
        const bool isShown = RunUntil([&] { return Shows(text); });
        Press("Close");
        return isShown;
    };
    PatchServices(ShowcaseOffers());
    LaunchToMap();
    // Set after the launch and before the first reward is fired, for this run of the game.
    RunLocal<BuildInfo>().version = "9999.1";
    const int gold = PlayerSave().gold;
    for (const auto& [action, offer] :
         {std::pair("FireVybsSignUpReward", "vybs.sign_up"), std::pair("FireFluentInstallReward", "fluent.install"),
          std::pair("FireAlmediaLinkAccountReward", "almedia.link_account")}) {
        Act(action);
        EXPECT_TRUE(panelShows("ExternalOffersQaCallbackStatus", fmt::format("{}: HTTP 200, result=Success", offer)));
    }

    // The rewards come with the next fetch.
    Act("RestartGame");
    WaitFor("PopupMainMenu");
    PressWhenReady("Play");
    // Collects one reward per pass until the ledger has none left for this device. HasFailure ends
    // the loop when a press fails; without it a missing button would keep the loop going for ever.
    while (!Use<SandboxOffers>().ledger.Unclaimed("sandbox-device").empty() && !HasFailure()) {
        PressWhenReady("Collect");
        Run(1);
    }
    EXPECT_EQ(PlayerSave().gold, gold + kGoldOfAllThree);
    EXPECT_TRUE(panelShows("ExternalOffersQaLocalState", "Vybs reward=1 | Fluent reward=1 | Almedia reward=1"));

    // Marks one popup as seen first, so that the reset has something to clear besides the reward
    // counts.
    SourceState::SetHasSeenPopup("fluent", true);
    Act("ResetExternalOffersLocalState");
    // Ends the process and launches again, so the checks read what was stored and not what was
    // left in memory.
    Kill();
    LaunchToMap();
    EXPECT_TRUE(panelShows("ExternalOffersQaLocalState", "Vybs reward=0 | Fluent reward=0 | Almedia reward=0"));
    EXPECT_FALSE(SourceState::GetHasSeenPopup("fluent"));
    // Resetting the local state neither takes the gold back nor pays the rewards a second time.
    EXPECT_EQ(PlayerSave().gold, gold + kGoldOfAllThree);
}

/// Whether the tester stands at the table.
class EveryActionTest : public DebugTest, public testing::WithParamInterface<bool> {
protected:
    bool IsAtTable() const { return GetParam(); }
};

// The fixture fails on any exception that the frame loop catches. What an action leaves that can be seen at once is
// checked here, in either place; the others are followed further by the tests above.
TEST_P(EveryActionTest, DoesWhatItsRowSaysOnTheHomeScreenAndAtTheTable) {
    using namespace LocalizationManager;
    // Actions that answer in the log, with the start of their line. The loop compares counts
    // before and after the action, because an earlier action may have written the same text.
    const std::map<std::string_view, std::string_view> answers = {
        {"DumpInterCooldownState", "[QA] schedule = "},
        {"ResetInterCooldownSession", "[QA] ResetInterCooldownSession (giả lập cold start)"},
        {"ForceInterCooldownComplete", "[QA] ForceInterCooldownComplete -> "},
        {"SimulateAdCompleted", "[QA] SimulateAdCompleted (INT hoặc RV hoàn thành)"},
        {"SimulateBackground30s", "[QA] SimulateBackground30s BEGIN "},
        {"ShowDebugRemoteConfigFetchCompleted", "Config fetch completed True"},
        {"SendExternalOffersLog", "QA export requested."},
    };
    // Actions with a state that can be read back, each checked 1.5 seconds after the action. An
    // action in neither table is still run and must raise no exception.
    const std::map<std::string_view, std::function<bool()>> effects = {
        {"SetRussian", [] { return CurrentLocaleCode() == "ru"; }},
        {"ApplyDeviceLocale", [] { return CurrentLocaleCode() == DetectDeviceLocale(); }},
        {"ClearSavedLocale_RestartToDetect", [] { return !IsUserChosen(); }},
        {"Simulate_EnglishOnly_True", [] { return RemoteDecisionApplied() && IsEnglishOnly(); }},
        {"Simulate_EnglishOnly_False", [] { return RemoteDecisionApplied() && !IsEnglishOnly(); }},
        {"GetAdjustID",
         [] {
             const std::string& id = FirebaseManager::Instance()->AdjustId;
             return !id.empty() && Use<Device>().Clipboard() == id;
         }},
        {"UseServerTime", [] { return !TimeSource::UsesLocalTime(); }},
        {"LoadNearWin", [this] { return !IsAtTable() || Table().GetFoundationSum() > 0; }},
        {"AddStamina", [] { return Lives() == 9999 && !IsShown("PopupMainMenu"); }},
        {"ShowPopupNoads", [] { return IsShown("PopupNoAds"); }},
        {"ShowMaxDebugger", [this] { return CountEvents("mediation", "debugger") == 1; }},
        {"RemoveRvAds", [] { return PopupCheat::IsSkipRv(); }},
        {"CheatDay0", [] { return PlayerSave().day0 == 1; }},
        {"ShowPopupUpdate", [] { return IsShown("PopupUpdate"); }},
        {"ShowMainMenu", [] { return IsShown("PopupMainMenu"); }},
        {"HideMainMenu", [] { return !IsShown("PopupMainMenu"); }},
        {"ForceShowMistplay", [] { return MistplayController::HexEnabled(); }},
    };
    // Away from a deal these must change nothing.
    const std::set<std::string_view> atTheTable = {"LoadNearWin", "LoadNearWin2", "TimeOut", "MoveOut"};

    SetSave(R"("showedTutorialStuck_Hint": true, "showedTutorialStuck_Shuffle": true)");
    const auto start = [this] {
        LaunchToMap();
        if (IsAtTable()) StartLevel();
    };
    start();
    for (std::size_t index = 0; index < DebugOptions::Current().Options().size(); ++index) {
        // Copied, and looked up again by index on each pass, so the loop holds no reference into
        // the list while an action or a relaunch replaces the game around it.
        const Option option = DebugOptions::Current().Options()[index];
        // Skips options that hold a value or a text, which can't be run.
        if (!std::holds_alternative<Action>(option.member)) continue;
        SCOPED_TRACE(option.name);
        const auto answer = answers.find(option.name);
        const int answered = answer == answers.end() ? 0 : Logged(answer->second);
        const SaveData before = PlayerSave();

        Act(option.name);
        Run(1.5);
        ASSERT_EQ(Log::ExceptionCount(), 0);
        if (answer != answers.end()) {
            EXPECT_GT(Logged(answer->second), answered);
        }
        if (const auto effect = effects.find(option.name); effect != effects.end()) {
            EXPECT_TRUE(effect->second());
        }
        if (!IsAtTable() && atTheTable.contains(option.name)) {
            EXPECT_EQ(PlayerSave(), before);
        }

        // The next action needs the debug button within reach and the right place: the menu shown
        // when testing the home screen, hidden when testing the table. The inequality covers both
        // cases; anything else, such as a popup left open, leads to a relaunch.
        const bool isInPlace = CanPress("Debug") && IsShown("PopupMainMenu") != IsAtTable();
        if (!isInPlace) start();
    }
}

// Runs the walk with false for the home screen and with true for the table.
INSTANTIATE_TEST_SUITE_P(Debug, EveryActionTest, testing::Bool());

}  // namespace
}  // namespace frellow

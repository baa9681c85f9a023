/*
 * Plays through the cheats as a tester would, from the settings popup to the pin, the level jump,
 * the test mode and the card harness. Whether the build counts as a test build is fixed at launch,
 * so a test chooses it first. The checks look at both sides: what the right pin unlocks, and what
 * a wrong pin or a player's build must leave untouched.
 */
#include "debug/cheats/cheat_level.h"
#include "debug/cheats/popup_cheat.h"
#include "engine/files/prefs.h"
#include "engine/input/input.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/game_constant.h"
#include "platform/build_info.h"
#include "services/ads/ad_helper.h"
#include "solitaire/cards/card.h"
#include "tests/scenarios/support/debug_test.h"

namespace frellow {
namespace {

class CheatsTest : public DebugTest {
protected:
    void Assemble() override {
        // Set before the base Assemble, so that whatever is assembled there already finds the
        // right kind of build.
        RunLocal<BuildInfo>().isTestBuild = isTestBuild;
        DebugTest::Assemble();
    }

    void OpenCheats() {
        PressWhenReady("Settings");
        WaitFor("PopupSettings");
        Press("Cheats");
        WaitFor("PopupCheat");
    }

    bool isTestBuild = true;
};

TEST_F(CheatsTest, APlayersBuildHasNoWayToThem) {
    isTestBuild = false;
    LaunchToMap();
    StartLevel();
    EXPECT_FALSE(CanPress("NearWin"));
    Press("Settings");
    WaitFor("PopupSettings");
    EXPECT_FALSE(CanPress("Cheats"));

    bool isRewarded = false;
    PopupCheat::SetSkipRv();
    AdHelper::ShowReward([&isRewarded] { isRewarded = true; }, "test");
    // No frame runs between the call and this check, so the reward has to be given during
    // ShowReward itself.
    EXPECT_TRUE(isRewarded);
}

TEST_F(CheatsTest, AWrongPinChangesNothing) {
    // Sets another pin than the one typed below, which the next test uses as the right one.
    PatchServices(R"({"settings": {"debug.cheatPin": "2468"}})");
    LaunchToMap();
    const SaveData before = PlayerSave();
    OpenCheats();
    Fill("Pin", "5907");
    Press("ConfirmPassword");
    EXPECT_FALSE(CanPress("Confirm"));
    CheckScreen("cheats_locked");
    Press("RemoveRvAds");
    // The popup is opened again because pressing a cheat closes it, even while it is locked.
    OpenCheats();
    Press("ActiveTestMode");
    EXPECT_FALSE(IsShown("PopupCheat") || PopupCheat::IsSkipRv() || GameConfigController::isTestMode());
    EXPECT_EQ(PlayerSave(), before);
}

TEST_F(CheatsTest, TheRightPinJumpsLevelsAndSwitchesTestMode) {
    // The player has reached level 3, so the level 1 found after an empty Confirm shows that the
    // jump took place.
    SetSave(R"("levelSaveData": {"highestLevel": 3})");
    LaunchToMap();
    OpenCheats();
    Fill("Pin", "5907");
    Press("ConfirmPassword");
    Frames(2);
    CheckScreen("cheats_unlocked");
    const int lives = Lives();
    Press("Confirm");
    EXPECT_EQ(FBUtils::GetClassicLevel(), 1) << "no number was typed";
    // The home screen has no deal that a restart could cost a life for.
    Run(1);
    EXPECT_TRUE(IsShown("PopupMainMenu") && !IsShown("PopupWarningExit"));
    EXPECT_EQ(Lives(), lives);

    StartLevel();
    OpenCheats();
    Fill("Level", "7");
    Press("Confirm");
    WaitFor("PopupWarningExit");
    // The level has already changed while the warning is still open; closing the warning does not
    // take it back.
    EXPECT_EQ(FBUtils::GetClassicLevel(), 7);
    Press("Close");

    OpenCheats();
    Press("RemoveRvAds");
    EXPECT_TRUE(PopupCheat::IsSkipRv());
    OpenCheats();
    Press("ActiveTestMode");
    WaitForDeal();
    EXPECT_TRUE(Shows("FPS") && Shows("Level 7"));

    OpenPanel();
    ASSERT_TRUE(IsPanelOpen()) << "three taps in a test build";
    Press("Close");
    for (int tap = 0; tap < 5; ++tap) Press("NearWin");
    Run(5);
    EXPECT_GT(Table().GetFoundationSum(), 0);
}

TEST_F(CheatsTest, TheHarnessFlipsItsCardsAndStoresNoBoard) {
    scene = "Harness";
    Launch();
    const auto countFaceUp = [] {
        // Counts the cards for which IsFaceDown gives false, that is, those lying face up.
        return std::ranges::count(Scenes::FindAll<Solitaire::Card>(), false, &Solitaire::Card::IsFaceDown);
    };
    Run(1);
    EXPECT_EQ(countFaceUp(), 1);
    Press("FlipCardTest");
    Press("Animate");
    Press("SimulateAutoWin");
    Run(4.2);
    EXPECT_EQ(countFaceUp(), 3);
    // The 4.2 seconds have to end while the automatic win is still going on.
    EXPECT_TRUE(Table().IsDoingAutoWin());
    EXPECT_TRUE(Scenes::Root().Find("Fan")->Get<Animator>()->IsPlaying());
    CheckScreen("harness");

    // An empty scene, registered so that Go has something to load under this name.
    Scenes::Register("Level 27", [] {});
    Fill("Level", "x");
    Press("Go");
    // The letter does not change the level, which stays at 2. It is then deleted, and the 7 typed
    // behind the 2 that is left makes 27.
    EXPECT_EQ(CheatLevel::currentLevel(), 2);
    Press("Level");
    Input::PushKey(Key::Backspace);
    Frames();
    Fill("Level", "7");
    Press("Go");
    Frames(2);
    EXPECT_EQ(Scenes::Current(), "Level 27");
    Quit();
    Launch();
    // Playing in the harness and quitting must leave no saved game, not even after the next
    // launch.
    EXPECT_FALSE(Prefs::HasKey(GameConstant::SAVE_DATA));
}

}  // namespace
}  // namespace frellow

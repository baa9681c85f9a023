/*
 * Plays levels through to their end and checks what the player gains or loses there: gold, lives,
 * tickets, reported events and the popups on the way. WinTest and FailTest first write level,
 * remote config and save, then launch and start the level, since those settings have to be in
 * place when the game comes up. From there a test presses buttons by name, lets game time pass
 * with Run() or WaitFor(), and reads the save and the event log. The parameterized suites repeat
 * one scenario over screen sizes, service setups or the popups that take payment.
 */
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/files/files.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/screen.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/inspect.h"
#include "flow/camera/screen_capture_script.h"
#include "flow/hud/game_play_canvas.h"
#include "flow/win/roulette.h"
#include "foundation/config/game_config_controller.h"
#include "solitaire/celebration/win_anim.h"
#include "solitaire/saves/save_manager.h"
#include "tests/scenarios/support/game_test.h"
#include "tests/solitaire/support/boards.h"
#include "tests/solitaire/support/player/table_player.h"
#include "ui/popups/shown_popups.h"

namespace frellow {
namespace {

class WinTest : public GameTest {
protected:
    // Fixes the numbers the tests count on: the range [40, 40] makes every win worth exactly 40
    // coins, and the player owns one ticket. Remote values that a test needs besides these are set
    // before this call, because it launches the game.
    void Win(int level) {
        SetShortLevel(level);
        SetRemote(R"("win_coins_range": [40, 40], "IAP_offer_interval": 0, "ads_ticket_default": 1)");
        LaunchToMap();
        StartLevel();
        WinLevel();
    }

    /// Stops the roulette on its best segment.
    void PressOnFive(std::string_view button) {
        // The roulette keeps moving, so the press has to follow in the very moment that the label
        // reads x5. With 40 coins that makes 200.
        ASSERT_TRUE(RunUntil([this] { return Shows("Claim x5"); }));
        Press(button);
    }
};

TEST_F(WinTest, AnAdMultipliesTheRewardOnceAndSparesTheInterstitial) {
    AllowForcedAds();
    Win(14);
    Run(3);
    CheckScreen("win");
    PressOnFive("Ad");
    // These three presses come while the first one is already being served and must change
    // nothing. A second payment would show below as gold other than 700, or as a spent ticket.
    Press("Ad");
    Press("Ticket");
    Press("NoThanks");
    WatchAd();
    EXPECT_TRUE(Shows("+200"));
    WaitFor("PopupMainMenu");
    Run(5);
    EXPECT_EQ(PlayerSave().gold, 500 + 200);
    EXPECT_EQ(PlayerSave().adsTicket, 1);
    // One visit to the home screen comes from the launch and one from the return after the win. A
    // third would mean that the popup was left twice.
    EXPECT_EQ(Reported("enter_home_screen").size(), 2u);
    EXPECT_TRUE(Shows("700"));
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(WinTest, AnAdClosedEarlyPaysNothingAndATicketStillCan) {
    Win(14);
    Run(0.3);
    PressOnFive("Ad");
    CloseAdEarly();
    // The plain 40 coins are already in the save at this point, before any bonus: 500 + 40.
    EXPECT_EQ(PlayerSave().gold, 540);
    // The segment stays chosen after the failed ad, so the ticket needs no new stop. The ticket is
    // taken between 1.7 s and 2 s after the press, and only then does gold rise from 540 to 700,
    // which is 500 + 5 * 40 and not 540 + 200.
    Press("Ticket");
    Run(1.7);
    EXPECT_EQ(PlayerSave().adsTicket, 1);
    Run(0.3);
    EXPECT_EQ(PlayerSave().adsTicket, 0);
    EXPECT_EQ(PlayerSave().gold, 700);
}

TEST_F(WinTest, NoThanksPassesTheInterstitial) {
    AllowForcedAds();
    SetRemote(R"("immersive_LevelEnd_Interval": 0)");
    Win(14);
    RunUntil([this] { return CanPress("NoThanks"); });
    CheckScreen("win_with_native_ad");
    Press("NoThanks");
    // This ad is the interstitial that follows the refusal. It pays nothing, so gold stays at 500
    // + 40.
    WatchAd();
    WaitFor("PopupMainMenu");
    EXPECT_EQ(PlayerSave().gold, 540);
}

TEST_F(WinTest, AMilestoneOffersItsAces) {
    // Makes level 4 itself the milestone, so that winning it fills the progress to 100% and the
    // popup with the Cat Aces comes next.
    SetRemote(R"("progressReward": [{"level": 4, "cardTypeAsString": "Cat"}])");
    Win(4);
    Run(1);
    EXPECT_TRUE(Shows("100%"));
    PressWhenReady("NoThanks");
    WaitFor("PopupUnlockNewAceCard");
    CheckScreen("unlock_aces");
    Press("Ad");
    WatchAd();
    WaitFor("PopupReceiveReward");
    Run(1);
    CheckScreen("aces_received");
    Tap(Vec2(270, 800));
    WaitFor("PopupMainMenu");
    // The Aces are not just owned but in use at once.
    EXPECT_EQ(PlayerSave().currentAceCard, AceCardType::Cat);
}

TEST_F(WinTest, TheRouletteComesAsLatePastTheLastMilestoneAsBeforeIt) {
    // The last set of Aces comes at level 80.
    for (const int level : {4, 90}) {
        SCOPED_TRACE(level);
        SetShortLevel(level);
        LaunchToMap();
        StartLevel();
        ASSERT_TRUE(Solitaire::TablePlayer([this] { Frames(); }).Win());
        ASSERT_TRUE(RunUntil([] { return IsShown("PopupWin"); }));
        // For both levels the button has to open between 0.75 s and 0.85 s after the popup shows.
        // Level 90 has no milestone ahead and so shows no percentage, but the missing progress
        // must not shorten or lengthen the wait.
        Run(0.75);
        EXPECT_FALSE(CanPress("Ad"));
        Run(0.1);
        EXPECT_TRUE(CanPress("Ad"));
        EXPECT_EQ(Shows("%"), level == 4);
        // The next pass launches the game again, so this one has to be ended first.
        Quit();
    }
}

TEST_F(WinTest, TheRatingPromptLeadsAHappyPlayerToTheStore) {
    // With the in-app review made to fail, the rating has to fall back on opening the store page,
    // which the test can see as a URL.
    PatchServices(R"({"faults": {"review.Launch": "fail"}})");
    Win(9);
    LeaveWithoutBonus();
    ASSERT_TRUE(IsShown("PopupRating"));
    EXPECT_FALSE(CanPress("MaybeLater"));
    Press("Star4");
    Run(0.5);
    CheckScreen("rating");
    Press("Rate");
    Run(1);
    EXPECT_TRUE(PlayerSave().askedRating);
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_TRUE(OpenedUrls()[0].starts_with("market://details?id="));
}

TEST_F(WinTest, ShareSavesAPictureOfTheWonTable) {
    Launch();
    Renderer::RequireForCaptures();
    SetShortLevel(3);
    WaitFor("PopupMainMenu");
    Press("Play");
    EXPECT_FALSE(CanPress("Share"));
    Run(0.5);
    StartLevel();

    // The last card is still large from the hand when the deal is won, and the cards leave the table soon after.
    // This celebration leaves them there long enough for a picture of the table at rest to compare with.
    RunLocal<Solitaire::WinAnimPool>().randomWinAnim = {Solitaire::WinAnim::Default};
    std::optional<glm::ivec2> shared;
    // Runs after each step of the player and keeps the size of the first screenshot that appears,
    // since that is the one taken as the deal is won.
    const auto frame = [&] {
        Frames();
        if (!shared && ScreenCaptureScript::GetCurrentLevelScreenShot()) {
            shared = ScreenCaptureScript::GetCurrentLevelScreenShot().texture->Size();
        }
    };
    ASSERT_TRUE(Solitaire::TablePlayer(frame).Win());
    Run(0.3);
    const Sprite atRest = GamePlayCanvas::Instance()->screenCapture->Capture();
    // An empty optional equals no size, so this also fails when no screenshot was taken during
    // play.
    EXPECT_EQ(shared, atRest.texture->Size());
    WaitFor("PopupWin");

    LeaveWithoutBonus();
    Press("Close");
    Press("Share");
    Run(1);
    const auto picture = Bitmap::Decode(Files::Read(folder.Path() / "shared/Image.png").value());
    EXPECT_EQ(std::max(picture->size.x, picture->size.y), 1024);
    EXPECT_NE(*picture, Bitmap::Clear(picture->size));
    EXPECT_EQ(Reported("share").at(0).at("result"), "done");
}

class FailTest : public GameTest {
protected:
    // The limit is a piece of JSON for the goal's parameters, and an empty one gives a level
    // without limits. With free_restart at 0 a restart has to be paid for. The doubled braces are
    // how fmt writes a single one.
    void Begin(std::string_view limit, int lives = 5, int tickets = 1) {
        SetLevel(14, EndGameMode::Basic, limit);
        SetRemote(fmt::format(R"("ads_ticket_default": {}, "free_restart": 0)", tickets));
        SetSave(fmt::format(R"("classicModeStaminaInfo": {{"stamina": {}, "gameMode": 0}})", lives));
        LaunchToMap();
        StartLevel();
    }

    // Works whether the first popup is already open or still to come, so it can be called straight
    // after a deal and lets the time limit run out by itself.
    void GiveUpOnTime() {
        WaitFor("PopupOutOf");
        Press("GiveUp");
        WaitFor("PopupEndGame");
    }
};

TEST_F(FailTest, OutOfMovesIsRevivedByAnAdThatIsWatchedToItsEnd) {
    Begin(R"("moveLimit": 2)");
    DrawCard();
    DrawCard();
    WaitFor("PopupOutOf");
    CheckScreen("out_of_moves");
    Press("Ad");
    CloseAdEarly();
    EXPECT_TRUE(IsShown("PopupOutOf"));
    Press("Ad");
    WatchAd();
    EXPECT_FALSE(IsShown("PopupOutOf"));
    // No moves were left, so the revive shows its bonus of 15, and the next draw brings it to 14.
    EXPECT_TRUE(Shows("15"));
    DrawCard();
    EXPECT_TRUE(Shows("14"));
    EXPECT_TRUE(Table().IsFree());
    EXPECT_EQ(Lives(), 5);
}

class StockTappingTest : public FailTest, public testing::WithParamInterface<glm::ivec2> {};

// The player goes on tapping the stock as the last move runs out, and the popups open under the finger.
TEST_P(StockTappingTest, TapsAroundTheFailNeitherGiveUpNorCostALife) {
    // The screen size has to be set before Begin(), which launches the game.
    settings.screenSize = GetParam();
    Begin(R"("moveLimit": 1)");
    // The position is taken once, while the table is uncovered. The first tap uses up the only
    // move, and the other 39 hit whatever has opened at that spot.
    const Vec2 stock = Screen::RectOf(Table().StockSnapManager().GetNode()).Center();
    for (int tap = 0; tap < 40; ++tap) {
        Tap(stock);
        Frames(2);
    }
    EXPECT_TRUE(IsShown("PopupOutOf"));
    EXPECT_FALSE(IsShown("PopupEndGame"));
    EXPECT_EQ(Lives(), 5);
}

INSTANTIATE_TEST_SUITE_P(Screens, StockTappingTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(768, 1024),
                                         glm::ivec2(1280, 720)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

struct TapChain {
    glm::ivec2 size;
    const char* services;
};

class CloseTappingTest : public FailTest, public testing::WithParamInterface<TapChain> {};

// An impatient finger taps the close of "Out Of Moves" twice, 0.3 s apart, and goes on tapping there more slowly: the
// question that the first tap brings must take none of them.
TEST_P(CloseTappingTest, TapsOnTheCloseOfOutOfMovesNeitherGiveUpNorCostALife) {
    settings.screenSize = GetParam().size;
    UseServices(GetParam().services);
    SetLevel(1, EndGameMode::Basic, R"("moveLimit": 2)");
    LaunchToTitle();
    // Clears the popups that greet the player until one is left, the one with Play. The cap of
    // four keeps a popup that returns from holding the test forever.
    for (int popup = 0; popup < 4 && ShownPopups().size() > 1; ++popup) {
        PressWhenReady("Close");
        Run(1);
    }
    Press("Play");
    Run(1);
    StartLevel();
    DrawCard();
    DrawCard();
    WaitFor("PopupOutOf");
    // Remembered before the first tap, because the later ones must land on the same spot even when
    // another popup lies there.
    const Vec2 close = Inspect::FindButton("Close").value();
    for (const double pause : {0.3, 0.7, 0.7, 1.5}) {
        Tap(close);
        // The tap itself takes two frames, which are taken off here so that the taps stay the
        // given pause apart.
        Run(pause - 2 * kFrameSeconds);
    }
    EXPECT_TRUE(IsShown("PopupEndGame"));
    EXPECT_EQ(Lives(), 5);
    EXPECT_TRUE(Reported("level_lost").empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, CloseTappingTest,
                         testing::Values(TapChain{{1080, 2400}, "showcase"}, TapChain{{720, 1600}, "showcase"},
                                         TapChain{{540, 960}, "showcase"}, TapChain{{768, 1024}, "showcase"},
                                         TapChain{{1280, 720}, "showcase"}, TapChain{{1080, 2400}, "default"},
                                         TapChain{{540, 960}, "default"}, TapChain{{768, 1024}, "default"},
                                         TapChain{{1280, 720}, "default"}),
                         [](const auto& test) {
                             // The services belong in the name because GoogleTest wants unique
                             // names, and 1080x2400 comes with both setups.
                             return fmt::format("{}x{}_{}", test.param.size.x, test.param.size.y, test.param.services);
                         });

TEST_F(FailTest, OutOfTimeAndGivingUpCostsOneLifeEachTime) {
    Begin(R"("timeLimit": 8)");
    WaitFor("PopupOutOf");
    CheckScreen("out_of_time");
    // Giving up deals the level anew with the same limit, so the second pass runs out of time
    // again: 5 lives become 4, then 3.
    for (const int livesLeft : {4, 3}) {
        GiveUpOnTime();
        CheckScreen("end_game");
        Press("GiveUp");
        WaitForDeal();
        EXPECT_EQ(Lives(), livesLeft);
    }
    EXPECT_EQ(Reported("life_lost").size(), 2u);
    EXPECT_EQ(Reported("level_lost").size(), 2u);
}

TEST_F(FailTest, ATicketOnItsWayLocksTheEndGamePopup) {
    Begin(R"("timeLimit": 8)");
    GiveUpOnTime();
    Press("Ticket");
    // The ticket is still on its way here. Were this press taken, it would cost a life on top of
    // the ticket; instead the ticket is spent and play goes on.
    Press("GiveUp");
    Run(1.5);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(PlayerSave().adsTicket, 0);
    EXPECT_TRUE(Table().IsFree());
}

TEST_F(FailTest, ADeadEndOffersNoReviveButALaterFailDoesAgain) {
    Begin("");
    GoHome();
    // Replaces the saved table while the player is at home, so that StartLevel() resumes the dead
    // end.
    Solitaire::SaveManager::Store(Solitaire::kDeadEnd.Saved());
    StartLevel();
    WaitFor("PopupEndGame");
    CheckScreen("no_moves");
    EXPECT_FALSE(CanPress("Ad") || CanPress("Ticket"));

    // Set before the replay is dealt, so that the new table runs out of time. Its end game popup
    // must offer the ad and the ticket again, which shows that the dead end did not switch them
    // off for good.
    GameConfigController::Instance()->level_goal_config.at(0).goal.params.timeLimit = 8;
    Press("Close");
    WaitForDeal();
    EXPECT_EQ(Lives(), 4);
    GiveUpOnTime();
    EXPECT_TRUE(CanPress("Ad") && CanPress("Ticket"));
}

TEST_F(FailTest, AWayOnThatStartsOnAFoundationIsPlayedToAWin) {
    Begin("");
    GoHome();
    // Only Kh coming down to an empty column lets Qs move, which turns Ks up.
    Solitaire::SaveManager::Store(Solitaire::Board{.columns = {"-Js -Ks Qs"}, .foundations = "Kh Kd Kc Ts"}.Saved());
    StartLevel();
    // Once Ks is up it moves to another empty column, Js turns up and goes onto Ts, and Qs and Ks
    // follow. A search that ignored moves off the foundations would call this a dead end and open
    // the popup within these seconds.
    Run(4);
    EXPECT_FALSE(IsShown("PopupEndGame"));
    WinLevel();
    EXPECT_EQ(Lives(), 5);
}

TEST_F(FailTest, WithNoLifeLeftARefillComesFirst) {
    Begin(R"("timeLimit": 8)", 0, 0);
    GiveUpOnTime();
    Press("GiveUp");
    WaitFor("PopupBuyStamina");
    CheckScreen("refill");
    Press("Gold");
    // The refill costs 400 of the 500 gold. The lives stand at 4 and not 5 afterwards, yet no lost
    // life is reported, only the purchase.
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(PlayerSave().gold, 100);
    WaitForDeal();
    EXPECT_FALSE(IsShown("PopupEndGame"));
    EXPECT_TRUE(Reported("life_lost").empty());
    EXPECT_EQ(Reported("buy_fill_life").at(0).at("level_number"), "14");
}

TEST_F(FailTest, AnAdClosedEarlyLeavesTheEndGameAndTheRefillToBeTriedAgain) {
    Begin(R"("timeLimit": 8)", 0, 0);
    GiveUpOnTime();
    Press("Ad");
    CloseAdEarly();
    ASSERT_TRUE(IsShown("PopupEndGame"));
    Press("GiveUp");
    WaitFor("PopupBuyStamina");
    Press("Ad");
    CloseAdEarly();
    EXPECT_EQ(Lives(), 0);
    const Ref<Solitaire::GameManager> first = Table();
    Press("Ad");
    WatchAd();
    EXPECT_EQ(Lives(), 4);
    // The reference turns false when its table is destroyed, so this waits for the old table to go
    // and a new one to take its place.
    EXPECT_TRUE(RunUntil([&first] { return !first && Solitaire::GameManager::Instance(); }));
    EXPECT_FALSE(IsShown("PopupEndGame"));
}

TEST_F(FailTest, ARestartCostsALifeOrAnAd) {
    Begin("");
    Press("Restart");
    WaitFor("PopupWarningExit");
    CheckScreen("restart_warning");
    Press("Ad");
    CloseAdEarly();
    ASSERT_TRUE(IsShown("PopupWarningExit"));
    Press("Ad");
    const Ref<Solitaire::GameManager> first = Table();
    WatchAd();
    // The old table is gone, so the ad has paid for a real restart, with all 5 lives kept. The
    // second restart below is paid with a life instead.
    EXPECT_FALSE(first);
    EXPECT_EQ(Lives(), 5);

    PressWhenReady("Restart");
    WaitFor("PopupWarningExit");
    Press("GiveUp");
    WaitForDeal();
    EXPECT_EQ(Lives(), 4);
}

/// A popup of a lost or given up level that takes an ad or a ticket.
enum class Payer { Revive, ReviveOnceMore, Refill, Restart };

class PayingPopupTest : public FailTest, public testing::WithParamInterface<Payer> {
protected:
    /// With three tickets: out of time, or asking to restart. The refill comes with no life left.
    void Reach() {
        // Restart has a path of its own. The other three lie on one road, and each returns as soon
        // as its popup is open: out of time, then the end game, then the refill, which opens only
        // because that case begins with 0 lives.
        if (GetParam() == Payer::Restart) {
            Begin("", 5, 3);
            Press("Restart");
            WaitFor("PopupWarningExit");
            return;
        }
        Begin(R"("timeLimit": 8)", GetParam() == Payer::Refill ? 0 : 5, 3);
        WaitFor("PopupOutOf");
        if (GetParam() == Payer::Revive) return;
        GiveUpOnTime();
        if (GetParam() == Payer::ReviveOnceMore) return;
        Press("GiveUp");
        WaitFor("PopupBuyStamina");
    }

    std::string_view Popup() const {
        switch (GetParam()) {
            case Payer::Revive: return "PopupOutOf";
            case Payer::ReviveOnceMore: return "PopupEndGame";
            case Payer::Refill: return "PopupBuyStamina";
            case Payer::Restart: return "PopupWarningExit";
        }
        return {};
    }

    /// The table takes input again, after a replay for the refill and the restart.
    void ExpectPaidOnce(int ticketsLeft) {
        // Gives a ticket time to arrive before anything is counted, as it is not spent at the
        // press.
        Run(2);
        if (GetParam() == Payer::Refill) {
            PressWhenReady("Collect");
            EXPECT_EQ(Lives(), 4);
        } else {
            EXPECT_EQ(Lives(), 5);
        }
        EXPECT_FALSE(IsShown(Popup()));
        EXPECT_EQ(PlayerSave().adsTicket, ticketsLeft);
        EXPECT_TRUE(RunUntil([] { return Table().IsFree(); }, 5));
    }
};

TEST_P(PayingPopupTest, ADoubleTapOnTheTicketPaysOnce) {
    Reach();
    Press("Ticket");
    Press("Ticket");
    // Neither the second ticket nor the ad may count after the first press, so 3 tickets become 2.
    Press("Ad");
    ExpectPaidOnce(2);
}

TEST_P(PayingPopupTest, AnAdClosedEarlyLeavesTheButtonsWorking) {
    Reach();
    Press("Ad");
    CloseAdEarly();
    EXPECT_TRUE(IsShown(Popup()));
    Press("Ad");
    WatchAd();
    // The ad pays this time, so all 3 tickets remain.
    ExpectPaidOnce(3);
}

// The names are picked by the enum's value, so their order has to follow Payer: Refill is 2 and
// gives the third name.
std::string PayerName(const testing::TestParamInfo<Payer>& info) {
    constexpr const char* kNames[] = {"Revive", "ReviveOnceMore", "Refill", "Restart"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(LostLevel, PayingPopupTest,
                         testing::Values(Payer::Revive, Payer::ReviveOnceMore, Payer::Refill, Payer::Restart),
                         PayerName);

}  // namespace

}  // namespace frellow

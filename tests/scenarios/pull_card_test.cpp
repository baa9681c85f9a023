/*
 * Checks that the offers to pull a card charge once and pull once, even when the payment button is
 * tapped twice, and that an ad closed early pulls nothing.
 */
#include <gmock/gmock.h>

#include "engine/ui/inspect.h"
#include "solitaire/saves/save_manager.h"
#include "tests/scenarios/support/game_test.h"
#include "tests/solitaire/support/boards.h"

namespace frellow {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class PullCardTest : public GameTest {
protected:
    /// Opens the offer, and taps twice on the spot where one of its buttons is.
    void PayWithADoubleTap(std::string_view offer, std::string_view payment) {
        PressWhenReady(offer);
        WaitFor("PopupBuyBooster");
        // Looked up once, so the second tap lands on the same spot even if the first has already
        // closed the popup.
        const Vec2 spot = Inspect::FindButton(payment).value();
        Tap(spot);
        Tap(spot);
    }
};

TEST_F(PullCardTest, AnAdClosedEarlyPullsNothingAndADoubleTapPaysOnce) {
    SetLevel(14, EndGameMode::Basic, "");
    SetRemote(R"("Subtle_Show_Pull_A": 1, "Pull_K_Avalable": 1, "ads_ticket_default": 2)");
    LaunchToMap();
    StartLevel();
    GoHome();
    // Replaces the board that was kept on going home, so the next StartLevel resumes this one.
    Solitaire::SaveManager::Store(Solitaire::Board{.columns = {"-Kh -Ac -3c 7h", "-9c 8s"}}.Saved());
    StartLevel();

    PayWithADoubleTap("PullA", "Ad");
    CloseAdEarly();
    Run(1);
    EXPECT_THAT(Reported("pull_Ace_Card"), IsEmpty());
    EXPECT_TRUE(Table().IsFree());

    PayWithADoubleTap("PullA", "Ad");
    WatchAd();
    Run(1);
    EXPECT_THAT(Reported("pull_Ace_Card"), SizeIs(1));
    // Two ads were asked for with four taps: one closed early, one watched.
    EXPECT_THAT(Reported("rv_clicked"), SizeIs(2));

    PayWithADoubleTap("PullK", "Ticket");
    Run(3);
    EXPECT_THAT(Reported("pull_K_Card"), SizeIs(1));
    // One of the two tickets granted above is spent.
    EXPECT_EQ(PlayerSave().adsTicket, 1);
    EXPECT_TRUE(Table().IsFree());
    EXPECT_FALSE(IsShown("PopupBuyBooster"));
}

}  // namespace
}  // namespace frellow

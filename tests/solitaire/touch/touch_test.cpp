/*
 * Checks how the table answers taps, drags and held touches. The tests resume a small board, act
 * on it by real input, and read the outcome from the piles, the move count and the sounds. In a
 * board's columns the last card named lies on top, and a minus marks a card that is face down.
 */
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "solitaire/settings/stats_manager.h"
#include "tests/solitaire/support/table_test.h"
#include "ui/kit/kit.h"

namespace frellow::Solitaire {
namespace {

class TouchTest : public TableTest {
protected:
    static int Moves() { return StatsManager::Instance()->CurrentMoves(); }
};

TEST_F(TouchTest, ATapPrefersAFoundationAndThenTheNearestColumn) {
    Resume({.columns = {"8c", "-9d 2h", "3s", "7d 6s", "", "", "8s"}, .foundations = "Ah"});
    // The 3s would take it too, so this shows that the foundation comes first. The 9d beneath is
    // then turned up, hence no minus.
    TapCard("2h");
    EXPECT_EQ(Describe(Foundation(0)), "Ah 2h");
    EXPECT_EQ(Describe(Column(1)), "9d");

    // The 8c and the 8s are both three columns away. The 6s goes along, and the run counts as one
    // move.
    TapCard("7d");
    EXPECT_EQ(Describe(Column(0)), "8c 7d 6s") << "of two columns equally far, the first";
    EXPECT_EQ(Moves(), 2);
}

TEST_F(TouchTest, ADropObeysTheRules) {
    const Board board{.columns = {"7h", "8s", "8d", "-Qc Kd Qs", "", "2h", "2c Ad"}, .foundations = "Ah"};
    struct Case {
        const char* card;
        // Resume loads the table anew for each case, so the pile is looked up only after that; a
        // reference taken beforehand would belong to the previous table.
        std::function<SnapManager&()> target;
        bool isTaken;
    };
    // Refused are a card on the wrong rank, a seven on an empty column, a two on an empty
    // foundation, a drop on the talon and a card that is face down. The Kd is taken with the Qs on
    // it.
    const std::vector<Case> cases = {{"7h", []() -> auto& {return Column(1);
}
, true
}  // namespace
, {"8s", []() -> auto& {return Column(5);
}  // namespace frellow::Solitaire
, false
}
, {"7h", []() -> auto& {return Column(4);
}
, false
}
, {"Kd", []() -> auto& {return Column(4);
}
, true
}
, {"2h", []() -> auto& {return Foundation(0);
}
, true
}
, {"2h", []() -> auto& {return Foundation(3);
}
, false
}
, {"Ad", []() -> auto& {return Foundation(3);
}
, true
}
, {"Ad", []() -> auto& {return Talon();
}
, false
}
, {"Qc", []() -> auto& {return Column(4);
}
, false
}
,
}
;
for (const auto& [name, target, isTaken] : cases) {
    Resume(board);
    const SnapManager* origin = CardNamed(name).Pile();
    DragCard(name, target());
    EXPECT_EQ(CardNamed(name).Pile(), isTaken ? &target() : origin) << name;
    // The bool compares as 0 or 1: a drop that is taken counts one move, a refused one none.
    EXPECT_EQ(Moves(), isTaken) << name;
}
}

TEST_F(TouchTest, ARunIsRefusedByAFoundationAndARefusedTapSoundsAndStays) {
    Resume({.columns = {"2h Ac"}, .foundations = "Ah"});
    // The 2h alone would fit on the Ah; the Ac lying on it is what forbids the move. Both gestures
    // are refused, yet the sound is counted once, for the tap.
    DragCard("2h", Foundation(0));
    TapCard("2h");
    EXPECT_EQ(Describe(Column(0)), "2h Ac");
    EXPECT_EQ(TimesPlayed("card_refused"), 1);
    EXPECT_EQ(Moves(), 0);
}

TEST_F(TouchTest, ASecondTapWithinHalfASecondIsIgnored) {
    Resume({.columns = {"7h", "8s", "8c"}});
    TapCard("7h");
    // The 8c is free to take the card, so only the time since the first tap holds it back. The
    // same tap after the pause does move it.
    TapCard("7h");
    EXPECT_EQ(Moves(), 1);
    Run(0.5);
    TapCard("7h");
    EXPECT_EQ(Moves(), 2);
}

TEST_F(TouchTest, ATouchEndsWhereverItIsReleasedButDoesNotBeginUnderTheInterface) {
    Resume({.columns = {"7h", "8s"}});
    Node& bar = Kit::CreateCanvas("Bar", CanvasOrder::kHud).AddChild("Bar").Place({0, -800}, {1080, 200});
    Kit::AddBackdrop(bar);
    // The release lies on the bar, away from any pile, and must still let go of the card, or the
    // table would not come to rest.
    Drag(TouchPointOf(CardNamed("7h")), Screen::PositionOf(bar));
    Frames();
    EXPECT_TRUE(Table().IsAtRest());
    EXPECT_EQ(Describe(Column(0)), "7h");

    // The bar now covers the card as well. The 8s would take the 7h, so a tap that got through
    // would show up as a move.
    bar.Stretch();
    TapCard("7h");
    EXPECT_EQ(Moves(), 0);
}

TEST_F(TouchTest, DrawsOfThreeFanOutAndComeRoundInTheSameOrder) {
    SetGoal({}, true);
    Resume({.columns = {"-Ks 9s"}, .foundations = "Kh Kd Kc 7s", .stock = "8s Ts Js Qs"});
    TapStock();
    EXPECT_EQ(Describe(Talon()), "Ts Js Qs");
    TapStock();
    std::vector<float> places;
    for (const Card* card : Talon().AttachedCards()) places.push_back(card->GetNode().Position().x);
    // All four cards are in the talon now: the last three are fanned 50 apart, and the oldest
    // shares the place of the first of them.
    EXPECT_EQ(places, (std::vector<float>{200, 200, 250, 300}));

    TapStock();
    EXPECT_EQ(Describe(Talon()), "Ts Js Qs") << "a recycle draws at once";
    EXPECT_EQ(Describe(Stock()), "8s");
    // The recycle and the draw that follows it count as one move.
    EXPECT_EQ(Moves(), 3);
}

TEST_F(TouchTest, AnAutomaticMoveLeavesTheCardsInThePlayersHandAlone) {
    Config().enable_auto_pull = 1;
    Resume({.columns = {"7h", "Ac", "", "", "8s"}});
    Input::PushDown(TouchPointOf(CardNamed("7h")));
    Input::PushMove(Screen::PositionOf(CardNamed("8s").GetNode()));
    // The 7h is held all this time, long enough for the Ac to go home by itself.
    Run(2);
    Input::PushUp(Screen::PositionOf(CardNamed("8s").GetNode()));
    Run(2);
    EXPECT_EQ(Describe(Column(4)), "8s 7h");
    EXPECT_EQ(Describe(Foundation(0)), "Ac");
    // Only the player's drop counts, though two cards have moved.
    EXPECT_EQ(Moves(), 1);

    // Once the player has taken it back down, it stays.
    Resume({.columns = {"2d"}, .foundations = "Ac"});
    DragCard("Ac", Column(0));
    Run(2);
    EXPECT_EQ(Describe(Column(0)), "2d Ac");
}

TEST_F(TouchTest, AForgottenLockIsFreedAfterASecond) {
    Resume({.columns = {"7h"}});
    Table().SetBlocked(true);
    // Looks at 0.9 and then at 1.1 seconds, on either side of the second.
    Run(0.9);
    EXPECT_TRUE(Table().IsBlocked());
    Run(0.2);
    EXPECT_FALSE(Table().IsBlocked());

    // Neither a pointer that rests on the interface, as it does after a touch on a phone, nor a card that is loose
    // for a moment puts the second off.
    Node& panel = Kit::CreateCanvas("Panel", CanvasOrder::kHud).AddChild("Panel").Stretch();
    Kit::AddBackdrop(panel);
    Tap(Screen::PositionOf(panel));
    Table().SetBlocked(true);
    Run(0.5);
    Table().listCardFlip.push_back(&CardNamed("7h"));
    Frames();
    Table().listCardFlip.clear();
    // Comes to 1.1 seconds since the lock but only 0.6 since the loose card, so a count started
    // afresh by that card would leave the table blocked.
    Run(0.6);
    EXPECT_FALSE(Table().IsBlocked());
}

}  // namespace
}  // namespace frellow::Solitaire

/*
 * Checks what moves do to the piles, the move count and the score, and that undo and redo give
 * each of them back. The boards are resumed from short descriptions, so a deal starts with nothing
 * to undo. The fixture's Undo and Redo expect success and let the cards settle, while the tests
 * call the table directly where a refusal is expected or the cards are still in flight.
 */
#include <functional>

#include "solitaire/game/score_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "solitaire/touch/touch_manager.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

class MovesTest : public TableTest {
protected:
    static int Moves() { return StatsManager::Instance()->CurrentMoves(); }
    static int Score() { return ScoreManager::Instance()->CurrentScore(); }

    void Undo() {
        EXPECT_TRUE(Table().Undo());
        Settle();
    }

    void Redo() {
        EXPECT_TRUE(Table().Redo());
        Settle();
    }
};

TEST_F(MovesTest, UndoHidesTheUncoveredCardAgainAndRedoShowsIt) {
    Resume({.columns = {"-2c 7h 6s", "8s"}});
    EXPECT_FALSE(Table().Undo());
    DragCard("7h", Column(1));
    Undo();
    EXPECT_EQ(Describe(Column(0)), "-2c 7h 6s");
    EXPECT_EQ(std::pair(Moves(), Score()), std::pair(0, 0));

    EXPECT_TRUE(Table().Redo());
    EXPECT_FALSE(Table().Undo()) << "while the cards fly";
    Settle();
    EXPECT_EQ(Describe(Column(0)), "2c");
    // The 7h and the 6s travel together as one move, and the 10 points are for the 2c that it
    // uncovers.
    EXPECT_EQ(std::pair(Moves(), Score()), std::pair(1, 10));
}

TEST_F(MovesTest, ARecycleAndItsDrawAreUndoneOneByOne) {
    Resume({.columns = {"-Ks Qs"}, .foundations = "Kh Kd Kc 9s", .stock = "Ts Js"});
    // The last card listed is drawn first: the taps draw Js, then Ts, and the third recycles the
    // empty stock and draws Js again. That tap leaves two steps to undo.
    for (int tap = 0; tap < 3; ++tap) TapStock();
    Undo();
    EXPECT_EQ(Describe(Stock()), "Ts Js");
    Undo();
    EXPECT_EQ(Describe(Talon()), "Js Ts");

    // Redoing the recycle brings a draw with it. That draw counts as a new move, so nothing is
    // left to redo.
    Redo();
    EXPECT_EQ(Describe(Talon()), "Js");
    EXPECT_FALSE(Table().Redo()) << "the draw that follows is a new move";
}

TEST_F(MovesTest, UndoingARecycleGivesBackATalonDrawnInThrees) {
    SetGoal({}, true);
    Resume({.columns = {"-Ks Qs"}, .foundations = "Kh Kd Kc 5s", .stock = "6s 7s 8s 9s Ts Js"});
    // A draw takes three cards from the end of the stock and keeps their order: 9s Ts Js, then 6s
    // 7s 8s. The third tap recycles them and draws again.
    for (int tap = 0; tap < 3; ++tap) TapStock();
    Undo();
    Undo();
    EXPECT_EQ(Describe(Talon()), "9s Ts Js 6s 7s 8s");
}

TEST_F(MovesTest, NoAutomaticMoveComesBetweenAMoveAndTheCardThatItUncovers) {
    Resume({.columns = {"-2c 7h", "8s", "Ad"}});
    const Card& ace = CardNamed("Ad");
    // The callback taps the Ace while the move of 7h is still being carried out. The single undo
    // below must restore the whole column, which it could not do if the Ace's move came between
    // the 7h leaving and the 2c turning up.
    CardNamed("7h").MoveTo(Column(1), {}, MoveTypes::NORMAL, [&ace] { TouchManager::Instance()->SynthesizeTap(ace); });
    Settle();
    Undo();
    EXPECT_EQ(Describe(Column(0)), "-2c 7h");
}

TEST_F(MovesTest, UndoingAnUncountedMoveDoesNotFailALimitedLevel) {
    Config().enable_auto_pull = 1;
    SetGoal({.params{.moveLimit = 5}});
    Resume({.columns = {"-9d Ac"}});
    Run(2);
    ASSERT_EQ(Describe(Foundation(0)), "Ac");
    Undo();
    // The automatic pull was never counted, so its undo must not take a move off either. The count
    // stays at 0 instead of falling to -1, and all 5 moves remain.
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Host().limit, "5");
    EXPECT_FALSE(Table().HasFailed());
}

TEST_F(MovesTest, EveryMoveUndoneAndRedoneGivesBackItsScoreAndItsCount) {
    struct Case {
        std::string_view name;
        Board board;
        std::function<void()> play;
        std::pair<int, int> movesAndScore;
        // The automatic pull is on just for the case that tests it. Elsewhere it could send an Ace
        // home before the case makes its own move.
        bool pullsToFoundations = false;
    };
    const Board kingOnACard{.columns = {"-5d Kc", ""}};
    // The numbers add up from single moves. Two reveals in a row pay 10 and 15, which makes 25. A
    // King tapped off a hidden card gets 20 for the move and 10 for the reveal.
    const Case cases[] = {
        {"draws", {.stock = "5s 9c"}, [this] { TapStock(), TapStock(); }, {2, 0}},
        {"a recycle",
         {.columns = {"-Ks Qs"}, .foundations = "Kh Kd Kc 9s", .stock = "Ts Js"},
         [this] { TapStock(), TapStock(), TapStock(); },
         {3, 0}},
        {"reveals in a row",
         {.columns = {"-5d -9c 7h", "8s", "Td"}},
         [this] { TapCard("7h"), TapCard("9c"); },
         {2, 25}},
        {"an Ace from the talon", {.stock = "Ac"}, [this] { TapStock(), TapCard("Ac"); }, {2, 50}},
        {"a King tapped off a card", kingOnACard, [this] { TapCard("Kc"); }, {1, 30}},
        // A dragged run has left its pile by the drop, so only the card it uncovers pays.
        {"a King dragged off a card", kingOnACard, [this] { DragCard("Kc", Column(1)); }, {1, 10}},
        {"a card sent home by itself", {.columns = {"-9d Ac"}}, [this] { Run(2); }, {0, 50}, true},
        {"a card taken off a foundation",
         {.columns = {"2d"}, .foundations = "Ac"},
         [this] { DragCard("Ac", Column(0)); },
         {1, 0}},
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Config().enable_auto_pull = test.pullsToFoundations ? 1 : 0;
        Resume(test.board);
        test.play();
        EXPECT_EQ(std::pair(Moves(), Score()), test.movesAndScore);
        // The second round starts from a history that has been undone and redone once, so an error
        // that the first leaves behind comes to light.
        for (int round = 0; round < 2; ++round) {
            while (Table().Undo()) Settle();
            EXPECT_EQ(std::pair(Moves(), Score()), std::pair(0, 0));
            while (Table().Redo()) Settle();
            EXPECT_EQ(std::pair(Moves(), Score()), test.movesAndScore);
        }
    }
}

TEST_F(MovesTest, MovesScoreAsTheRulesSay) {
    Resume({.columns = {"-5d -9c 7h", "8s", "Td", "4c Kd", "", "6h"}, .stock = "5s Ac"});
    // Compares with the score just before the tap, so the points expected are those of this move
    // alone.
    const auto expectGain = [&](std::string_view card, int points) {
        const int before = Score();
        TapCard(card);
        EXPECT_EQ(Score() - before, points) << card;
    };
    expectGain("7h", 10);
    expectGain("9c", 15);
    // The 4c below already lies face up, so these 20 points are for the King alone, with no
    // reveal.
    expectGain("Kd", 20);
    TapStock();
    expectGain("Ac", 50);
    // The undo takes the 50 points back, so the Ace can earn them again.
    Undo();
    Run(0.5);
    expectGain("Ac", 50);
    TapStock();
    expectGain("5s", 10);

    Resume({.columns = {"2d", "-9h Kd"}, .foundations = "Ac"});
    DragCard("Ac", Column(0));
    Run(0.5);
    // An Ace taken down by hand and sent home again earns nothing. Otherwise the same card could
    // be scored over and over.
    expectGain("Ac", 0);
}

}  // namespace
}  // namespace frellow::Solitaire

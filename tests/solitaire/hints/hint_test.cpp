/*
 * Sets up small boards and checks which moves the hint search proposes, and how a hint shows and
 * ends. Resume puts a board on the table, then the tests ask the search directly or show the hint
 * through HintManager.
 */
#include "solitaire/hints/hint_manager.h"
#include "solitaire/hints/test_card_logic_manager.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

using HintTest = TableTest;

TEST_F(HintTest, TheSearchFindsTheShortestWayToProgress) {
    struct Case {
        const char* what;
        Board board;
        std::vector<std::string> movedCards;
        // The column where the first move must end, or -1 when the case leaves that open.
        int lastColumn = -1;
    };
    // In "freeing a card first", 2h goes onto 3s so that 3c can go onto the 2c of the foundation,
    // which uncovers the hidden Kd. The next case adds Ad, which uncovers a card in one move and
    // so must win over those two.
    const std::vector<Case> cases = {
        {"only draws", {.columns = {"7h", "7s"}, .stock = "8s"}, {}},
        {"a King that lies on nothing", {.columns = {"Kh"}}, {}},
        {"a King on a hidden card", {.columns = {"", "5c", "-2c Kh", ""}}, {"Kh"}, 3},
        {"a foundation before a column", {.columns = {"3s", "2h"}, .foundations = "Ah"}, {"2h"}},
        {"emptying a column", {.columns = {"8s", "Qd", "Qh", "7h", "8c"}}, {"7h"}, 4},
        {"a move that leads nowhere", {.columns = {"8s 7h", "8c"}}, {}},
        {"freeing a card first", {.columns = {"-Kd 3c 2h", "-Qd 3s"}, .foundations = "2c"}, {"2h", "3c"}},
        {"a later column's shorter way", {.columns = {"-Kd 3c 2h", "-Qd 3s", "-Jd Ad"}, .foundations = "2c"}, {"Ad"}},
    };
    for (const auto& [what, board, movedCards, lastColumn] : cases) {
        Resume(board);
        const MoveChain chain = TestCardLogicManager::Instance()->CreateHintData();
        ASSERT_EQ(chain.Count(), std::ssize(movedCards)) << what;
        for (int step = 0; step < chain.Count(); ++step) {
            EXPECT_EQ(CardTpl(chain[step].movingCard), ParseCard(movedCards[step])) << what;
        }
        if (lastColumn >= 0) {
            EXPECT_EQ(chain[0].nextSnapData.realSnapManager.Get(), &Column(lastColumn)) << what;
        }
    }
}

TEST_F(HintTest, AGhostOfTheLastCardChangesNothing) {
    Resume({.columns = {"Ks"}, .foundations = "Kh Kd Kc Qs"});
    ASSERT_TRUE(HintManager::Instance()->Hint());
    Run(0.6);
    // While the ghost flies, the real card is switched off and the table takes no moves.
    // Afterwards there must be no win, nothing to undo and no 53rd card.
    EXPECT_FALSE(CardNamed("Ks").GetNode().IsActive());
    EXPECT_TRUE(Table().IsBlocked());

    Settle();
    EXPECT_FALSE(Table().HasWon());
    EXPECT_FALSE(Table().Undo());
    EXPECT_EQ(Scenes::FindAll<Card>().size(), 52u);
}

TEST_F(HintTest, WithoutAHintTheNoticeShowsForThreeSeconds) {
    Resume({.columns = {"-2c 7h"}});
    EXPECT_FALSE(HintManager::Instance()->Hint());
    // The notice is still there after 2.5 seconds and gone after 3.2.
    Run(2.5);
    EXPECT_TRUE(Shows("shuffle"));
    Run(0.7);
    EXPECT_FALSE(Shows("shuffle"));
}

}  // namespace
}  // namespace frellow::Solitaire

/*
 * Closes the game at awkward moments, or stores a damaged board, and checks what the next deal
 * makes of it. Resume and Deal bring a board to the table, and Relaunch drops the running game, so
 * what follows comes from the save. A board that cannot be used gives way to a new deal, a goal
 * that cannot be met is replaced alone, and lost cards come back while the game runs.
 */
#include "engine/files/prefs.h"
#include "foundation/core/json_archive.h"
#include "solitaire/game/score_manager.h"
#include "solitaire/saves/save_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

using BoardSaveTest = TableTest;

TEST_F(BoardSaveTest, ADealClosedInMidFlightResumesWithTheMoveMade) {
    Resume({.columns = {"-2c 7h 6s", "8s"}, .stock = "Jd Qd"});
    TapStock();
    Run(5);
    Tap(TouchPointOf(CardNamed("7h")));
    // The relaunch has to happen while the cards still fly, or the test would show only that a
    // finished move is saved.
    ASSERT_TRUE(CardNamed("7h").IsTranslating());
    Relaunch();
    Deal();
    Settle();

    // The hidden card is face up after the resume, so the turn that follows the move is kept too.
    EXPECT_EQ(Describe(Column(0)), "2c");
    EXPECT_EQ(Describe(Column(1)), "8s 7h 6s");
    EXPECT_TRUE(Describe(Stock()).ends_with("Jd Qd"));
    // The draw and the move of 7h are the two moves.
    EXPECT_EQ(StatsManager::Instance()->CurrentMoves(), 2);
    EXPECT_EQ(Table().GetCurrentTime(), 5);
}

TEST_F(BoardSaveTest, ACoinInMidTurnIsCountedOnce) {
    const GoalDefinition coins{.type = static_cast<int>(EndGameMode::TravelCoin), .params{.coinPlacements{{2, {1}}}}};
    SetGoal(coins);
    Resume({.columns = {"$3c $2c 7h", "8s"}});
    Tap(TouchPointOf(CardNamed("7h")));
    ASSERT_TRUE(RunUntil([] { return CardNamed("2c").IsFlipping(); }));
    Relaunch();
    // The goal is set again, since the relaunch comes before the deal that needs it.
    SetGoal(coins);
    Deal();
    // The turned card's coin is collected and the total is still two. Counting it again on
    // resuming would change this pair.
    EXPECT_EQ(std::pair(PlayerSave().travelCoin, Table().TotalTravelCoin()), std::pair(1, 2));
}

TEST_F(BoardSaveTest, ACardThatTurnsUpOnItsWayIsKeptAsItWillLand) {
    const GoalDefinition coins{.type = static_cast<int>(EndGameMode::TravelCoin), .params{.coinPlacements{{2, {1}}}}};
    SetGoal(coins);
    Resume({.columns = {"$9s $As -3s 7s"}, .foundations = "Kh Kd Kc"});
    // The ace lies under two cards, so no tap could send it. The direct call starts the flight of
    // a face-down card to the one free foundation, and the relaunch follows before it lands.
    CardNamed("As").MoveTo(Foundation(3), {}, MoveTypes::NORMAL);
    Relaunch();
    SetGoal(coins);
    Deal();
    EXPECT_FALSE(Foundation(3).GetTopCard()->IsFaceDown());
    EXPECT_EQ(Table().TotalTravelCoin() - PlayerSave().travelCoin, 1) << "the coin left on the nine";
}

TEST_F(BoardSaveTest, ABoardThatCannotBeResumedGivesANewDealFromZero) {
    // Each entry spoils one thing in a board that is otherwise good, so each must be enough by
    // itself to turn the save away.
    const std::vector<std::function<void(SaveDataOld&)>> damages = {
        [](SaveDataOld& board) { board.tableauCards.pop_back(); },
        [](SaveDataOld& board) { board.foundationCards.emplace_back(); },
        [](SaveDataOld& board) { board.stocks[0].value = 14; },
        [](SaveDataOld& board) { board.tableauCards[0][0].cardValue.suit = CardSuit::NONE; },
        [](SaveDataOld& board) { board.goalLevelData.reset(); },
        [](SaveDataOld& board) { board.goalLevelData->goal.type = 2; },
    };
    for (const auto& damage : damages) {
        SaveDataOld board = Board{.columns = {"7h"}}.Saved();
        // Counts of 90 would show below if any of them were carried into the new deal.
        board.moves = board.times = board.points = 90;
        damage(board);
        SaveManager::Store(board);
        Deal();
        // A new deal lays 28 cards in the columns and leaves 24 in the stock.
        EXPECT_EQ(Stock().GetCardCount(), 24);
        EXPECT_EQ(StatsManager::Instance()->CurrentMoves() + ScoreManager::Instance()->CurrentScore(), 0);
        EXPECT_LT(Table().GetCurrentTime(), 2);
    }
    EXPECT_FALSE(SaveDataOld::Parse("{\"tableauCards\": [["));
}

TEST_F(BoardSaveTest, ASavedGoalThatNoPlayMeetsGivesWayAndTheBoardIsKept) {
    SaveDataOld board = Board{.columns = {"-2c 7h", "8s"}}.Saved();
    // The saved goal belongs to the current level, so the value 99 is what makes it unusable.
    board.goalLevelData->levelId = Host().level;
    board.goalLevelData->goal = {2, {.cards{.cardValue = 99, .count = 4}, .targetZone = TargetZone::FOUNDATIONS}};
    SaveManager::Store(board);
    Deal();
    EXPECT_EQ(Describe(Column(0)), "-2c 7h");
    EXPECT_EQ(Table().Goal().goal, GoalDefinition{});
    EXPECT_EQ(Logged("goalLevelData: no deck holds a card of value 99, so the level's built-in goal is used."), 1);

    SetGoal({2, {.cards{.cardValue = 12, .count = 4}}});
    // A deck has four queens, so nine can never be met. The level's own goal asks for four, and
    // that count shows which goal is in use.
    board.goalLevelData->goal.params.cards = {.cardValue = 12, .count = 9};
    SaveManager::Store(board);
    Deal();
    EXPECT_EQ(Describe(Column(0)), "-2c 7h");
    EXPECT_EQ(Table().Goal().goal.params.cards.count, 4);
}

TEST_F(BoardSaveTest, TheWatchdogRestoresLostCardsAndARecycleKeepsThem) {
    SaveDataOld board = Board{.columns = {"-Ks 9s"}, .foundations = "Kh Kd Kc 8s", .stock = "Ts Js Qs"}.Saved();
    // The Queen is missing from the save itself, while the Ten is hidden later on the running
    // table. The watchdog has to bring back both.
    board.stocks.pop_back();
    SaveManager::Store(board);
    Deal();
    CardNamed("Ts").GetNode().SetActive(false);
    Run(4);
    EXPECT_EQ(Table().AllCards().size(), 51u) << "a card must be missed twice";
    Run(2);
    EXPECT_EQ(Describe(Stock()), "Ts Js Qs");
    EXPECT_TRUE(CardNamed("Ts").GetNode().IsActive());

    // Three taps empty the stock. The fourth recycles it, and the Queen, first to be drawn, is out
    // again.
    for (int tap = 0; tap < 4; ++tap) TapStock();
    EXPECT_EQ(Describe(Stock()), "Ts Js");
    EXPECT_EQ(Describe(Talon()), "Qs");
}

}  // namespace
}  // namespace frellow::Solitaire

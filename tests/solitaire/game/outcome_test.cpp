/*
 * Follows whole deals from the first card to their outcome: the deal animation, wins by a goal or
 * by auto-complete, and failures through moves, time or a dead end. The tests put the goal, the
 * configuration and the deck in place first, because the deal that starts next is built from them.
 * They then move simulated time on and read the outcome from the table and from the calls recorded
 * by the host.
 */
#include <gmock/gmock.h>

#include "engine/files/prefs.h"
#include "solitaire/animations/start_animation_manager.h"
#include "solitaire/hints/hint_manager.h"
#include "solitaire/hints/test_card_logic_manager.h"
#include "solitaire/saves/save_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "solitaire/table_geometry.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCoinGoal = static_cast<int>(EndGameMode::TravelCoin);
constexpr int kCardGoal = static_cast<int>(EndGameMode::MoveCardToTarget);

using OutcomeTest = TableTest;

TEST_F(OutcomeTest, TheFirstDealWaitsForTheHowToPlayPopupAndFollowsTheDeck) {
    // Without this key the player counts as new, so even after 5 seconds no card has been dealt.
    Prefs::DeleteKey("FIRST_TIME_PLAY");
    // Columns and rows count from 1. Of two entries for column 3 the later one holds, and row 9 is
    // ignored because the column has three cards. One coin is left, on the 4h.
    SetGoal({.type = kCoinGoal, .params{.coinPlacements = {{3, {2}}, {3, {1, 9}}}}});
    Host().deck = FullDeck();
    Scenes::Load("PlayScene");
    Run(5);
    EXPECT_THAT(Table().AllCards(), IsEmpty());

    Table().OnLetPlayButtonClick();
    // A second click must not deal again, or there would be more than 52 cards.
    Table().OnLetPlayButtonClick();
    ASSERT_TRUE(RunUntil([] { return Table().IsInit(); }, 2));
    EXPECT_EQ(Table().AllCards().size(), 52u);
    EXPECT_EQ(Describe(Column(2)), "$4h -5h 6h");
    EXPECT_EQ(Stock().GetTopCard()->GetCardValue(), ParseCard("Ks"));
    EXPECT_EQ(Table().TotalTravelCoin(), 1);
    EXPECT_EQ(Table().GetCurrentTime(), 1);
}

TEST_F(OutcomeTest, TheDealFliesRowByRowAndTheTableIsWholeOnlyOnceTheStockLands) {
    SetGoal({.type = kCoinGoal, .params{.coinPlacements = {{5, {2}}}}});
    Scenes::Load("PlayScene");
    ASSERT_TRUE(RunUntil([this] { return Top().blockTouch->IsActive(); }, 1));
    const auto isShown = [](const Ref<Card>& card) { return card->GetNode().IsActive(); };
    std::vector<Card*> dealt;
    // Builds the expected order: seven cards in the first row, six in the second, down to one in
    // the seventh, 28 in all.
    for (int row = 0; row < kColumnCount; ++row) {
        for (const Ref<SnapManager>& column : Table().GetTableauSnapManagers()) {
            if (row < column->GetCardCount()) dealt.push_back(column->AttachedCards()[row]);
        }
    }
    ASSERT_EQ(dealt.size(), 28u);

    std::vector<Card*> landed;
    int frame = 0;
    int blockerDown = 0;
    bool hasFlownACoin = false;
    // The limit of 300 frames ends the loop even if the deal never finishes.
    for (; !Table().IsInit() && frame < 300; ++frame) {
        Frames();
        // The cards in flight are children of the animation manager. The table's own cards stay
        // inactive until their turn to land, which is how the loop below notices them.
        for (const Node* flying : StartAnimationManager::Instance()->GetNode().Children()) {
            const Node* coin = flying->Find("Coin");
            hasFlownACoin |= coin && coin->IsActiveInTree();
        }
        for (Card* card : dealt) {
            if (isShown(card) && std::ranges::count(landed, card) == 0) landed.push_back(card);
        }
        if (blockerDown == 0 && !Top().blockTouch->IsActive()) {
            // Counted from 1, because 0 means that the blocker is still up.
            blockerDown = frame + 1;
            EXPECT_FALSE(std::ranges::all_of(Table().AllCards(), isShown)) << "before the stock has landed";
        }
    }
    EXPECT_EQ(landed, dealt) << "one at a time, row by row, column 1 to 7";
    EXPECT_TRUE(hasFlownACoin);
    // Touches are let through at about 1.4 seconds, and the table is complete at about 1.6, when
    // the stock has landed.
    EXPECT_NEAR(blockerDown * kFrameSeconds, 1.4, 2 * kFrameSeconds);
    EXPECT_NEAR(frame * kFrameSeconds, 1.6, 2 * kFrameSeconds);
    EXPECT_TRUE(std::ranges::all_of(Table().AllCards(), isShown));
}

TEST_F(OutcomeTest, ASecondDealAnimationTakesOverWithoutAWord) {
    Scenes::Load("PlayScene");
    Frames();
    const Ref<StartAnimationManager> first = StartAnimationManager::Instance();
    auto& second = first->GetNode().Parent()->Spawn<StartAnimationManager>("Start Animation Manager");
    Frames();
    EXPECT_EQ(StartAnimationManager::Instance().Get(), &second);
    // The first manager still exists, so the second has taken over from a live one.
    EXPECT_TRUE(first.Get());
    EXPECT_EQ(Logged("multiple instances"), 0);
}

TEST_F(OutcomeTest, LeavingInMidDealTakesTheTouchBlockerDown) {
    Scenes::Register("Empty", [] {});
    Scenes::Load("PlayScene");
    Run(0.5);
    EXPECT_TRUE(Top().blockTouch->IsActive());
    Scenes::Load("Empty");
    Frames();
    // The blocker belongs to the top layer and not to the scene that was left, so unloading the
    // scene alone would not take it down.
    EXPECT_FALSE(Top().blockTouch->IsActive());
}

TEST_F(OutcomeTest, AutoCompleteFinishesTheDealAndTheWinSurvivesAKill) {
    // Equal ends of the range leave nothing to chance, so the gold can be checked exactly.
    Config().win_coins_range = {30, 30};
    Resume({.columns = {"-Kh Qs", "Kc Qh Jc"}, .foundations = "9h 9d 9c Js"});
    Run(1);
    EXPECT_FALSE(CanPress("AutoWin"));
    // Qs goes home onto Js and turns up Kh, the last hidden card. That is when the button appears.
    TapCard("Qs");
    Press("AutoWin");
    ASSERT_TRUE(RunUntil([] { return Table().HasWon(); }, 10));
    EXPECT_THAT(Host().calls, ElementsAre("won 1"));
    // The tap on Qs is counted, and the moves of the auto-complete are not.
    EXPECT_EQ(StatsManager::Instance()->CurrentMoves(), 1);

    Kill();
    Launch();
    EXPECT_EQ(PlayerSave().gold, 30);
    // The finished deal must not be resumed after the restart, while the gold and the win have to
    // be there.
    EXPECT_FALSE(Prefs::HasKey("SAVE_DATA"));
    EXPECT_EQ(Prefs::GetString("TotalWins"), "1");
}

TEST_F(OutcomeTest, AutoCompleteThatCannotFinishReleasesTheTable) {
    // Ks lies on the Qs that the foundation needs next, so no card can go home.
    Resume({.columns = {"Qs Ks"}, .foundations = "Kh Kd Kc Js"});
    Table().AutoWin();
    EXPECT_TRUE(Table().IsDoingAutoWin());
    EXPECT_TRUE(RunUntil([] { return !Table().IsDoingAutoWin(); }, 100));
}

TEST_F(OutcomeTest, AGoalReachedWithTheLastAllowedMoveWins) {
    // The single drag below meets each goal and also uses up the limit of 1, so the win has to
    // take precedence over running out of moves.
    const std::vector<GoalDefinition> goals = {
        {.type = kCoinGoal, .params{.moveLimit = 1, .coinPlacements{{2, {1}}}}},
        {.type = kCardGoal, .params{.cards{.cardValue = 2, .count = 1}, .moveLimit = 1}},
        {.type = kCardGoal, .params{.cards{.cardSuit = CardSuit::NONE, .count = 3}, .moveLimit = 1}},
    };
    for (const GoalDefinition& goal : goals) {
        SetGoal(goal);
        Resume({.columns = {"$2c 7h", "8s"}});
        DragCard("7h", Column(1));
        EXPECT_TRUE(Table().HasWon()) << goal.type;
    }
}

TEST_F(OutcomeTest, RunningOutOfMovesOffersARevive) {
    Config().revive_bonus_config.bonusMove = 15;
    SetGoal({.params{.moveLimit = 2}});
    Deal();
    TapStock();
    EXPECT_EQ(Host().limit, "1");
    TapStock();
    EXPECT_THAT(Host().calls, ElementsAre("Out Of Moves"));

    // A payment in gold leaves the deal failed. The ticket revives it.
    Host().pay(PriceInfo::Currency::gold);
    EXPECT_TRUE(Table().HasFailed());
    Host().pay(PriceInfo::Currency::adsTicket);
    TapStock();
    // The limit of 2 and the bonus of 15 make 17, and three taps have been used, which leaves 14.
    EXPECT_EQ(Host().limit, "14");
}

TEST_F(OutcomeTest, TheClockRunsOnlyWhileTheDealIsPlayed) {
    SetGoal({.params{.timeLimit = 10}});
    Resume({.columns = {"-2c 7h"}});
    Run(3.5);
    Away(100);
    Table().SetPaused(true);
    Away(1);
    Run(20);
    Table().SetPaused(false);
    Frames();
    // Of the 10 seconds 3.5 have been played, and the 6.5 that remain are shown as 7. Neither the
    // time away nor the 20 seconds of pause count.
    EXPECT_EQ(Host().limit, "00:07");

    // With these 7 seconds the playing time reaches 10.5, which is past the limit.
    Run(7);
    EXPECT_THAT(Host().calls, ElementsAre("Out Of Time"));
}

TEST_F(OutcomeTest, ADeadEndEndsTheDealAfterAMoment) {
    Resume({.columns = {"-Js -Qs Ks"}, .foundations = "Kh Kd Kc Ts"});
    Run(3);
    EXPECT_THAT(Host().calls, IsEmpty()) << "the King can move to an empty column";

    Resume(kDeadEnd);
    // The verdict falls between 1.5 and 2 seconds after the deal, so it is not given at once.
    Run(1.5);
    EXPECT_THAT(Host().calls, IsEmpty());
    Run(0.5);
    EXPECT_THAT(Host().calls, ElementsAre("No Available Moves"));
}

TEST_F(OutcomeTest, AWayOnThatStartsOnAFoundationIsNoDeadEnd) {
    // Kh comes down to an empty column and Qs onto it, which turns Ks up. Nothing else moves.
    Resume({.columns = {"-Js -Ks Qs"}, .foundations = "Kh Kd Kc Ts"});
    Run(3);
    EXPECT_THAT(Host().calls, IsEmpty());
    EXPECT_FALSE(Table().HasFailed());
    EXPECT_FALSE(HintManager::Instance()->IsHintAvailable()) << "a hint shows no move off a foundation";

    DragCard("Kh", Column(1));
    DragCard("Qs", Column(1));
    // With Ks face up and columns still empty the King can move on, so the deal has to stay open.
    EXPECT_EQ(Describe(Column(0)), "-Js Ks");
    Run(3);
    EXPECT_FALSE(Table().HasFailed());

    // 9d can come down onto Ts, but no card can follow it, and going straight back up leads nowhere.
    Resume({.columns = {"-9c -Td Jc", "-9s -Jd Qc", "-Tc -Qd Kc", "-Kd Ts", "Js", "Qs", "Ks"},
            .foundations = "Kh 9d 8c 8s"});
    Run(3);
    EXPECT_THAT(Host().calls, ElementsAre("No Available Moves"));
}

TEST_F(OutcomeTest, ACoinOnACardDealtFaceUpIsCollectedAsTheDealEnds) {
    SetGoal({.type = kCoinGoal, .params{.coinPlacements = {{3, {1, 3}}}}});
    Host().deck = FullDeck();
    Deal();
    EXPECT_EQ(Table().TotalTravelCoin(), 2);
    // The coin on the face-up 6h is collected as the deal ends. The one on the hidden 4h stays
    // where it is.
    EXPECT_EQ(SaveController::Instance()->GetItem(ItemType::TravelCoin), 1);
    EXPECT_EQ(Describe(Column(2)), "$4h -5h 6h");
    EXPECT_FALSE(Column(2).GetTopCard()->HasTravelCoin());

    SaveDataOld board = Board{.columns = {"-2c 7h", "8s"}}.Saved(Config().GetGoalConfig(Host().level));
    // Both coins lie on face-up cards, so this deal can be won without a move.
    board.tableauCards[0].back().hasTravelCoin = true;
    board.tableauCards[1].back().hasTravelCoin = true;
    SaveManager::Store(board);
    // Clears the coin collected in the first deal, which would otherwise count towards this one.
    SaveController::Instance()->ResetTravelCoin();
    Deal();
    // The coins are collected after the deal and not during it, so the win is not there yet.
    EXPECT_FALSE(Table().HasWon());
    Run(1);
    EXPECT_EQ(Table().TotalTravelCoin(), 2);
    EXPECT_TRUE(Table().HasWon());
}

TEST_F(OutcomeTest, AWayForwardOfMoreMovesThanAHintShowsIsNoDeadEnd) {
    // The only way on: 2d onto 3s, 5h onto 6c, 8d onto 9s, and then Jh onto Qc turns a card up.
    Board board{.columns = {"", "Jh", "Qc 8d", "9s 5h", "6c 2d", "3s"}, .foundations = "3h As 4c"};
    // Cards that the board does not name would go to the stock. Here they are put face down under
    // the Jh instead, so that no draw offers another way on. The list is made once, before the
    // loop changes the column.
    for (const CardTpl& card : board.Saved().stocks) {
        // The space at the front lets a value serve as the index: 1 gives A and 10 gives T. Value
        // 10 with suit 1 becomes "-Td ".
        board.columns[1].insert(0, fmt::format("-{}{} ", " A23456789TJQK"[card.value], "hdcs"[int(card.suit)]));
    }
    Resume(board);
    // The search finds the whole way of four moves, but a hint does not offer one that long.
    ASSERT_EQ(TestCardLogicManager::Instance()->CreateHintData().Count(), 4);
    EXPECT_FALSE(HintManager::Instance()->IsHintAvailable());

    Run(3);
    EXPECT_THAT(Host().calls, IsEmpty());
    EXPECT_FALSE(Table().HasFailed());
}

TEST_F(OutcomeTest, AnIdlePlayerIsTaughtTheBoosterThatWouldHelp) {
    Config().stuck_inactivity_seconds = 10;
    Resume({.columns = {"-2c 7h", "8s"}});
    // One second more than the configured 10 without a touch.
    Run(11);
    EXPECT_THAT(Host().calls, ElementsAre("stuck Hint"));

    Host().close();
    // While 7h could go onto 8s the hint was taught. With that move made, the next idle spell
    // brings up the shuffle.
    TapCard("7h");
    Run(11);
    EXPECT_THAT(Host().calls, ElementsAre("stuck Hint", "stuck Shuffle"));
}

}  // namespace
}  // namespace frellow::Solitaire

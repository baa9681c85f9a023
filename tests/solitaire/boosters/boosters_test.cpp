/*
 * Tries the shuffle, the hint and the two pull boosters on small prepared boards: which cards they
 * touch, when they are offered and what an undo gives back. Pull is the common path for the pulls.
 * It presses the button, expects the table to pause, pays as if by an ad and waits for the cards
 * to settle.
 */
#include <gmock/gmock.h>

#include "solitaire/boosters/shuffle_card_manager.h"
#include "solitaire/game/score_manager.h"
#include "solitaire/hints/hint_manager.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

using testing::ElementsAre;

class BoostersTest : public TableTest {
protected:
    void Pull(std::string_view button) {
        Run(0.3);
        Press(button);
        EXPECT_TRUE(Table().IsPaused());
        Host().pay(PriceInfo::Currency::ads);
        Settle();
    }
};

TEST_F(BoostersTest, AShuffleMixesOnlyUnplayedCardsAndTheTalonStillComesRound) {
    Resume({.columns = {"-2c -3c 7h 6s"}, .foundations = "Kd 5s"});
    TapStock();
    TapStock();
    const std::string stockBefore = Describe(Stock());
    // The 2 are the cards that the two taps have put on the talon.
    const int unplayed = Stock().GetCardCount() + 2;
    ASSERT_TRUE(ShuffleCardManager::Instance()->DoShuffle());
    Run(3.2);

    EXPECT_NE(Describe(Stock()), stockBefore);
    EXPECT_TRUE(Describe(Column(0)).ends_with(" 7h 6s"));
    EXPECT_EQ(Column(0).GetFaceDownCardCount(), 2);
    // The shuffle ends the history: even the two draws before it can no longer be undone.
    EXPECT_FALSE(Table().Undo());

    const Card* firstDrawn = Talon().AttachedCards().front();
    while (Stock().HasCard()) TapStock();
    TapStock();
    // The tap on the empty stock recycles the talon and draws one card in the same step, so one
    // fewer than all the unplayed cards is left.
    EXPECT_EQ(Stock().GetCardCount(), unplayed - 1);
    EXPECT_EQ(Talon().GetTopCard(), firstDrawn);

    // Three suits are complete and spades reach the Jack, which leaves Qs as the one hidden card
    // and the stock empty. There is nothing to mix.
    Resume({.columns = {"-Qs Ks"}, .foundations = "Kh Kd Kc Js"});
    EXPECT_FALSE(ShuffleCardManager::Instance()->DoShuffle());
}

TEST_F(BoostersTest, AHintAndAShuffleDoNotOverlap) {
    Resume({.columns = {"-2c 7h", "8s"}, .stock = "Jd Qd"});
    ASSERT_TRUE(HintManager::Instance()->Hint());
    EXPECT_FALSE(ShuffleCardManager::Instance()->DoShuffle());
    Settle();
    ASSERT_TRUE(ShuffleCardManager::Instance()->DoShuffle());
    EXPECT_FALSE(HintManager::Instance()->Hint());
    Run(3.2);
    EXPECT_EQ(Scenes::FindAll<Card>().size(), 52u);
}

TEST_F(BoostersTest, APulledAceCountsItsCoinAndAnUndoBuriesItWhereItWas) {
    Config().Subtle_Show_Pull_A = 1;
    SetGoal({.type = static_cast<int>(EndGameMode::TravelCoin), .params{.coinPlacements{{4, {1, 2}}}}});
    Resume({.columns = {"$9d $Ac -3c 7h"}});
    Pull("PullA");
    EXPECT_THAT(Host().calls, ElementsAre("pull_a", "pull_A_card", "pull_Ace_Card"));
    EXPECT_EQ(Describe(Foundation(3)), "Ac");
    EXPECT_EQ(ScoreManager::Instance()->CurrentScore(), 40);
    EXPECT_EQ(PlayerSave().travelCoin, 1);

    Table().Undo();
    Settle();
    // The Ace is face down again between its old neighbours but without its coin, which has been
    // counted already.
    EXPECT_EQ(Describe(Column(0)), "$9d -Ac -3c 7h");
}

TEST_F(BoostersTest, TheKingIsOfferedOnlyWhenThePlayerHasNoneToMove) {
    Config().Pull_K_Avalable = 1;
    Resume({.columns = {"-2c Kh", "-9c 5d"}, .stock = "Ks"});
    Run(0.3);
    EXPECT_FALSE(CanPress("PullK"));

    // Kh goes to an empty column, and from then on no King is waiting to be moved.
    TapCard("Kh");
    Pull("PullK");
    EXPECT_EQ(Describe(Column(3)), "Kd");
}

TEST_F(BoostersTest, TheAceCanWaitForTheFirstRecycleAndCostsNothingWhenNoneIsHidden) {
    Config().Subtle_Show_Pull_A = 2;
    // Each card but Ks has its place on the board, so the stock holds one card: the first tap
    // draws it and the second recycles. The Ace lies face up, so none is hidden.
    Resume({.columns = {"-2s As 3s 4s 5s 6s 7s 8s 9s Ts Js Qs"}, .foundations = "Kh Kd Kc"});
    TapStock();
    EXPECT_FALSE(CanPress("PullA"));
    TapStock();
    Pull("PullA");
    EXPECT_THAT(Host().calls, ElementsAre("pull_a"));
    EXPECT_FALSE(Table().IsPaused());
}

}  // namespace
}  // namespace frellow::Solitaire
